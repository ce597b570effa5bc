/*
 * Runs the viewing screen: opening it connects the video and subscribes to the broadcast's
 * real-time record. Each usable update replaces m_promo, and ShowHidePromoButton slides the promo
 * button to match. A tap uses up the promo and passes its action to the DeepLinkManager. Close
 * ends the video connection and the subscription before the overlay itself closes.
 */
#include "social/broadcasts/BroadcastOverlay.h"

#include "backend/AWSController.h"
#include "backend/models/BaseModels.h"
#include "engine/Tween.h"
#include "services/links/DeepLinkManager.h"

namespace {

constexpr float promoRise = 335;
constexpr float promoSlideSeconds = 0.5f;

} // namespace

void BroadcastOverlay::Open(const BroadcastsDataModel& data) {
    m_promo = {};
    // A slide left over from the previous show would go on moving the promo group after the reset
    // below.
    Tween::Stop(GetNode());
    OnUpdatePromoButtonTween(0);
    GetNode().Set("title", data.bannerText);
    BaseOverlay::Open();

    // Either status ends the wait. After a failure the message stays on screen, because only the
    // connecting mark is cleared.
    broadcastImage->Connect(data, Guard([this](bool) { GetNode().Set("connecting", false); }),
                            Guard(&BroadcastOverlay::ShowMessage));
    // The overlay can be opened again without a Close in between. The old subscription has to go
    // first, since its text, which identifies it, is overwritten on the next line.
    Unsubscribe();
    m_subscription = BroadcastDataManager::GetBroadcastSubscriptionString(data.GetBroadcastIdWithoutGame());
    StartRoutine(AWSController::Instance()->SubscribeAsync(m_subscription,
                                                           BroadcastDataManager::BROADCASTS_SUBSCRIPTION_METHODNAME,
                                                           Guard(&BroadcastOverlay::OnBroadcastProgress)));
}

void BroadcastOverlay::OpenCurrent() {
    if (const auto* current = BroadcastDataManager::Instance()->GetCurrentBroadcast()) Open(*current);
}

void BroadcastOverlay::Close() {
    if (IsClosing()) return;
    broadcastImage->Disconnect();
    broadcastMessage.SetText("");
    Unsubscribe();
    BaseOverlay::Close();
}

void BroadcastOverlay::ShowMessage(const std::string& message) {
    broadcastMessage.SetText(message);
    // Any message but the first is followed at once by a status, which ends the wait.
    GetNode().Set("connecting", true);
}

/// Only its own: a bingo round may be running underneath.
void BroadcastOverlay::Unsubscribe() {
    // Taking the text out leaves m_subscription empty, so a later call can't name the same
    // subscription again.
    AWSController::Instance()->Unsubscribe(std::exchange(m_subscription, {}));
}

void BroadcastOverlay::OnBroadcastProgress(const Json& reply) {
    const auto promo = FromJson<BroadcastProgressDataModel>(reply).ProcessInnerJson().broadcastAction;
    // A reply without a readable action leaves the present promo as it is.
    if (!AWSResponseModels::Succeeded(reply) || !promo) return;
    m_promo = *promo;
    if (!m_promo.promoButtonText.empty()) broadcastPromoText.SetText(m_promo.promoButtonText);
    ShowHidePromoButton();
}

void BroadcastOverlay::ShowHidePromoButton() {
    // Taps are allowed or refused at once, without waiting for the slide.
    broadcastPromoButton.SetInteractable(m_promo.promoButtonIsVisible);
    Tween::Stop(GetNode());
    // The slide starts from wherever the group is now, so a change of mind halfway causes no jump:
    // hidden again at 200, it runs from 200 to 0.
    Tween::Value(this, broadcastPromoGroup.Get<float>("rise"), m_promo.promoButtonIsVisible ? promoRise : 0,
                 {.time = promoSlideSeconds, .ease = Ease::InOutCubic},
                 [this](float offset) { OnUpdatePromoButtonTween(offset); });
}

void BroadcastOverlay::OnPromoButton() {
    // The flag is cleared as it is tested, so a quick second tap neither hides the button again
    // nor repeats the action.
    if (!std::exchange(m_promo.promoButtonIsVisible, false)) return;
    ShowHidePromoButton();
    DeepLinkManager::Instance()->ProcessAction(m_promo.action, m_promo.arg1, m_promo.arg2, m_promo.returnToHome);
}
