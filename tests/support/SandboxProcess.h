#pragma once

#include "core/Json.h"

#include <filesystem>

/// brivana-sandbox on free ports, over a data folder of its own.
class SandboxProcess {
public:
    SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;
    ~SandboxProcess();

    /// Returns once it is listening. After the first time it takes the same ports again.
    void Start();
    /// With no chance to tidy up.
    void Kill();

    /// A configuration file for it, with `changes` merged in; a null removes a value.
    std::filesystem::path Configuration(const Json& changes = Json::object()) const;
    /// Where it keeps its players, which a restarted one reads.
    std::filesystem::path DatabaseFile() const { return m_directory / "sandbox.db"; }

private:
    std::filesystem::path m_directory;
    std::string m_ports = "0,0";
    int m_process = 0;
};
