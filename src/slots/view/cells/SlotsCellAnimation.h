#pragma once

#include "slots/view/cells/SlotsCell.h"

#include <array>

/// Plays the machine's animations in place of a cell's picture. Each waits, hidden, in a holder of its own.
class SlotsCellAnimation : public Component {
public:
    /// Replaces the last machine's animations with those of the loaded one.
    void Init();
    /// Starts building, out of sight, the loaded machine's animations for that many cells.
    static void Prepare(int cells);
    static bool IsPreparing();

    void PlayScatter() { Play(scatter); }
    void PlayBonus() { Play(bonus); }
    void PlayWild(int p_multiplier);
    /// In the form of the prize on offer. With no such prize the picture stays.
    void PlayMegaJackpot() { PlayJackpot(JackpotRank(SlotSymbol::Mega)); }
    void PlayMajorJackpot() { PlayJackpot(JackpotRank(SlotSymbol::Major)); }
    void PlayMinorJackpot() { PlayJackpot(JackpotRank(SlotSymbol::Minor)); }

    void StopScatter() { Stop(scatter); }
    void StopBonus() { Stop(bonus); }
    void StopWild() { Stop(wild); }
    /// Each also stops the golden ticket, which the three share.
    void StopMegaJackpot() { StopJackpot(JackpotRank(SlotSymbol::Mega)); }
    void StopMajorJackpot() { StopJackpot(JackpotRank(SlotSymbol::Major)); }
    void StopMinorJackpot() { StopJackpot(JackpotRank(SlotSymbol::Minor)); }

private:
    enum Holder { scatter, bonus, wild, megaCash, majorCash, minorCash, megaVIP, majorVIP, minorVIP, goldenTicket };
    static constexpr int holderCount = goldenTicket + 1;

    void OnCreate() override;
    void Reset();
    void InstantiateAnimations();
    static std::array<Template, holderCount> Animations();
    void PlayJackpot(int rank);
    void StopJackpot(int rank);
    void Play(int holder);
    void Stop(int holder);
    Label AmountIn(int holder) const;

    Weak<SlotsCell> m_slotCell = GetNode().GetComponent<SlotsCell>();
    Node m_layer{this, "m_layer"};
    Node m_holderParent{this, "m_holderParent"};
    int m_winningOrder = Field("m_winningOrder");
    std::array<Node, holderCount> m_holders;
    // As the remote settings stood when the machine loaded.
    bool displayCashPrizesPerm = true;
    bool displayDollarSign = true;
};
