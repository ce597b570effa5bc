#pragma once

#include "sandbox/server/Certificate.h"

#include <memory>

namespace sandbox {

class Sandbox;

/// HTTPS and WSS on loopback, on one thread. Only its source file sees Beast, which is slow to compile.
class Server {
public:
    explicit Server(const Certificate& certificate);
    ~Server();

    /// Takes the port, or with 0 any that is free, and tells which. Throws when it is in use.
    uint16_t Listen(uint16_t port);
    /// Until the process is interrupted or terminated.
    void Serve(Sandbox& backend);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace sandbox
