#include "sandbox/Area.h"

namespace sandbox {
namespace {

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
    std::vector<PromoClaim> claims = request.Caller().State<PromoClaims>().claims;
    std::erase_if(claims, [since](const PromoClaim& claim) { return claim.claimedDate < since; });
    return {{"data", ToJson(claims)}};
}

} // namespace

// TODO(links): POST promocodes/{player}, for the codes that the news offer.
SANDBOX_AREA(PromoCodes) {
    area.Get("promocodes?player-id={player}&type=claimed", ListClaimed);
}

} // namespace sandbox
