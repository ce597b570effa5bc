#include "sandbox/Area.h"

namespace sandbox {

SANDBOX_AREA(Friends) {
    // TODO(social): the friends and the suggestions.
    area.Get("player/friends/{player}?type=all",
             [](Request&) -> Json { return {{"friends1", Json::array()}, {"friends2", Json::array()}}; });
}

} // namespace sandbox
