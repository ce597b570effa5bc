#include "slots/view/cells/SlotsCellAnimation.h"

#include "engine/widgets/Animator.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Extension.h"
#include "shell/support/Profile.h"

namespace {

/// Only two machines' wilds multiply, and only by these.
std::optional<std::string> MultiplierState(int multiplier) {
    if (Profile::CurrentTheme != Theme::Easter && Profile::CurrentTheme != Theme::SugarLand) return std::nullopt;
    switch (multiplier) {
    case 2: return "Multiplier_Two";
    case 3: return "Multiplier_Three";
    case 5: return "Multiplier_Five";
    default: return std::nullopt;
    }
}

} // namespace

void SlotsCellAnimation::OnCreate() {
    for (Node& holder : m_holders) {
        holder = Node::Create("Holder", m_holderParent);
        holder.SetActive(false);
    }
}

void SlotsCellAnimation::Init() {
    Reset();
    InstantiateAnimations();
}

void SlotsCellAnimation::Reset() {
    for (int holder = 0; holder < holderCount; ++holder) {
        Stop(holder);
        Extension::DestroyChildren(m_holders[holder]);
    }
}

std::array<Template, SlotsCellAnimation::holderCount> SlotsCellAnimation::Animations() {
    const SpriteStorage& art = *SpriteStorage::Instance();
    return {art.m_cellScatterAnim,       art.m_cellBonusAnim,          art.m_cellWildAnim,
            art.m_progressiveSymbolMega, art.m_progressiveSymbolMajor, art.m_progressiveSymbolMinor,
            art.m_vipSymbolMega,         art.m_vipSymbolMajor,         art.m_vipSymbolMinor,
            art.m_goldenTicketSymbol};
}

void SlotsCellAnimation::Prepare(int cells) {
    for (const Template& animation : Animations())
        animation.PrepareCopies(cells);
}

bool SlotsCellAnimation::IsPreparing() {
    return std::ranges::any_of(Animations(), [](const Template& animation) { return animation.IsPreparing(); });
}

void SlotsCellAnimation::InstantiateAnimations() {
    const std::array<Template, holderCount> animations = Animations();
    for (int holder = 0; holder < holderCount; ++holder)
        animations[holder].Instantiate(m_holders[holder]);
    // They rise with the cell's picture, so that a winning jackpot symbol comes to life where it stood.
    for (int holder = megaCash; holder <= goldenTicket; ++holder)
        if (const Node animation = m_holders[holder].Child(0)) animation.Set("lift", SlotsCell::JackpotLift());
    displayCashPrizesPerm = RemoteSettings::ShouldDisplayCash();
    displayDollarSign = RemoteSettings::ShouldDisplayInstantWinDollarSign();
    for (const int holder : {megaCash, majorCash, minorCash})
        AmountIn(holder).SetActive(displayCashPrizesPerm && displayDollarSign);
}

void SlotsCellAnimation::PlayWild(int p_multiplier) {
    // The lower cells of a tall wild leave it to the top one.
    if (!m_slotCell->BaseSpriteRenderer().GetSprite()) return;
    const Node animation = m_holders[wild].Child(0);
    if (!animation) return;
    animation.Set("multiplier", 1); // What the last wild in this cell was multiplied by.
    Play(wild);
    if (const auto state = MultiplierState(p_multiplier))
        Animator(animation.Get<Node>("multiplierMotion")).Play(*state);
}

void SlotsCellAnimation::PlayJackpot(int rank) {
    const JackpotPrize prize = SlotsCell::CurrentPrize();
    int holder = -1;
    if (prize.type == JackpotPrize::cash) {
        holder = megaCash + rank;
        AmountIn(holder).SetText(prize.CashText());
    } else if (prize.type == JackpotPrize::vip) {
        holder = megaVIP + rank;
        AmountIn(holder).SetText(prize.Shown() ? prize.DaysText() : "VIP");
    } else if (prize.type == JackpotPrize::goldenTickets) {
        holder = goldenTicket;
    }
    if (holder < 0) return;
    Play(holder);
    // The animation shows the prize; the cell's own text comes back, if at all, when it stops.
    if (m_holders[holder].ActiveSelf()) m_slotCell->SetInstantWinVisibility(false);
}

void SlotsCellAnimation::StopJackpot(int rank) {
    bool wasPlaying = false;
    for (const int holder : {megaCash + rank, megaVIP + rank, +goldenTicket}) {
        wasPlaying = wasPlaying || m_holders[holder].ActiveSelf();
        Stop(holder);
    }
    // Where the reels may show no cash, no prize text comes back, not even a VIP's days.
    if (wasPlaying && displayCashPrizesPerm && displayDollarSign) m_slotCell->SetInstantWinVisibility(true);
}

void SlotsCellAnimation::Play(int holder) {
    // Where the machine lacks an animation, its picture is better than a hole.
    if (m_holders[holder].ChildCount() == 0) return;
    m_holders[holder].SetActive(true);
    m_slotCell->SpriteObject().SetActive(false);
    m_layer.Lift(m_winningOrder, false);
}

void SlotsCellAnimation::Stop(int holder) {
    if (!m_holders[holder].ActiveSelf()) return;
    m_holders[holder].SetActive(false);
    m_slotCell->SpriteObject().SetActive(true);
    m_layer.Drop();
}

Label SlotsCellAnimation::AmountIn(int holder) const {
    return Label(m_holders[holder].Child(0).Get<Node>("amount"));
}
