#pragma once

#include "bingo/data/BingoRoundModels.h"
#include "bingo/round/BingoModel.h"
#include "engine/Component.h"
#include "engine/Widgets.h"

class BingoBallController;
class BingoCard;
class BingoCell;
class BingoHistoryController;
class BingoPrizeController;
class BingoResultsController;
class InfoTable;

/// Runs one round from the records that the backend pushes. It has no ball clock of its own.
class BingoController : public Component {
public:
    BingoController();

    /// For the round and cards that the game screen holds.
    void Initialize(bool isReplay);
    void QueryBingoProgress(bool showErrorPrompts, bool handleErrors);
    void OnBingoProgress(const BingoProgressDataModel& record);
    /// Drops every subscription of the app.
    void StopBingoProgress();
    /// Ends all that the round has pending. A final record that was still waiting for its results is credited.
    void AbandonRound();

    void AddBall(const BingoModel& ball, int left, bool silent);
    int BallsCalled() const;
    bool AllCardsHaveBingo() const;
    bool AnyCardHasBingo() const;
    void EnableButtons(bool enable);
    bool AreResultsShown() const;
    bool ResultsAreLocalOnly() const;
    /// The newest record of the round, once one has come.
    const BingoProgressDataModel* LatestRecord() const { return m_latestRecord ? &*m_latestRecord : nullptr; }

    void OnAutoDaub();
    /// Follows the player's switch, while they have the right to it.
    void RefreshAutoDaub();
    void UpdateAutoDaubBooster();
    void OnClickInfoTable();

    const std::vector<Weak<BingoCard>> m_card = Field("m_card");
    const Weak<BingoBallController> m_ballController = Field("m_ballController");
    const Weak<BingoPrizeController> m_prizeController = Field("m_prizeController");
    const Weak<BingoResultsController> m_resultsController = Field("m_resultsController");

    bool autoDaub = false;
    /// No round is in progress, so leaving asks nothing.
    bool endGame = false;
    // What the latest moneyball holds, for the tray to paint.
    int currentVipBallMetal = 0;
    std::string currentPrizeBallCurrency;

private:
    void OnCreate() override;
    Sprite BackgroundSprite() const;
    void DealCards(const BingoDetailsDataModel& details);
    std::span<const Weak<BingoCard>> CardsInPlay() const;
    void StartTutorialRound();
    void OnScrollStartDrag();
    void OnScrollEndDrag();

    void Subscribe();
    /// False for a record that cannot be read whole, which is refused: the next one brings the round on.
    bool OnRecord(const Json& json);
    Routine GiveUpUnlessRecordComes();
    bool IsOutdated(const BingoProgressDataModel& record) const;
    void EndRound(const BingoProgressDataModel& record);
    Routine OpenEndResultsOnDelay(float seconds, BingoProgressDataModel record, bool localOnly);

    void AddNewBalls(const BingoProgressDataModel& record);
    bool HasDrawn(const BingoModel& ball) const;
    void SingleDrawCheck(const BingoModel& ball, bool silent);
    std::optional<BingoModel> ClassifyMoneyball(const BingoProgressMoneyBallDataModel& entry);
    Routine DrawMoneyBallWithDelay(BingoModel moneyball, PrizeDataModel prize, int left, bool fullAnimation);
    void RevealMoneyball(const BingoModel& moneyball, const PrizeDataModel& prize);

    static Routine AutoDuabWithDelay(Weak<BingoCell> cell, bool silent);
    static Routine DaubHintWithDelay(Weak<BingoCell> cell);
    void SetUpAutoDaub();
    Routine AutoDaubBoosterTimerRoutine();

    Image background{this, "background"};
    ScrollView m_cardScroll{this, "m_cardScroll"};
    Button m_autoDaubBtn{this, "m_autoDaubBtn", &BingoController::OnAutoDaub};
    Node m_autoDaubCheck{this, "m_autoDaubCheck"};
    Label m_autoDaubTimerText{this, "m_autoDaubTimerText"};
    Node m_autoDaubTimer{this, "m_autoDaubTimer"};
    Button m_infoBtn{this, "m_infoBtn", &BingoController::OnClickInfoTable};
    const Weak<BingoHistoryController> m_historyController = Field("m_historyController");
    const Weak<InfoTable> m_infoTable = Field("m_infoTable");
    const std::vector<Sprite> backgroundSprites = Field("backgroundSprites");
    const Sprite showtimeBackgroundSprite = Field("showtimeBackgroundSprite");
    const Sprite prizeRoundBackgroundSprite = Field("prizeRoundBackgroundSprite");
    const std::vector<Sprite> cardRoundSprites = Field("cardRoundSprites");

    BingoRoundPtr m_round;
    /// Guards the round's callbacks: it is replaced with each round, and gone once the round is over or left.
    std::unique_ptr<Tracked> m_listening;
    std::optional<BingoProgressDataModel> m_latestRecord;
    bool m_owesFinalResults = false;
    std::vector<BingoModel> m_models;
    int m_cardsInPlay = 0;
    RoutineHandle openResultsRoutine;
    float startingPositon = 1;
    TimeSpan autoDaubSpan;
    RoutineHandle autoDaubTimerRoutine;
};
