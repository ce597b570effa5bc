#include "sandbox/Area.h"

// A query and a subscription with no game behind them, for trying out the wire.

namespace sandbox {

SANDBOX_AREA(Notices) {
    area.Query("getNotice", [](World&, const Json& arguments) { return arguments; });
    area.Subscription("onNotice");
    area.OnStage("push", [](World& world, const Json& order) {
        for (const auto& [subscription, record] : order.items())
            world.Publish(subscription, record);
    });
}

} // namespace sandbox
