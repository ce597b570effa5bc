/*
 * Stores two things per player: the replies to claims already made, and the latest video offer for
 * each placement. ClaimVideoReward pays an offer by way of Once, which keeps the reply, and a new
 * offer erases that reply.
 */
#include "sandbox/players/Claims.h"

#include "sandbox/world/Refusal.h"

namespace sandbox {
namespace {

struct Claim {
    static constexpr auto storedAs = "claim";
    Json reply;
    JSON_FIELDS(reply)
};

struct VideoOffer {
    static constexpr auto storedAs = "videoOffer";
    Prize prize;
    JSON_FIELDS(prize)
};

std::string IdFor(const Player& player, const std::string& key) {
    return player.id + "/" + key;
}

void ForgetClaim(Player& player, const std::string& key) {
    player.world->Erase<Claim>(IdFor(player, key));
}

} // namespace

Json Once(Player& player, const std::string& key, const std::function<Json()>& claim) {
    if (const Claim* earlier = player.world->Find<Claim>(IdFor(player, key))) return earlier->reply;
    // Stored only after the claim has run, so one that throws leaves no reply behind and can be
    // tried again.
    const Json reply = claim();
    return player.world->State<Claim>(IdFor(player, key), player.id).reply = reply;
}

void OfferVideoReward(Player& player, const std::string& placement, const Prize& prize) {
    player.world->State<VideoOffer>(IdFor(player, placement), player.id).prize = prize;
    // Otherwise the reply to an earlier offer here would answer for the new one, which would never
    // be paid.
    ForgetClaim(player, "video/" + placement);
}

Json ClaimVideoReward(Player& player, const std::string& placement) {
    // A claimed offer is not erased, so a repeat passes this check and reaches the stored reply.
    const VideoOffer* offer = player.world->Find<VideoOffer>(IdFor(player, placement));
    if (!offer) throw Refusal("REWARDED_VIDEO_NOT_OFFERED");
    return Once(player, "video/" + placement, [&, prize = offer->prize]() -> Json {
        const Granted granted = Grant(player, prize, "Video");
        Json data = ToJson(prize);
        data.update({{"prizeType", "cur3"}, {"prizeValue", prize.cur3}, {"totalPrize", prize.cur3}});
        if (!granted.submittedEntriesList.empty()) data["submittedEntriesList"] = granted.submittedEntriesList;
        return {{"data", data}};
    });
}

} // namespace sandbox
