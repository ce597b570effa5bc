#pragma once

#include "bingo/lobby/BingoOffers.h"
#include "engine/Widgets.h"
#include "shell/bases/BaseOverlay.h"

/// Between a tile and the game: how many cards, at what bet, and whether with a golden ticket on the side.
/// Nothing is paid here.
class BingoMenuOverlay : public BaseOverlay<BingoMenuOverlay> {
public:
    void OpenWithGame(BingoRoundPtr round, BingoTournamentPtr playedFor, int cardLimit);
    /// Draws everything afresh, keeping the choices made.
    void InitCardSelection();
    void SetTier(int tier);
    /// Cycles through the tiers that the player has reached.
    void AdjustTier(int amount);
    void AdjustBet(int amount);
    /// For a tier that the server sent no bets for.
    static std::vector<int64_t> GetLocalBetAmounts(int tier);
    int GetRecommendedBet() const;
    void ToggleGoldenTicketSidebet();
    /// From 0, for one card.
    void OpenBingoGame(int cardSelection);
    void OnClickBack();

    // For when the player's golden tickets change.
    void CheckRequiresGoldenTicket();
    void CheckGoldenTicketCardButtons();

private:
    void OnCreate() override;
    bool OpensWhileClosing() const override { return true; }

    static int TicketsHeld();
    bool HasBets() const { return !data->betAmounts.empty(); }
    bool RequiresTicket() const { return tournament && tournament->requiresGoldenTicket; }
    int HighestTier() const;
    /// What the cards cost at the current bet: spoilt where no bet is offered or the product passes its width, and
    /// then nothing is sold.
    Amount<int64_t> Price(int cardSelection) const;
    /// The bets of a tier, or none to offer.
    std::vector<int64_t> LadderOf(int tier) const;
    /// Whether the player may choose the tier: reached, and with bets to offer.
    bool Offers(int tier) const;
    /// Whether the card count can be entered at the current bet.
    bool Sells(int cardSelection) const;
    int NeededVideos(int cardSelection) const;

    void ShowVipIncentives();
    void ShowTiers();
    void ShowSideBet();
    void ShowCardButtons();
    void ShowVideoWindow();
    void SetCardButtonsInteractable(bool interactable);
    Routine AdCountdownTimer(TimeSpan adCountdown);

    void DisplayMoneyballInfoPrompt();
    void DisplayGoldenTicketSidebetInfoPrompt();
    void OnVIPShop();
    void AskForTicket();
    void WatchVideos(int cardSelection, int videos);
    void ConfirmEntry(int cardSelection);
    void Enter(int cardSelection);

    Label titleText{this, "titleText"};
    Node betTierPanel{this, "betTierPanel"};
    const std::vector<Button> cardButtons = Field("cardButtons");
    const std::vector<Label> cardButtonTexts = Field("cardButtonTexts");
    const std::vector<Button> buttonVipIncentives = Field("buttonVipIncentives");
    const std::vector<Node> adUnlockedTimerObjects = Field("adUnlockedTimerObjects");
    const std::vector<Label> adUnlockedTimerCountdowns = Field("adUnlockedTimerObjects");
    Button topVipIncentive{this, "topVipIncentive", &BingoMenuOverlay::OnVIPShop};
    Label topVipIncentiveText{this, "topVipIncentive"};
    const std::vector<Button> tierButtons = Field("tierButtons");
    const std::vector<Label> tierAmounts = Field("tierButtons");
    Button tierDownButton{this, "tierDownButton", [this] { AdjustTier(-1); }};
    Button tierUpButton{this, "tierUpButton", [this] { AdjustTier(1); }};
    Label tierBetText{this, "tierBetText"};
    Button betDownButton{this, "betDownButton", [this] { AdjustBet(-1); }};
    Button betUpButton{this, "betUpButton", [this] { AdjustBet(1); }};
    Button moneyballInfoButton{this, "moneyballInfoButton", &BingoMenuOverlay::DisplayMoneyballInfoPrompt};
    Button sidebetInfoButton{this, "sidebetInfoButton", &BingoMenuOverlay::DisplayGoldenTicketSidebetInfoPrompt};
    Button goldenTicketSidebetToggle{this, "goldenTicketSidebetToggle", &BingoMenuOverlay::ToggleGoldenTicketSidebet};
    Label goldenTicketSidebetText{this, "goldenTicketSidebetToggle"};

    BingoRoundPtr data;
    BingoTournamentPtr tournament;
    BingoTournamentPtr biggestActiveTournament;
    int maxCards = 0;
    std::vector<int64_t> currentBetAmounts;
    bool cardButtonsEnabled = false;
    int currentBet = 0;
    /// -1 until the first is chosen.
    int currentTier = -1;
    bool goldenTicketSidebetActivated = false;
    float goldenTicketTourneyPrizePoolSum = 0;
    RoutineHandle currentTimer;
};
