#pragma once

#include "bingo/data/BingoRoundModels.h"
#include "shell/bases/BaseOverlay.h"

class BingoController;

/// The screen on which a round is played. It pays the entry, carries the player's requests and leads out again.
class BingoHUD : public BaseOverlay<BingoHUD> {
public:
    using NextRoundCallback = std::function<void(const BingoNextRoundResponseModel&)>;

    BingoHUD();

    /// Either tournament may be null.
    void Init(BingoRoundPtr round, BingoTournamentPtr tournamentData, int numCards, BingoTournamentPtr biggest);
    void Open() override;
    void InitBGM();

    void PostBingoSquareReward(const BingoDetailsHotSquareDataModel& prize);
    /// There is no answer when the request fails, or when the round has been left.
    void PostBingo(int card, const BingoMatrix& daubed, std::function<void(bool accepted)> onResult);
    /// On a failure the player is led out, and there is no answer.
    void GetNextRound(NextRoundCallback onRound);

    using BaseOverlay::Close;
    /// Asks first while a round is in progress.
    void Close(const std::string& source);
    void LeaveAfterFailure(bool showPrompt);
    void OnVIPShop();

    static bool IsTutorialRunning();
    /// The positions in `details` of the cards that can be played.
    std::vector<int> PlayableCards() const;
    /// The round's tournament, else the biggest active one, else null.
    BingoTournamentPtr ShownTournament() const { return tournament ? tournament : biggestActiveTournament; }
    std::optional<std::string> ShownTournamentId() const;

    const Weak<BingoController> controller = Field("controller");
    Node cardsRect{this, "cardsRect"};
    /// Where the top bar's toasts show during a round.
    Node toastPlace{this, "toastPlace"};
    /// Null once the player has left.
    BingoRoundPtr data;
    BingoTournamentPtr tournament;
    BingoTournamentPtr biggestActiveTournament;
    BingoDetailsDataModel details;
    /// What the round's hot squares have won. Each round has its own, which its claims hold on to.
    std::shared_ptr<PrizeDataModel> prizesTrack = std::make_shared<PrizeDataModel>();

private:
    void InitializeLayout();
    void Resume(int numCards);
    void GetBingoDetails(int numCards, Action onComplete);
    void FinishInit();
    void ConfirmLeaving();

    Button vipButton{this, "vipButton", &BingoHUD::OnVIPShop};
    /// Guards the replies to one entry: it is replaced by the next, and gone once the player has left.
    std::unique_ptr<Tracked> m_entry;
    int m_cardsBought = 0;
};
