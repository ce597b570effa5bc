/*
 * Bakes the app's pictures, sounds, zipped bundles and furniture icons from JSON recipes. Each
 * output goes to BakeIfChanged with a text of its ingredients and a function that makes it, so the
 * costly work is left to that call. Machine and Furniture each turn one recipe into both loose
 * pictures and a bundle.
 */
#include "tools/bake/Bakery.h"

#include "core/Files.h"
#include "core/Text.h"
#include "engine/world/Application.h"
#include "platform/Zip.h"
#include "tools/bake/MachineRecipe.h"
#include "tools/bake/Oven.h"

#include <fmt/format.h>

void Bakery::Pictures(const std::string& name, const Json& recipes) {
    for (const auto& [picture, entry] : recipes.items()) {
        const Json recipe = Resolve(entry);
        BakeIfChanged(Application::AssetDirectory() / "pictures" / name / (picture + ".webp"),
                      m_easel.Ingredients(recipe), [&] { return m_easel.Paint(recipe); });
    }
}

void Bakery::Sounds(const std::string& /*name*/, const Json& recipes) {
    for (const auto& [clip, recipe] : recipes.items())
        BakeIfChanged(Application::AssetDirectory() / "sounds" / (clip + ".wav"), m_studio.Ingredients(recipe),
                      [&] { return Studio::Record(recipe); });
}

void Bakery::Bundle(const std::string& name, const Json& recipes) {
    std::string ingredients;
    // The path is joined in as well, so renaming an entry changes the ingredients even if its
    // recipe stays the same.
    for (const auto& [path, recipe] : recipes.items())
        ingredients += path + Ingredients(path, recipe);
    BakeIfChanged(Application::AssetDirectory() / "bundles" / name, ingredients, [&] {
        Zip::Entries entries;
        for (const auto& [path, recipe] : recipes.items())
            entries[path] = Entry(path, recipe);
        return Zip::Write(entries);
    });
}

void Bakery::Machine(const std::string& /*name*/, const Json& recipe) {
    const MachineRecipe machine(recipe);
    Pictures("machines", machine.Tiles());
    Bundle(machine.BundleName(), machine.Bundle());
}

void Bakery::Furniture(const std::string& name, const Json& recipe) {
    const auto icons = Application::AssetDirectory() / "pictures/DesignHome/FurnitureIcons";
    const Json& swatches = recipe.at("swatches");
    Json bundle;
    for (const auto& [kind, drawing] : recipe.at("kinds").items()) {
        const bool isSwatch = std::find(swatches.begin(), swatches.end(), kind) != swatches.end();
        for (const auto& [style, look] : recipe.at("styles").items()) {
            const std::string file = fmt::format("{0}/{1}_{0}.webp", kind, style);
            // Kind Sofa in style Modern gives Sofa/Modern_Sofa.webp. The piece starts as a copy of
            // the kind's drawing and the style's look is laid over it, so the style wins where
            // both hold a key. The reference points into bundle, so the update reaches the bundle
            // too.
            Json& piece = bundle["Assets/_Casino/Art/Sprites/DesignHome/Furnitures/" + file] = drawing;
            piece.update(look);
            // The added word changes the ingredients when a kind joins or leaves the swatches,
            // which the piece's own recipe does not show.
            BakeIfChanged(icons / file, Ingredients(file, piece) + (isSwatch ? "swatch" : ""),
                          [&] { return Easel::Icon(Entry(file, piece), isSwatch); });
        }
    }
    Bundle(name, bundle);
}

// Follows only a string of two parts: trees/oak means the entry oak of trees.json. Anything else
// comes back as it is. A missing file is read as empty text, which fails to parse, so the error
// surfaces here.
Json Bakery::Resolve(const Json& recipe) const {
    const auto path = Text::Split(recipe.is_string() ? recipe.get<std::string>() : "", "/");
    if (path.size() != 2) return recipe;
    return Json::parse(Files::Read(m_source / "assets/pictures" / (path[0] + ".json")).value_or("")).at(path[1]);
}

std::string Bakery::Ingredients(const std::string& path, const Json& recipe) const {
    if (path.ends_with(".webp")) return m_easel.Ingredients(recipe);
    return path.ends_with(".wav") ? m_studio.Ingredients(recipe) : JsonText(recipe);
}

// Furniture needs each picture twice, for the icon and for the bundle. Both paths end in .webp and
// give equal ingredients, so both calls hand ReuseOrBake the same key.
std::string Bakery::Entry(const std::string& path, const Json& recipe) {
    if (path.ends_with(".webp")) return ReuseOrBake(Ingredients(path, recipe), [&] { return m_easel.Paint(recipe); });
    return path.ends_with(".wav") ? Studio::Record(recipe) : JsonText(recipe);
}
