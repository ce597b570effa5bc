#pragma once

#include "core/DateTime.h"
#include "engine/Widgets.h"
#include "prizes/cards/CardFlip.h"
#include "tournaments/TournamentModels.h"

class PayoutPrizingDisplay;

/// One tournament's card: the prize and the way in on its front, the payouts and the leaderboard on its back.
class TournamentItem : public Component {
public:
    TournamentItem();

    /// Leaves nothing of another tournament that it showed before.
    void Init(std::shared_ptr<ActiveTournamentDataModel> _data, bool _fromWhatsHot);
    void OnJoin();
    void OnInfo() { flip.Start(); }
    const std::shared_ptr<ActiveTournamentDataModel>& Shown() const { return data; }

    /// Running, or starting soon.
    bool isActiveish = false;

private:
    enum class BannerState { countdown, rank };
    enum class PayoutState { tier1, tier2, rankings };

    /// A place of the player's that can be read.
    static bool HasRank(const ActiveTournamentDataModel& tournament);

    void OnEnable() override;
    void OnDisable() override;

    void ShowHeadline(bool isSameTournament);
    void ShowBack();
    void ShowEntry();
    void ShowTypeBanner();
    void ShowLevelLock();
    bool AcceptsEntries() const;
    void SetDisabledImagesAndTexts(bool disabled);

    void StartRoutines();
    Routine CountdownTimer();
    Routine ProgressiveCashIncreaseRoutine();
    std::string EndsInString() const;
    void ShowBanner();
    void ShowEnded();
    void SwapBanner();
    void RotatePayouts();
    void UpdatePayoutsFade(float value);

    CardFlip flip{this};
    Node frontGroup{this, "frontGroup"};
    Node backGroup{this, "backGroup"};
    std::vector<Node> toDisable = Field("toDisable");
    Button joinButton{this, "joinButton", &TournamentItem::OnJoin};
    Button infoButton{this, "infoButton", &TournamentItem::OnInfo};
    Label joinText{this, "joinButton"};
    Node tierStateGroup{this, "tierStateGroup"};
    Image tierIcon{this, "tierIcon"};
    Label tierText{this, "tierText"};
    Image icon{this, "icon"};
    Label bannerText{this, "bannerText"};
    Label typeBanner{this, "typeBanner"};
    Label instantCashTitle{this, "instantCashTitle"};
    Label instantCashText{this, "instantCashText"};
    const std::vector<std::string> howToWinFonts = Field("howToWinFonts");
    Label disclaimer{this, "disclaimer"};
    Weak<PayoutPrizingDisplay> tier1Payouts = Field("tier1Payouts");
    Weak<PayoutPrizingDisplay> tier2Payouts = Field("tier2Payouts");
    Node tier1PayoutsGroup{this, "tier1PayoutsGroup"};
    Node tier2PayoutsGroup{this, "tier2PayoutsGroup"};
    Node rankingsGroup{this, "rankingsGroup"};
    RowList rankingParent{this, "rankingParent"};

    std::shared_ptr<ActiveTournamentDataModel> data;
    bool fromWhatsHot = false;
    /// To the start while `isPreview`, then to the end.
    TimeSpan countdown;
    DateTime pauseTime;
    RoutineHandle currentCountdownTimer;
    RoutineHandle currentProgressive;
    bool isPreview = false;
    bool hasEnded = false;
    bool poolGrows = false;
    bool hasRankings = false;
    BannerState bannerState = BannerState::countdown;
    PayoutState payoutState = PayoutState::tier1;
    /// Seconds since the banner or the back last changed.
    int swapTimer = 0;
    int SWAP_TIMING = 7;
};
