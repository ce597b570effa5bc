#pragma once

#include <memory>

namespace sandbox {
class Sandbox;
}

/// Replaces the network services with ones that call the sandbox in this process, and keeps its clock running.
/// Replies come on a later frame, and delays and time-outs follow the engine's clock.
void RouteNetworkTo(const std::shared_ptr<sandbox::Sandbox>& backend);
