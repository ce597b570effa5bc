/*
 * Claims a promo code at the backend, shows the reward and can offer to double it for watching an
 * ad. Send posts the code, and OnReply reports to the caller and starts the offer; from there the
 * ad's end leads to OnAdEnded and its validation to OnValidated, which joins the second reward to
 * the first. The reward, its popup's id and the ticket count are kept in members for those later
 * steps. The caller's callback hears of the first claim only, not of the doubling.
 */
#include "services/links/PromoClaim.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "bingo/BingoDataManager.h"
#include "core/Format.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "store/ads/AdsManager.h"

namespace {

constexpr float secondsBeforeOffer = 1;
const Payment::Pending pending{"Promo Claim", "Your reward is pending, you'll receive your reward at a later time."};
const Payment::Pending doublePending{"Promo Code Double",
                                     "Your reward is pending, you'll receive your double reward at a later time."};

struct PromoCodesClaimResponseModel : AWSResponseModels::ErrorResponseModel {
    std::vector<PrizeDataModel> promoData;
    JSON_FIELDS_AFTER(ErrorResponseModel, promoData)
};

struct DoublePromoClaimResponseModel : AWSResponseModels::BaseResponseModel {
    // OnValidated takes a reply without this as a reward still pending.
    std::optional<PromoCodesClaimResponseModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

const char* FailureMessage(std::string_view errorCode) {
    if (errorCode == DeepLinkManager::promoAlreadyClaimed) return "Sorry, you have already claimed this promo code.";
    if (errorCode == DeepLinkManager::promoNotAvailable)
        return "Sorry, this promo code is not available at the moment.";
    return "Sorry, there was an error claiming this promo code, please try again.";
}

} // namespace

// The claim must already be owned by a shared pointer, as shared_from_this needs one. The
// request's closure then keeps it alive until the reply.
void PromoClaim::Send(DeepLinkManager::PromoCallback callback) {
    // Read before the request goes out, so the reward popup is given the count from before the
    // claim.
    m_ticketsHeld = BingoDataManager::Instance()->NumberOfPrizeRoundCards();
    Routine request = AWSController::Instance()->SignedPostAsync(
        FormatPath("promocodes/{0}", PlayerDataManager::Instance()->PlayerId()), JsonText({{"promoCode", m_promo}}),
        [claim = shared_from_this(), callback](const Json& reply) { claim->OnReply(reply, callback); });
    if (m_silent)
        DeepLinkManager::Instance()->StartRoutine(std::move(request));
    else
        LoadingIndicatorOverlay::Instance()->OpenWithAction(std::move(request));
}

void PromoClaim::OnReply(const Json& json, const DeepLinkManager::PromoCallback& callback) {
    const auto reply = FromJson<PromoCodesClaimResponseModel>(json);
    if (!reply.status) {
        // A silent claim shows no prompt, but its callback still gets the error code.
        if (!m_silent) PromptOverlay::Instance()->Open("Promo Claim", FailureMessage(reply.errorCode));
        return Call(callback, false, reply.errorCode);
    }
    // Whole or not at all: summed, a spoilt part could hide in the others.
    if (!m_silent && !Payment::Of(reply.promoData).Offer(pending, {})) return Call(callback, true, "");
    m_reward = PrizeExtensions::AsOne(reply.promoData);
    // For a silent claim this opens nothing, and the short circuit above skipped Offer too; only
    // the event and the callback remain.
    GivePromoCodeReward(m_reward);
    // A reward that cannot be read is pending, and recorded once it is paid.
    if (const Payment given = Payment::Of(m_reward); !given.Spoilt() && m_reward.cur2.Number())
        EventManager::Instance()->Record_Player_ClaimPromoCode(
            m_promo, given.coins.Number().value(), given.diamonds.Number().value(), m_reward.cur2.Number().value());
    if (m_doubleable && !m_silent)
        DeepLinkManager::Instance()->StartRoutine(DoublePromoRewardPrompt(shared_from_this()));
    Call(callback, true, "");
}

void PromoClaim::GivePromoCodeReward(const PrizeDataModel& reward) {
    if (m_silent) return;
    // The id lets OnValidated change the reward in this very popup.
    m_rewardId = RewardOverlay::Instance()->Open(reward, "CLAIM", "YOUR REWARD:", {}, m_ticketsHeld);
}

// Static, with the claim passed by value, so that the coroutine's frame owns it across the wait. A
// member coroutine would hold a bare `this`, which could be gone when it resumes.
Routine PromoClaim::DoublePromoRewardPrompt(std::shared_ptr<PromoClaim> claim) {
    co_await Seconds(secondsBeforeOffer);
    // Checked after the wait, since the player may have closed the reward meanwhile; then, or
    // without a ready ad, there is no offer.
    if (!AdsManager::Instance()->RewardedAdReady(false) || !RewardOverlay::IsShown()) co_return;
    const auto watch = [claim] {
        AdsManager::Instance()->ShowRewardAd("PROMO_CODE_DOUBLE",
                                             [claim](bool success, const std::string&) { claim->OnAdEnded(success); });
    };
    PromptQuestionOverlay::Instance()->Open("Promo Code Double", "Would you like to double your promo code reward?",
                                            "Watch Ad", "No Thanks", watch);
}

void PromoClaim::OnAdEnded(bool success) {
    if (!success)
        return PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ads to claim the reward.");
    // The code may come from a link; the placement is escaped where it becomes part of the path.
    AdsManager::Instance()->ValidateRewardedAdWatch("PROMO_CODE_DOUBLE_" + m_promo,
                                                    std::bind_front(&PromoClaim::OnValidated, shared_from_this()));
}

void PromoClaim::OnValidated(const Json& json) {
    const auto reply = FromJson<DoublePromoClaimResponseModel>(json);
    // The ad has been watched by now, so an unusable reply is shown as a pending reward and not as
    // a failed one.
    if (!reply.status || !reply.data)
        return PromptOverlay::Instance()->Open(doublePending.title, doublePending.message);
    // The second half is a payment of its own: added to the first, a spoilt one would take from it.
    if (!Payment::Of(reply.data->promoData).Offer(doublePending, {})) return;

    const PrizeDataModel added = PrizeExtensions::AsOne(reply.data->promoData);
    // With 500 coins in each half, a popup still open changes to 1,000, while a closed one is
    // followed by a new popup with 500.
    const PrizeDataModel total = PrizeExtensions::AsOne({m_reward, added});
    // Once the first half is claimed, only the second is owed.
    if (const auto popup = RewardOverlay::Exist(); !popup || !popup->Replace(m_rewardId, total))
        GivePromoCodeReward(added);
    // OnReply records the first half itself, so this event carries half of the total: 1,000 coins
    // are recorded as 500. The value() calls rely on both tests in this condition.
    if (const Payment given = Payment::Of(total); !given.Spoilt() && total.cur2.Number())
        EventManager::Instance()->Record_Player_CollectBonus(
            "Promo Code Double", "Coins", given.coins.Number().value() / 2, m_promo, 1, "Diamonds",
            given.diamonds.Number().value() / 2, "Entries", total.cur2.Number().value() / 2);
}
