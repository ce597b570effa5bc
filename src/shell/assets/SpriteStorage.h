#pragma once

#include "shell/assets/SlotThemeArt.h"
#include "shell/bases/MonoManager.h"

struct PrizeDataModel;

/// The art that never changes, the art of the one loaded machine (see `SlotThemeArt`), and pictures from the web.
/// A `level` is a machine's chapter.
class SpriteStorage : public MonoManager<SpriteStorage>, public SlotThemeArt {
public:
    using SpriteCallback = std::function<void(Sprite)>;

    struct PrizeText {
        std::string text;
        Sprite icon;
    };
    struct RankText {
        std::string text;
        Color color;
    };

    static bool IsCached(int level);
    /// Only fills the cache, with progress in the lobby and the machine selection.
    void DownloadLevel(int level);
    Routine DownloadBundle(int level);
    /// Loads the machine's art. When that fails the player is told, and `slotsAtlas` is empty.
    Routine CoroutineDownloadLevel(int level);
    void ResetSlotStorage();

    /// Downloads anew on every call. The sprite is empty on any failure. Guard the callback.
    void GetSprite(const std::string& url, SpriteCallback callback);
    Routine GetSpriteRoutine(std::string url, SpriteCallback callback);

    /// The icon of a code such as "cur3" or "cur10_VIP"; a coin for an unknown one. An index that is out of range gives
    /// the first icon of its table.
    Sprite GetCurrencySprite(const std::string& type, int extraIndex = -1) const;
    /// One headline for a whole prize table.
    PrizeText GetPrizeText(const std::vector<PrizeDataModel>& prizes) const;
    /// "1st", in gold.
    static RankText GetRankString(int rank);

    const Sprite coinIcon = Field("coinIcon");
    const Sprite tokenIcon = Field("tokenIcon");
    /// Cash, entries, coins, diamonds, tournament points.
    const std::vector<Sprite> m_prizeIcons = Field("m_prizeIcons");
    const std::vector<Sprite> m_prizeVIPIcons = Field("m_prizeVIPIcons");
    const std::vector<Sprite> m_prizeBoosterIcons = Field("m_prizeBoosterIcons");
    const std::vector<Sprite> m_prizeBriefcaseIcons = Field("m_prizeBriefcaseIcons");
    /// The Showtime card, then the golden ticket.
    const std::vector<Sprite> m_prizeBingoTicketIcon = Field("m_prizeBingoTicketIcon");
    const Sprite m_prizeCashIcon = Field("m_prizeCashIcon");
    const Sprite m_prizeFreeSpinIcon = Field("m_prizeFreeSpinIcon");
    const Sprite m_prizeFurnitureIcon = Field("m_prizeFurnitureIcon");
    const Sprite m_prizeCollectibleIcon = Field("m_prizeCollectibleIcon");
    const Sprite m_prizeGiftIcon = Field("m_prizeGiftIcon");
    const Sprite m_prizeXPIcon = Field("m_prizeXPIcon");
    /// Square lobby tiles without name or frame, by `Theme::Value`.
    const std::vector<Sprite> m_themeIcons = Field("m_themeIcons");
    const std::vector<Sprite> m_themeIconsSmall = Field("m_themeIconsSmall");

    /// The first is the near-win effect, which fills a reel.
    const std::vector<Template> m_wheelPuroAnim = Field("m_wheelPuroAnim");
    /// These leave their middle free for the prize's text.
    const Sprite m_megaJackpotSprite = Field("m_megaJackpotSprite");
    const Sprite m_majorJackpotSprite = Field("m_majorJackpotSprite");
    const Sprite m_minorJackpotSprite = Field("m_minorJackpotSprite");
    const Sprite m_megaVIPSprite = Field("m_megaVIPSprite");
    const Sprite m_majorVIPSprite = Field("m_majorVIPSprite");
    const Sprite m_minorVIPSprite = Field("m_minorVIPSprite");
    const Sprite m_goldenTicketSprite = Field("m_goldenTicketSprite");
    /// The same when they win. Each fills a cell, and has the label `amount`.
    const Template m_progressiveSymbolMega = Field("m_progressiveSymbolMega");
    const Template m_progressiveSymbolMajor = Field("m_progressiveSymbolMajor");
    const Template m_progressiveSymbolMinor = Field("m_progressiveSymbolMinor");
    const Template m_vipSymbolMega = Field("m_vipSymbolMega");
    const Template m_vipSymbolMajor = Field("m_vipSymbolMajor");
    const Template m_vipSymbolMinor = Field("m_vipSymbolMinor");
    const Template m_goldenTicketSymbol = Field("m_goldenTicketSymbol");
};
