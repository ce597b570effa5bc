#pragma once

#include "engine/Singleton.h"
#include "platform/AnalyticsSdk.h"

/// Starts the analytics and crash service, and is where the log's errors go. A report made before the service is
/// ready is dropped, and asks for another dependency check.
class CrashReportManager : public PlainSingleton<CrashReportManager> {
public:
    /// Starts a dependency check. After a failed one, the next waits out a pause.
    void Init();
    bool IsInitialized() const { return initialized; }
    /// Hands over the stored player id, if there is one yet.
    void SetUserId();

    void Log(const std::string& error);
    void LogException(const std::exception& exception);

private:
    void OnChecked(AnalyticsSdk::DependencyStatus status);
    void PauseChecks();
    bool ReadyToReport();

    bool initialized = false;
    bool hasSetUserId = false;
    bool m_checksPaused = false;
    double m_pauseSeconds = 1;
};
