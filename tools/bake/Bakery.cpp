#include "tools/bake/Bakery.h"

#include "core/Files.h"
#include "core/Text.h"
#include "engine/world/Application.h"
#include "platform/Zip.h"
#include "tools/bake/MachineRecipe.h"
#include "tools/bake/Oven.h"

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

Json Bakery::Resolve(const Json& recipe) const {
    const auto path = Text::Split(recipe.is_string() ? recipe.get<std::string>() : "", "/");
    if (path.size() != 2) return recipe;
    return Json::parse(Files::Read(m_source / "assets/pictures" / (path[0] + ".json")).value_or("")).at(path[1]);
}

std::string Bakery::Ingredients(const std::string& path, const Json& recipe) const {
    if (path.ends_with(".webp")) return m_easel.Ingredients(recipe);
    return path.ends_with(".wav") ? m_studio.Ingredients(recipe) : JsonText(recipe);
}

std::string Bakery::Entry(const std::string& path, const Json& recipe) {
    if (path.ends_with(".webp")) return ReuseOrBake(Ingredients(path, recipe), [&] { return m_easel.Paint(recipe); });
    return path.ends_with(".wav") ? Studio::Record(recipe) : JsonText(recipe);
}
