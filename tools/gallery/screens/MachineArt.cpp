/*
 * Lays out the symbol, reel and window effects of a machine on one sheet, so that its art can be
 * seen without playing for it. ShowEffects downloads the chapter of a theme into SpriteStorage,
 * then instantiates the stored templates into holders named in sheetSource. The screens differ
 * only in the theme they pass.
 */
#include "engine/Widgets.h"
#include "shell/assets/SpriteStorage.h"
#include "slots/engine/Theme.h"
#include "tools/gallery/Gallery.h"

namespace {

/// Holders the size of a cell, of a reel and of all the reels, on a machine's backdrop.
constexpr auto sheetSource = R"(Overlay {
    property alias backdrop: backdrop.source
    property alias cells: cells
    property alias reels: reels
    property alias window: window
    property alias strip: strip
    sortingOrder: Layers.prompt
    Picture { id: backdrop; anchors.fill: parent; mode: Picture.Cover }
    Row { id: cells; x: 60; y: 80; spacing: 40; Repeater { model: 8; Item { width: 250; height: 245 } } }
    Row { id: reels; x: 350; y: 560; spacing: 40; Repeater { model: 2; Item { width: 250; height: 735 } } }
    // A narrow screen shows the reels' window and the message strip smaller, rather than past its edge.
    Item {
        id: window; x: 940; y: 560; width: 1250; height: 735
        transformOrigin: Item.TopLeft; scale: Math.min(1, (parent.width - x - 40) / width)
    }
    Item { id: strip; x: 940; y: 400; width: 1250; height: 100; transformOrigin: Item.TopLeft; scale: window.scale }
})";

void ShowEffects(Pilot& pilot, Theme theme) {
    const auto art = SpriteStorage::Instance();
    const RoutineHandle load = art->StartRoutine(art->CoroutineDownloadLevel(theme.Chapter()));
    // The handle turns false when the routine has ended. The templates below are read from the
    // storage only after that, since the download is what brings this theme's art.
    pilot.Until("the art", [load] { return !load; });

    const Node sheet = Template::FromSource(sheetSource).With("backdrop", art->m_slotsfullBG).Instantiate({});
    const Template cells[] = {art->m_cellWildAnim,      art->m_cellBonusAnim,         art->m_cellScatterAnim,
                              art->m_stickyWild,        art->m_progressiveSymbolMega, art->m_vipSymbolMinor,
                              art->m_goldenTicketSymbol};
    // Seven templates go into holders 0 to 6 of the eight in the row, so the last stays empty. A
    // ninth template would need a larger Repeater model.
    for (int index = 0; const Template& effect : cells)
        effect.Instantiate(sheet.Get<Node>("cells").Child(index++));
    // The theme must have at least one of these, as front has no answer for an empty list.
    art->m_wheelPuroAnim.front().Instantiate(sheet.Get<Node>("reels").Child(0));
    const Node shower = art->m_wheelScatterAnim.Instantiate(sheet.Get<Node>("reels").Child(1));
    // The shower's particle systems are started one by one here, as no reel is spinning to do it.
    for (const Node& particles : shower.Get<std::vector<Node>>("m_particleSystem"))
        ParticleSystem(particles).Play();
    // The holder shrinks on a narrow screen: at a width of 1920 its scale is (1920 - 940 - 40) /
    // 1250, about 0.75, and from 2230 on it is 1.
    art->m_wildConverterEffects.Instantiate(sheet.Get<Node>("window"));
    art->m_slotsMessageBox.Instantiate(sheet.Get<Node>("strip"));
}

} // namespace

GALLERY_SCREEN(SpriteStorage_StickyWild) {
    ShowEffects(pilot, Theme::SushiRoll);
}

GALLERY_SCREEN(SpriteStorage_ExpandedWild) {
    ShowEffects(pilot, Theme::WitchForest);
}

GALLERY_SCREEN(SpriteStorage_WildConverter) {
    ShowEffects(pilot, Theme::JewelRush);
}
