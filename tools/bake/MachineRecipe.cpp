/*
 * Expands one short machine description into a JSON object that maps paths to ordinary picture,
 * sound and data recipes. Nothing is painted here. Bundle adds the scenery, music and palette to
 * the entries of Atlas, which in turn starts from Symbols, and Tiles stands apart. Required
 * members are read with at(), which throws when one is missing; "collect" and "tallWild" are
 * optional.
 */
#include "tools/bake/MachineRecipe.h"

#include <fmt/format.h>

namespace {

constexpr int cell = 256;

constexpr const char* pictureSymbols[] = {"diamond", "seven", "star", "lemon", "apple"};

struct Card {
    const char* symbol;
    const char* letter;
    const char* tint;
};
constexpr Card cards[] = {
    {"a", "A", "#ff4d5e"}, {"k", "K", "#ffb020"},    {"q", "Q", "#d673ff"},
    {"j", "J", "#3fb8ff"}, {"ten", "10", "#4fe06a"},
};

} // namespace

MachineRecipe::MachineRecipe(Json machine) : m_machine(std::move(machine)) {}

std::string MachineRecipe::BundleName() const {
    return "level" + JsonText(m_machine.at("chapter"));
}

// Name, size and palette are set last, so they win over properties of the same name.
Json MachineRecipe::Drawing(const std::string& name, int width, int height, Json properties) const {
    properties["drawing"] = name;
    properties["size"] = {width, height};
    properties["colors"] = m_machine.at("palette");
    return properties;
}

// The three forms share one tune and take the chapter as their seed, whatever seed the tune itself
// gives. The loop and its hurried form therefore play the same melody.
Json MachineRecipe::Music(const std::string& form) const {
    Json tune = m_machine.at("tune");
    tune["seed"] = m_machine.at("chapter");
    tune["form"] = form;
    return {{"tune", tune}, {"peak", 0.7}};
}

Json MachineRecipe::Symbols() const {
    const auto special = [this](const char* kind, const Json& glyph, int height = cell) {
        return Drawing("SpecialSymbol", cell, height, {{"kind", kind}, {"glyph", glyph}});
    };
    Json symbols;
    // The glyphs are matched by position, so the machine needs at least five "symbols". The first,
    // the diamond, is the one with a frame.
    for (size_t rank = 0; rank < std::size(pictureSymbols); ++rank)
        symbols[pictureSymbols[rank]] =
            Drawing("PictureSymbol", cell, cell, {{"glyph", m_machine.at("symbols").at(rank)}, {"framed", rank == 0}});
    for (const auto& [symbol, letter, tint] : cards)
        symbols[symbol] =
            Drawing("CardSymbol", cell, cell, {{"letter", letter}, {"tint", tint}, {"glyph", m_machine.at("trim")}});
    // A tall wild covers three cells: 256 x 768 instead of 256 x 256.
    symbols["wild"] = special("wild", m_machine.at("wild"), m_machine.value("tallWild", false) ? 3 * cell : cell);
    symbols["bonus"] = special("bonus", m_machine.at("bonus"));
    symbols["scatter"] = special("scatter", m_machine.at("scatter"));
    // A plain glyph to begin with. The line for "collect" replaces it together with the card "k",
    // so it has to come after the loop over the cards.
    symbols["cumulative"] = m_machine.at("trim");
    // A collecting machine counts its K symbols.
    if (m_machine.contains("collect")) symbols["k"] = symbols["cumulative"] = special("collect", m_machine["collect"]);
    // Built without Drawing, so these get no "colors" and look alike on different machines.
    for (const char* jackpot : {"mega", "major", "minor"})
        symbols[jackpot] = {{"drawing", "JackpotSymbol"}, {"size", {cell, cell}}, {"rank", jackpot}, {"glyph", "👑"}};
    return symbols;
}

Json MachineRecipe::Atlas() const {
    Json atlas = Symbols();
    const Json& accent = m_machine.at("palette").at("accent");
    // The spellings of these keys end up in the bundle's paths, so changing one renames a picture.
    atlas["mascot"] = atlas["cummulativeHead"] = m_machine.at("wild");
    atlas["cummulativeIcon"] = m_machine.value("collect", m_machine.at("trim"));
    atlas["cummulativeGoal"] = "💰";
    atlas["background_ipad-b"] = {{"drawing", "Light"}, {"size", {96, 96}}, {"tint", accent}};
    atlas["background_ipad-f"] = Drawing("ReelPanel", 400, 240, {{"glyph", m_machine.at("trim")}});
    atlas["freespin_border"] = {{"drawing", "BulbBorder"}, {"size", {800, 480}}};
    atlas["line_button"] = atlas["progressiveBG"] = Drawing("MachinePlaque", 96, 64);
    atlas["minigame_title"] = Drawing("PickTitle", 720, 160, {{"glyph", m_machine.at("wild")}});
    atlas["minigame_symbol"] = m_machine.at("bonus");
    return atlas;
}

Json MachineRecipe::Bundle() const {
    const std::string name = BundleName();
    // For chapter 9 this is "Level9/level9", and the symbol "wild" ends up at
    // ".../Remake/Level9/level9_atlas.spriteatlas/level9_wild.webp".
    const std::string inFolder = fmt::format("Level{}/{}", JsonText(m_machine.at("chapter")), name);
    Json bundle{
        {name + ".webp", Drawing("Scenery", 1600, 900, {{"scene", m_machine.at("scene")}})},
        {name + "_bgm.wav", Music("loop")},
        {name + "_bgm_auto.wav", Music("hurried")},
        {name + "_intro.wav", Music("fanfare")},
        {"Assets/_Casino/Prefabs/SlotsTheme/" + inFolder + "_palette.json", m_machine.at("palette")},
    };
    // Kept in a variable because items() merely refers to the object it walks over.
    const Json atlas = Atlas();
    for (const auto& [suffix, recipe] : atlas.items())
        bundle[fmt::format("Assets/_Casino/Art/Sprites/Theme/Remake/{}_atlas.spriteatlas/{}_{}.webp", inFolder, name,
                           suffix)] = recipe;
    return bundle;
}

// One drawing at two sizes: for chapter 9, "level9" at 480 pixels and "level9_small" at 180.
Json MachineRecipe::Tiles() const {
    const auto tile = [this](int side) {
        return Drawing("MachineTile", side, side, {{"glyphs", m_machine.at("tile")}, {"scene", m_machine.at("scene")}});
    };
    return {{BundleName(), tile(480)}, {BundleName() + "_small", tile(180)}};
}
