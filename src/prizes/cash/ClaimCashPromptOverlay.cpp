/*
 * Carries one cash prize from offer to outcome. Open and OpenForReclaim both go through Begin,
 * which puts a new CashClaim in m_claim and then withholds it, shows the choices or goes straight
 * to the web form. Taps travel through OnOption to Confirm, which refuses, converts or opens the
 * form, and the page answers through OnPageMessage. Close takes the claim out of m_claim before
 * abandoning it, so a callback that arrives late has to check the shared state before it acts.
 */
#include "prizes/cash/ClaimCashPromptOverlay.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/help/RateOverlay.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Tools.h"

namespace {

// Tickets are tested before VIP, so with both switched on the sentence names tickets and leaves
// VIP out. With nothing to name it is empty.
const char* Alternatives(bool offersTickets, bool offersVIP, bool offersCoins) {
    // Coins whose amount cannot be read are not offered, nor named.
    if (offersTickets)
        return offersCoins ? "If you would prefer golden tickets or coins, please select that option below."
                           : "If you would prefer golden tickets, please select that option below.";
    if (offersVIP)
        return offersCoins ? "If you would prefer VIP or coins, please select that option below."
                           : "If you would prefer VIP, please select that option below.";
    return offersCoins ? "If you would prefer coins, please select that option below." : "";
}

} // namespace

void ClaimCashPromptOverlay::Open(Amount<int> cashPrize, Amount<int64_t> coinPrize,
                                  const std::optional<Cur10DataModel>& vipPrize, Amount<int> goldenTicketPrize,
                                  const std::string& _prizeId, CashClaim::Callback _onComplete) {
    Begin({cashPrize, coinPrize, vipPrize, goldenTicketPrize, _prizeId}, std::move(_onComplete), false);
}

void ClaimCashPromptOverlay::OpenForReclaim(Amount<int> cashPrize, Amount<int64_t> coinPrize,
                                            const std::optional<Cur10DataModel>& vipPrize,
                                            Amount<int> goldenTicketPrize, const std::string& _prizeId,
                                            CashClaim::Callback _onComplete) {
    Begin({cashPrize, coinPrize, vipPrize, goldenTicketPrize, _prizeId}, std::move(_onComplete), true);
}

void ClaimCashPromptOverlay::Begin(CashClaim::Offer offer, CashClaim::Callback onComplete, bool isReclaim) {
    // The earlier claim is swapped out here but abandoned only at the end, so that whatever its
    // callback sets off finds the overlay already handed over to the new prize.
    const auto earlier = std::exchange(m_claim, std::make_shared<CashClaim>(std::move(offer), std::move(onComplete)));
    m_isReclaim = isReclaim;
    // Also clears the selection and enables the options left by the last prize. It has to come
    // before Confirm below, which disables them again.
    CloseWebView();
    prompt.SetActive(!isReclaim);
    SetActive(false);
    BaseOverlay::Open();
    // This tests whether the amount is present, not whether it is above zero: a readable 0 still
    // goes on to the offer or the form.
    if (!m_claim->offer.Dollars()) {
        m_claim->Withhold();
        Close();
    } else if (isReclaim) {
        // The prompt is hidden for a reclaim, so cash is confirmed on the player's behalf. It
        // still has to pass CanTake.
        Confirm(Option::Cash);
    } else {
        ShowOffer();
    }
    if (earlier) earlier->Abandon();
}

void ClaimCashPromptOverlay::ShowOffer() {
    const CashClaim::Offer& offer = m_claim->offer;
    const bool offersVIP = RemoteSettings::CashClaimDisplayVIP();
    const bool offersTickets = RemoteSettings::CashClaimDisplayGoldenTickets();
    closeButton.SetActive(RemoteSettings::CashClaimDisplayClose());
    closeScrimButton.SetActive(closeButton.ActiveSelf());
    // VIP and tickets each need their remote setting as well as a value in the offer. Coins have
    // no setting and need only a readable amount.
    confirmVIPGrp.SetActive(offersVIP && offer.vip);
    const std::optional<int> tickets = offer.Tickets();
    const std::optional<int64_t> coins = offer.Coins();
    confirmGTGrp.SetActive(offersTickets && tickets);
    confirmCoinsGrp.SetActive(coins.has_value());
    claimText.SetText(Alternatives(offersTickets, offersVIP, coins.has_value()));

    // Offered only once its cash could be read.
    cashPrizeTxt.SetText("$" + ToText(offer.Dollars().value_or(0)));
    goldenTicketsPrizeTxt.SetText(tickets ? ToText(*tickets) : "");
    coinsPrizeTxt.SetText(coins ? Tools::ConvertChips(*coins) : "");
    if (!offer.vip) return;
    // The icon takes the higher VIPType value of the pass and the player's own metal, while the
    // text below gives the length of the pass alone.
    const VIPType metal = std::max(offer.vip->GetMetalType(), PlayerDataManager::Instance()->VIPMetal());
    vipPrizeIcon.SetSprite(SpriteStorage::Instance()->GetCurrencySprite("cur10_VIP", static_cast<int>(metal)));
    vipPrizeTxt.SetText(offer.vip->GetDaysOrHoursDisplayString());
}

