/*
 * Shows one reel symbol with its prize text and its win state. SetSymbol takes the picture from
 * SpriteOf, which looks up plain symbols in the theme's list and jackpot symbols in the art of the
 * prize that the game controller holds at that moment. The choice is kept in baseSprite, from
 * which a win can restore a cleared picture. PlayWinAnimation passes wilds and jackpots to the
 * SlotsCellAnimation on the same node, then marks and lifts the cell until StopAnimation.
 */
#include "slots/view/cells/SlotsCell.h"

#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/view/cells/SlotsCellAnimation.h"

JackpotPrize SlotsCell::CurrentPrize() {
    const auto machine = SlotsGameController::Instance();
    return {machine->jackpotShowType, machine->jackpotShowValue};
}

namespace {

/// In world units, over the picture's place in the template.
constexpr float raisedJackpotLift = 1.243f;

bool RaisesJackpots() {
    return Profile::CurrentTheme == Theme::WitchForest || Profile::CurrentTheme == Theme::WildWest;
}

} // namespace

Sprite SlotsCell::ThemeSprite(SlotSymbol symbol) {
    const auto& pictures = SpriteStorage::Instance()->m_themeCell;
    // The symbol's enum value is the index, so m_themeCell must keep the order of SlotSymbol. A
    // value past the end gives an empty sprite.
    const auto index = static_cast<size_t>(symbol);
    return index < pictures.size() ? pictures[index] : Sprite();
}

std::optional<Sprite> SlotsCell::SpriteOf(SlotSymbol symbol) {
    if (!IsJackpotSymbol(symbol)) return ThemeSprite(symbol);
    const SpriteStorage& art = *SpriteStorage::Instance();
    const std::string type = CurrentPrize().type;
    // Indexes the arrays below, so the ranks must run 0 for Mega, 1 for Major and 2 for Minor.
    const int rank = JackpotRank(symbol);
    if (type == JackpotPrize::cash)
        return std::array{art.m_megaJackpotSprite, art.m_majorJackpotSprite, art.m_minorJackpotSprite}[rank];
    if (type == JackpotPrize::vip)
        return std::array{art.m_megaVIPSprite, art.m_majorVIPSprite, art.m_minorVIPSprite}[rank];
    if (type == JackpotPrize::goldenTickets) return art.m_goldenTicketSprite;
    return std::nullopt;
}

float SlotsCell::JackpotLift() {
    return RaisesJackpots() ? raisedJackpotLift : 0;
}

bool SlotsCell::ShowsCashAmounts() {
    return RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayInstantWinDollarSign();
}

void SlotsCell::SetSymbol(SlotSymbol symbol, bool p_issetSprite, bool p_isNullSprite) {
    // Every new symbol starts unmultiplied, so SetMultiplier has to come after this call.
    m_multiplier = 1;
    m_symbol = symbol;
    GetNode().SetName(EnumName(symbol));
    // Hidden here because SetInstantWinVisibility ignores plain symbols, and the text of an
    // earlier jackpot symbol would stay on them.
    instantWinAmountText.SetActive(false);
    if (p_issetSprite) {
        // Reads m_symbol, which must already be the new one.
        SetInstantWinVisibility(true);
        // Above where the template puts it, with the prize text that is drawn on it.
        GetNode().Set("lift", IsJackpotSymbol(symbol) ? JackpotLift() : 0.0f);
        // Without a known prize baseSprite keeps the previous picture, and the next line draws
        // that one again.
        if (const auto sprite = SpriteOf(symbol)) baseSprite = *sprite;
        spriteRenderer.SetSprite(baseSprite);
    } else if (p_isNullSprite) {
        RemoveSprite();
    }
}

void SlotsCell::SetInstantWinVisibility(bool visible) {
    if (!IsJackpotSymbol(m_symbol)) return;
    const JackpotPrize prize = CurrentPrize();
    const bool isCash = prize.type == JackpotPrize::cash;
    // Cash needs both remote settings, a VIP prize shows its days without asking them, and golden
    // tickets have no text.
    const bool shown = visible && (isCash ? ShowsCashAmounts() : prize.type == JackpotPrize::vip);
    instantWinAmountText.SetActive(shown);
    if (shown) instantWinAmountText.SetText(isCash ? prize.CashText() : prize.DaysText());
}

void SlotsCell::CopySprite(const SlotsCell& p_cell) {
    spriteRenderer.SetSprite(p_cell.spriteRenderer.GetSprite());
}

// A cell that wins with a wild or a jackpot symbol must have a SlotsCellAnimation; other symbols
// do without one.
void SlotsCell::PlayWinAnimation() {
    if (m_symbol == SlotSymbol::Wild)
        CellAnimation()->PlayWild(m_multiplier);
    else if (m_symbol == SlotSymbol::Mega)
        CellAnimation()->PlayMegaJackpot();
    else if (m_symbol == SlotSymbol::Major)
        CellAnimation()->PlayMajorJackpot();
    else if (m_symbol == SlotSymbol::Minor)
        CellAnimation()->PlayMinorJackpot();
    else if (!spriteRenderer.GetSprite())
        spriteRenderer.SetSprite(baseSprite); // It was collected, and would leave a hole in its line.

    m_isWinning = true;
    GetNode().Set("winning", true);
    spriteObject.Lift(m_winningOrder, false);
}

void SlotsCell::StopAnimation() {
    // Clears the mark and tests it in one step, so a cell that is not winning is left alone and
    // the drop matches one lift.
    if (!std::exchange(m_isWinning, false)) return;
    GetNode().Set("winning", false);
    spriteObject.Drop();
}

Weak<SlotsCellAnimation> SlotsCell::CellAnimation() const {
    return GetNode().GetComponent<SlotsCellAnimation>();
}
