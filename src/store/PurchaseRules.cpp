/*
 * Decides, without keeping any state, what a purchase means: the body to post, whether a reply is
 * final, what to show as reward, what to tell analytics and which message the player reads.
 * Booster purchases go through one table that links the backend's name to the reward number and
 * the event name. Durations that cannot be read travel as empty optionals, and each caller then
 * leaves the booster out.
 */
#include "store/PurchaseRules.h"

#include "core/Format.h"

namespace {

constexpr int hoursPerDay = 24;
constexpr std::string_view autoDaub = "BINGO_AUTO_DAUB";

struct BoosterKind {
    std::string_view boostType;
    int number = 0;
    const char* eventName = "";
};

constexpr BoosterKind boosterKinds[] = {
    {"exp", 0, "2x EXP Booster Hours"},
    {"drop", 1, "2x Drop Booster Hours"},
    {"diamond", 2, "2x Diamond Booster Hours"},
    {autoDaub, 3, "Bingo Auto Daub Booster Hours"},
};

// An unknown boostType gives a kind with an empty boostType. Its number is 0, the same as for
// "exp", so test the name and not the number.
BoosterKind KindOf(const IAPFulfillmentDataModel& goods) {
    const auto kind = std::ranges::find(boosterKinds, goods.boostType, &BoosterKind::boostType);
    return kind == std::end(boosterKinds) ? BoosterKind{} : *kind;
}

// Auto daub is granted in hours and the rest in days, so 3 boost days give 72 hours.
std::optional<int> BoostHours(const IAPFulfillmentDataModel& goods) {
    return (goods.boostType == autoDaub ? goods.boostHours : Multiplied(goods.boostDays, hoursPerDay)).Number();
}

} // namespace

std::string PurchaseRules::ValidationBody(const std::string& receipt, const std::string& offerId) {
    Json body = ParseJson(receipt);
    // Without an offer, or when the receipt is not a JSON object, the receipt goes out exactly as
    // it came. Otherwise it is written anew with offerId added.
    if (offerId.empty() || !body.is_object()) return receipt;
    body["offerId"] = offerId;
    return JsonText(body);
}

bool PurchaseRules::IsDefinite(const Json& reply) {
    // A reply without an error code counts once it has a status, even a false one; an empty reply
    // does not.
    if (!reply.contains("networkErrorCode")) return reply.contains("status");
    // Forbidden, timed out and throttled are said before anyone has looked at the receipt.
    const int code = FromJson<int>(Member(reply, "networkErrorCode"));
    // 400 and 404 are final, while 403, 408, 429 and 500 leave the purchase open for another try.
    return code >= 400 && code < 500 && code != 403 && code != 408 && code != 429;
}

PrizeDataModel PurchaseRules::RewardOf(const IAPFulfillmentDataModel& goods) {
    PrizeDataModel reward{.cur3 = goods.cur3, .cur4 = goods.cur4, .cur10 = goods.cur10};
    // The hours go back to days here: 3 boost days became 72 hours and show as 3.
    if (const std::optional<int> hours = BoostHours(goods); !goods.boostType.empty() && hours)
        reward.AddCur10({.type = "BOOSTER", .booster = KindOf(goods).number, .days = *hours / hoursPerDay});
    return reward;
}

PurchaseRules::Worth PurchaseRules::WorthOf(const IAPDataModel& record, const IAPFulfillmentDataModel& goods,
                                            const IAPValuesDataModel& values) {
    if (record.IsOfType("coins")) {
        // Coins that cannot be read are left unsaid: the purchase is told without its reward.
        if (!record.IsOfType("tier4"))
            return goods.cur3.Number() ? Worth{goods.cur3.Number().value(), "Coins"} : Worth{};
        // Counts passes of this one type: two of them among three cur10 entries give 2.
        return {std::ranges::count(goods.cur10, "BINGO_P_CARD", &Cur10DataModel::type), "P Cards"};
    }
    if (record.IsOfType("booster")) {
        const BoosterKind kind = KindOf(goods);
        const std::optional<int> hours = BoostHours(goods);
        // The name is tested too, since an unknown kind has no event name to report.
        return kind.boostType.empty() || !hours ? Worth{} : Worth{*hours, kind.eventName};
    }
    if (record.IsOfType("vip") && values.playerVip) {
        // A record without content counts as 0 days and is still reported with its tier; days that
        // cannot be read give an empty Worth.
        const std::optional<int> days = record.content ? record.content->data.days.Number() : 0;
        return days ? Worth{*days, Format("{0} VIP Days", values.playerVip->metal)} : Worth{};
    }
    return {};
}

std::string PurchaseRules::FailureMessage(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    // OnPurchaseFailed does not ask for a message when the user cancelled.
    switch (reason) {
    case PurchasingUnavailable:
    case ProductUnavailable: return "This product or the store is unavailable at this time. Please try again later.";
    case ExistingPurchasePending:
    case DuplicateTransaction: return "Duplicate or existing purchase found.";
    case PaymentDeclined: return "Your payment was declined. Please try again after checking your payment source.";
    default: return "An error occurred while making your payment.";
    }
}

std::string PurchaseRules::VIPMessage(VIPType held, VIPType granted, const Cur10DataModel& pass, size_t briefcases) {
    const std::string duration = Text::ToLower(pass.GetDaysOrHoursDisplayString());
    const char* boosters = granted >= VIPType::BRONZE ? "and boosters " : "";

    // A pass whose length cannot be read says that it was extended, not for how long.
    const std::string extended = duration.empty() ? "have been extended" : "have been extended for " + duration;
    std::string message;
    // NONE is tested first, so that a new member reads "activated" and not "upgraded". Holding
    // BRONZE and buying BRONZE with a pass shown as "3 Days" gives "Your VIP Club benefits and
    // boosters have been extended for 3 days."
    if (held == VIPType::NONE)
        message = Format("Your VIP Club benefits {0}have been activated.", boosters);
    else if (granted > held)
        message = Format("Your VIP Club benefits and boosters {0} and upgraded to {1}.", extended, granted);
    else
        message = Format("Your VIP Club benefits {1}{0}.", extended, boosters);

    if (briefcases > 0)
        message += Format(" Let's open your included {0}!", briefcases > 1 ? "briefcases" : "briefcase");
    return message;
}
