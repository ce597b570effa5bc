#pragma once

#include "core/Format.h"
#include "meta/minigames/picks/BJCounter.h"
#include "meta/minigames/picks/MinigamePrizes.h"
#include "shell/bases/BaseOverlay.h"

/// The screen of a pick game that the client scores itself: its board is the game's controller, and each cell is
/// tapped through here, so that the screen can show what the controller decided. The score is shown, never paid.
template <class T, class Controller>
class PickGameOverlay : public BaseOverlay<T> {
public:
    void Play(int p_bet, int p_multiplier) {
        this->Open();
        m_bet = p_bet;
        m_multiplier = p_multiplier;
        resultPanel.SetActive(false);
        static_cast<T*>(this)->Start();
        ShowProgress();
    }

    // What a game may replace: its cells, a step before each pick and the score on show.
    std::vector<Node> Cells() const { return board->m_PlayingField; }
    void BeforePick(const std::string&) {}
    int Score() const { return board->m_EndMultiplier; }

protected:
    void OnCreate() override {
        for (const Node& cell : static_cast<T*>(this)->Cells())
            Button(cell).OnClick(this->Guard([this, cell] { Pick(cell); }));
    }

    void Pick(const Node& cell) {
        if (board->IsOver()) return;
        T& game = *static_cast<T*>(this);
        MinigamePrizes& prize = *Controller::PrizesOf(cell);
        // Taken first: a game may lay out its next round in the same step.
        const std::string picked = prize.prize();
        game.BeforePick(picked);
        board->OnObjectSelected(prize);
        game.Reveal(cell, picked);
        ShowProgress();
        if (board->IsOver()) this->Invoke("ShowResult", resultDelay, [this] { ShowResult(); });
    }

    void ShowProgress() {
        const T& game = *static_cast<const T*>(this);
        m_progress.SetText(game.Progress());
        m_score->UpdateValue(game.Score());
    }

    void ShowResult() {
        const auto result = static_cast<int64_t>(board->m_ResultValue);
        m_resultText.SetText(Grouped(result));
        resultPanel.Set("won", result > 0);
        resultPanel.SetActive(true);
    }

    void Leave() {
        board->Close();
        this->Close();
    }

    static constexpr float resultDelay = 1;

    Weak<Controller> board = this->Field("board");
    Label m_progress{this, "m_progress"};
    Weak<BJCounter> m_score = this->Field("m_score");
    Node resultPanel{this, "resultPanel"};
    Label m_resultText{this, "m_resultText"};
    Button againButton{this, "againButton", [this] { Play(m_bet, m_multiplier); }};
    Button closeButton{this, "closeButton", [this] {
                           board->Close();
                           this->Close();
                       }};
    int m_bet = 0;
    int m_multiplier = 0;
};
