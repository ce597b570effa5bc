#include "core/CommandLine.h"
#include "core/Files.h"
#include "core/Text.h"
#include "engine/world/Application.h"
#include "tools/bake/Easel.h"
#include "tools/bake/Oven.h"

#include <fmt/format.h>

namespace {

/// A recipe such as "icons/coin" stands for that picture's own.
Json Resolve(const Json& recipe, const std::filesystem::path& source) {
    const auto path = Text::Split(recipe.is_string() ? recipe.get<std::string>() : "", "/");
    if (path.size() != 2) return recipe;
    return Json::parse(Files::Read(source / "assets/pictures" / (path[0] + ".json")).value_or("")).at(path[1]);
}

/// The member "coin" of icons.json becomes the picture "icons/coin".
void BakePictures(const std::string& group, const Json& recipes, const std::filesystem::path& source) {
    Easel easel(source);
    for (const auto& [name, entry] : recipes.items()) {
        const Json recipe = Resolve(entry, source);
        BakeIfChanged(Application::AssetDirectory() / "pictures" / group / (name + ".webp"), easel.Ingredients(recipe),
                      [&] { return easel.Paint(recipe); });
    }
}

const std::map<std::string, decltype(&BakePictures)> bakers{
    {"pictures", BakePictures},
};

} // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine(argc, argv, "brivana-bake KIND RECIPE_FILE [--source DIR]", {"source"});
    const auto& words = commandLine.Words();
    if (words.size() != 2 || !bakers.contains(words[0])) commandLine.Refuse("Name a kind of recipe and a file.");

    try {
        const std::filesystem::path file = words[1];
        bakers.at(words[0])(file.stem(), Json::parse(Files::Read(file).value_or("")),
                            commandLine.Option("source").value_or("."));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", words[1], error.what());
        return EXIT_FAILURE;
    }
}
