#pragma once

#include "platform/WebView.h"
#include "prizes/cash/CashClaim.h"
#include "shell/bases/BaseOverlay.h"

/// Ends every cash win: the player claims it through the web form, or takes VIP time, golden tickets or coins for it.
/// The caller is told the outcome exactly once. A prize opened over another cancels the other.
class ClaimCashPromptOverlay : public BaseOverlay<ClaimCashPromptOverlay> {
public:
    using ResultState = CashClaim::ResultState;

    /// A prize whose cash cannot be read is said to be pending; a swap whose amount cannot be read is not offered.
    void Open(Amount<int> cashPrize, Amount<int64_t> coinPrize, const std::optional<Cur10DataModel>& vipPrize,
              Amount<int> goldenTicketPrize, const std::string& _prizeId, CashClaim::Callback _onComplete);
    /// Goes straight to the web form.
    void OpenForReclaim(Amount<int> cashPrize, Amount<int64_t> coinPrize, const std::optional<Cur10DataModel>& vipPrize,
                        Amount<int> goldenTicketPrize, const std::string& _prizeId, CashClaim::Callback _onComplete);
    void Close() override;

    // The first tap selects, the second confirms.
    void OnClaimCash() { OnOption(Option::Cash); }
    void OnClaimVIP() { OnOption(Option::VIP); }
    void OnClaimGoldenTickets() { OnOption(Option::GoldenTickets); }
    void OnClaimCoins() { OnOption(Option::Coins); }

private:
    using Option = CashClaim::Option;

    void Begin(CashClaim::Offer offer, CashClaim::Callback onComplete, bool isReclaim);
    void ShowOffer();
    void OnOption(Option option);
    void Select(std::optional<Option> option);
    void Confirm(Option option);
    void ResetButtons();

    void ContinueToWebform();
    void OnPageMessage(const WebView::Message& message);
    void OnFormCancelled();
    void CloseWebView();

    /// Everything but the web form.
    Node prompt{this, "prompt"};
    Label claimText{this, "claimText"};
    Node optionsGroup{this, "optionsGroup"};
    Button confirmCashGrp{this, "confirmCashGrp", &ClaimCashPromptOverlay::OnClaimCash};
    Button confirmVIPGrp{this, "confirmVIPGrp", &ClaimCashPromptOverlay::OnClaimVIP};
    Button confirmGTGrp{this, "confirmGTGrp", &ClaimCashPromptOverlay::OnClaimGoldenTickets};
    Button confirmCoinsGrp{this, "confirmCoinsGrp", &ClaimCashPromptOverlay::OnClaimCoins};
    Label cashPrizeTxt{this, "confirmCashGrp"};
    Label vipPrizeTxt{this, "confirmVIPGrp"};
    Label goldenTicketsPrizeTxt{this, "confirmGTGrp"};
    Label coinsPrizeTxt{this, "confirmCoinsGrp"};
    Image vipPrizeIcon{this, "vipPrizeIcon"};
    Button closeButton{this, "closeButton", &ClaimCashPromptOverlay::Close};
    Button closeScrimButton{this, "closeScrimButton", &ClaimCashPromptOverlay::Close};

    std::shared_ptr<CashClaim> m_claim;
    std::optional<Option> m_selected;
    bool m_isReclaim = false;
    Node currentWebView;
};
