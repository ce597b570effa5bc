#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "slots/engine/SlotSymbol.h"
#include "slots/engine/rules/JackpotPrize.h"

#include <optional>

class SlotsCellAnimation;

/// One symbol of a reel, in the art of the loaded machine.
class SlotsCell : public Component {
public:
    /// The prize that the jackpot symbols offer now.
    static JackpotPrize CurrentPrize();
    /// The machine's own picture of a symbol.
    static Sprite ThemeSprite(SlotSymbol symbol);
    /// A jackpot symbol looks like the prize that it offers, and while no known prize is on offer it has no picture to
    /// change to.
    static std::optional<Sprite> SpriteOf(SlotSymbol symbol);
    /// How much higher than the other symbols the loaded machine draws its jackpot symbols, in world units.
    static float JackpotLift();
    /// Whether remote settings allow amounts of cash on the reels.
    static bool ShowsCashAmounts();

    /// Without `p_issetSprite` the picture stays, unless `p_isNullSprite` clears it.
    void SetSymbol(SlotSymbol symbol, bool p_issetSprite, bool p_isNullSprite);
    /// The prize text, if this is a jackpot symbol.
    void SetInstantWinVisibility(bool visible);
    /// Only the picture.
    void CopySprite(const SlotsCell& p_cell);
    void RemoveSprite() { spriteRenderer.SetSprite({}); }

    /// Raises the cell above the dimming and the lines; `StopAnimation` only lowers it again.
    void PlayWinAnimation();
    void StopAnimation();

    SlotSymbol Symbol() const { return m_symbol; }
    int Multiplier() const { return m_multiplier; }
    void SetMultiplier(int multiplier) { m_multiplier = multiplier; }
    const Image& BaseSpriteRenderer() const { return spriteRenderer; }
    /// The picture with its prize text.
    const Node& SpriteObject() const { return spriteObject; }
    /// Empty for a cell that never rests in the window.
    Weak<SlotsCellAnimation> CellAnimation() const;

private:
    Node spriteObject{this, "spriteObject"};
    Image spriteRenderer{this, "spriteRenderer"};
    Label instantWinAmountText{this, "instantWinAmountText"};
    int m_winningOrder = Field("m_winningOrder");

    SlotSymbol m_symbol = SlotSymbol::Diamond;
    /// The picture that `SetSymbol` chose last.
    Sprite baseSprite;
    int m_multiplier = 1;
    bool m_isWinning = false;
};
