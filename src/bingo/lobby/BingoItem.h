#pragma once

#include "bingo/lobby/BingoOffers.h"
#include "engine/Widgets.h"
#include "prizes/cards/CardFlip.h"

class PayoutPrizingDisplay;

/// The card for one way into bingo: the live round, a tournament played through it, or a round for golden tickets.
class BingoItem : public Component {
public:
    BingoItem();

    /// May be called again with another entry. Without a round the card hides.
    void Init(const BingoRoundPtr& round, const BingoTournamentPtr& tournament, bool isInWhatsHot);
    void OnJoin();
    void OnInfo();
    static std::string EndsInString(TimeSpan endsIn);
    /// Whether a tap on its button would join.
    bool IsJoinable() const;

    BingoRoundPtr data;
    BingoTournamentPtr tournamentData;
    /// Live, or starting soon.
    bool isActiveish = false;
    bool isGoldenTicketEntry = false;

private:
    enum class Look { Live, Showtime, GrandPrize };

    void OnEnable() override;
    void OnDisable() override;

    void ShowHeadline();
    void ShowTicketRound(int tickets);
    void ShowTournament(int tickets);
    void ShowLiveRound();
    void ShowRankings();
    void SetBackgroundsAndButton(Look look);
    void SetDisabledImagesAndTexts(bool disabled);

    void ShowCountdown(TimeSpan left);
    Routine CountdownTimer();
    void SwapBackPanels();
    void UpdatePayoutsFade(float value);

    Image title{this, "title"};
    Image icon{this, "icon"};
    Label nameText{this, "nameText"};
    CardFlip flip{this};
    Button joinButton{this, "joinButton", &BingoItem::OnJoin};
    Button infoButton{this, "infoButton", &BingoItem::OnInfo};
    Label instantCashTitle{this, "instantCashTitle"};
    Label instantCashText{this, "instantCashText"};
    Label moneyBallWinText{this, "moneyBallWinText"};
    Label typeBanner{this, "typeBanner"};
    Label bannerText{this, "bannerText"};
    Label joinText{this, "joinButton"};
    Node tournamentPointsGroup{this, "tournamentPointsGroup"};
    Label tournamentPointsText{this, "tournamentPointsText"};
    Node payoutsGroup{this, "payoutsGroup"};
    Node rankingsGroup{this, "rankingsGroup"};
    Node rankingParent{this, "rankingParent"};
    Label disclaimer{this, "disclaimer"};
    Weak<PayoutPrizingDisplay> payouts = Field("payouts");
    const std::vector<Node> toDisable = Field("toDisable");

    bool fromWhatsHot = false;
    /// The countdown runs to a start, not to an end.
    bool isPreview = false;
    bool showsRankings = false;
    /// None for the live round, which is always on.
    std::optional<TimeSpan> countdown;
    DateTime pauseTime;
    RoutineHandle currentCountdownTimer;
    int swapTimer = 0;
    int SWAP_TIMING = 5;
};