void ClaimCashPromptOverlay::OnOption(Option option) {
    // Confirm disables the group until ResetButtons runs, so no second option can be confirmed
    // while a conversion or the form is under way.
    if (!optionsGroup.Interactable()) return;
    AudioManager::PlayDefaultTapSound();
    // With VIP selected, a tap on coins only moves the selection; another tap on coins confirms
    // it.
    if (m_selected == option)
        Confirm(option);
    else
        Select(option);
}

void ClaimCashPromptOverlay::Select(std::optional<Option> option) {
    m_selected = option;
    GetNode().Set("selected", option ? EnumName(*option) : std::string());
}

void ClaimCashPromptOverlay::Confirm(Option option) {
    optionsGroup.SetInteractable(false);
    if (!m_claim->CanTake(option)) {
        // Refuse has to come first, because Close empties m_claim.
        m_claim->Refuse(option);
        return Close();
    }
    if (option == Option::Cash) return ContinueToWebform();
    // By the time the reply comes, another prize may have been opened or this one closed; the
    // comparison keeps an old reply from closing the new prize. The captured copy keeps the old
    // claim alive, so a new one cannot share its address.
    m_claim->Convert(option, Guard([this, claim = m_claim] {
                         if (claim == m_claim) Close();
                     }));
}

void ClaimCashPromptOverlay::ResetButtons() {
    Select(std::nullopt);
    optionsGroup.SetInteractable(true);
}

void ClaimCashPromptOverlay::ContinueToWebform() {
    currentWebView = Service<WebView>().Open(GetNode(), m_claim->WebFormAddress(m_isReclaim),
                                             {.onMessage = Guard(&ClaimCashPromptOverlay::OnPageMessage),
                                              .onShouldClose = Guard(&ClaimCashPromptOverlay::OnFormCancelled)});
    // A form that did not open counts as cancelled: an offer returns to its choices and a reclaim
    // closes.
    if (!currentWebView) OnFormCancelled();
}

void ClaimCashPromptOverlay::OnPageMessage(const WebView::Message& message) {
    // Close empties currentWebView before m_claim, so a message that comes after closing stops
    // here and never reaches a null claim.
    if (!currentWebView || message.Path() != "action" || !message.IsFromOriginOf(AWSController::webUIEndpoint()))
        return;

    const std::string status = message.Argument("status");
    if (status == "complete") {
        m_claim->CompleteWebForm();
        Close();
    } else if (const bool toVIP = status == "vipconversion"; toVIP || status == "coinconversion") {
        // Closing the view enables the options again, so it must precede Confirm, which disables
        // them for the conversion.
        CloseWebView();
        // Set before Confirm, which may refuse the option, close the overlay and leave m_claim
        // null.
        m_claim->currentState = toVIP ? ResultState::CashToVIP : ResultState::CashToCoin;
        Confirm(toVIP ? Option::VIP : Option::Coins);
    } else {
        OnFormCancelled();
    }
}

void ClaimCashPromptOverlay::OnFormCancelled() {
    CloseWebView();
    // A reclaim has no choice to go back to.
    if (m_isReclaim) Close();
}

void ClaimCashPromptOverlay::CloseWebView() {
    // The member is emptied before the view is destroyed, so anything the destruction sets off
    // finds no form open. This also runs when none was open, as on the first Begin.
    std::exchange(currentWebView, {}).Destroy();
    ResetButtons();
}

void ClaimCashPromptOverlay::Close() {
    if (IsClosing()) return;
    RateOverlay::Schedule();
    CloseWebView();
    // CloseWebView has just enabled the options through ResetButtons, so they are disabled after
    // it, not before.
    optionsGroup.SetInteractable(false);
    // Closed first, so that the caller may go on to its next prize.
    BaseOverlay::Close();
    // m_claim is emptied before Abandon runs: if the callback opens the next prize, the claim
    // stored by that Begin is not overwritten here.
    if (const auto claim = std::exchange(m_claim, nullptr)) claim->Abandon();
}
