/*
 * Redeems promo codes, lists a player's recent claims and lets a video double what a code gave.
 * ClaimCode notes the claim in the player's state, grants the prize and then offers a video reward
 * under a placement made from the code. DoubleCode builds the same placement again to collect that
 * offer, so it depends on a claim made before. A code works again for the same player once the
 * last claim is more than seven days old.
 */
#include "sandbox/Area.h"

namespace sandbox {
namespace {

/// As long as the app's list of claimed codes reaches back.
constexpr int daysBetweenClaims = 7;

/// The news offer the first two.
const std::map<std::string, Prize> promoCodes = {
    {"WELCOME", {.cur3 = 500'000, .cur4 = 10}},
    {"LUCKYDAY", {.cur2 = 25, .cur3 = 250'000}},
    {"ONAIR", {.cur3 = 100'000}},
    {"GOLDEN", {.cur10 = Item::Tickets(2)}},
    {"FREESPINS", {.cur10 = {Item::FreeSpins(5, 0)}}},
};

// Kept in the player's state and also sent to the app by ListClaimed, so a change to the members
// alters both the stored data and the reply.
struct PromoClaim {
    std::string promoCodeId;
    std::string claimId;
    std::string promoCode;
    int64_t claimedDate = 0;
    JSON_FIELDS(promoCodeId, claimId, promoCode, claimedDate)
};

struct PromoClaims {
    static constexpr auto storedAs = "promoClaims";
    std::vector<PromoClaim> claims;
    JSON_FIELDS(claims)
};

Json ListClaimed(Request& request) {
    const int64_t since =
        request.world.Now().AddDays(-static_cast<double>(request.Number("days"))).ToUnixMilliseconds();
    // A copy, so that leaving out claims older than the asked number of days does not drop them
    // from the player's state. ClaimCode takes a reference instead, because it does mean to prune.
    std::vector<PromoClaim> claims = request.Caller().State<PromoClaims>().claims;
    std::erase_if(claims, [since](const PromoClaim& claim) { return claim.claimedDate < since; });
    return {{"data", ToJson(claims)}};
}

// The prefix must match the one in the "rewardedvideo" route below, or an offer made by ClaimCode
// could not be collected there.
std::string DoublingPlacement(const std::string& code) {
    return "PROMO_CODE_DOUBLE_" + code;
}

/// Players type codes in any case.
Json ClaimCode(Request& request) {
    Player& player = request.Caller();
    World& world = request.world;
    const std::string code = Text::ToUpper(FromJson<std::string>(Member(request.body, "promoCode")));
    // The keys are upper case, which is why the code is converted first: "welcome" finds
    // "WELCOME". An unknown code is refused before any state is touched.
    const auto promo = promoCodes.find(code);
    if (promo == promoCodes.end()) throw Refusal("CLAIM_PROMO_CODE_PROMO_NOT_AVAILABLE");

    std::vector<PromoClaim>& claims = player.State<PromoClaims>().claims;
    const int64_t since = world.Now().AddDays(-daysBetweenClaims).ToUnixMilliseconds();
    // Old claims go first, so whatever is left with this code lies within the seven days and
    // blocks it. A claim exactly seven days old is still kept, and so still blocks.
    std::erase_if(claims, [since](const PromoClaim& claim) { return claim.claimedDate < since; });
    if (std::ranges::count(claims, code, &PromoClaim::promoCode) > 0) throw Refusal("CLAIM_PROMO_CODE_REDEEM_THROTTLE");

    // `promoCodeId` is the same for each claim of a code, such as "promo-welcome", while `claimId`
    // is new each time.
    claims.push_back({"promo-" + Text::ToLower(code), world.NewId(), code, world.NowMilliseconds()});
    Grant(player, promo->second, "Promo code");
    OfferVideoReward(player, DoublingPlacement(code), promo->second);
    return {{"promoData", Json::array({ToJson(promo->second)})}};
}

Json DoubleCode(Request& request) {
    // The doubled prize is wrapped in an array to give "promoData" the form it has in ClaimCode's
    // reply.
    const Json added = ClaimVideoReward(request.Caller(), DoublingPlacement(Text::ToUpper(request.Value("code"))));
    return {{"data", {{"status", true}, {"promoData", Json::array({added.at("data")})}}}};
}

} // namespace

SANDBOX_AREA(PromoCodes) {
    area.Get("promocodes?player-id={player}&type=claimed", ListClaimed);
    area.Post("promocodes/{player}", ClaimCode);
    // These addresses also fit the general "rewardedvideo/{player}/{placement}" of Wallet.cpp,
    // which answers without the "promoData" wrapping. Doubling a code relies on this route being
    // the one taken.
    area.Post("rewardedvideo/{player}/PROMO_CODE_DOUBLE_{code}", DoubleCode);
}

} // namespace sandbox
