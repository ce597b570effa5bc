/*
 * Picks the Bakery method for the kind named on the command line and hands it the recipe file's
 * stem and parsed JSON. An exception ends the run with a message and a failing exit code.
 */
#include "core/CommandLine.h"
#include "core/Files.h"
#include "tools/bake/Bakery.h"

#include <fmt/format.h>

namespace {

const std::map<std::string, decltype(&Bakery::Pictures)> bakers{
    {"pictures", &Bakery::Pictures}, {"sounds", &Bakery::Sounds},       {"bundles", &Bakery::Bundle},
    {"machines", &Bakery::Machine},  {"furniture", &Bakery::Furniture},
};

} // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine(argc, argv, "brivana-bake KIND RECIPE_FILE [--source DIR]", {"source"});
    const auto& words = commandLine.Words();
    if (words.size() != 2 || !bakers.contains(words[0])) commandLine.Refuse("Name a kind of recipe and a file.");

    try {
        // An unreadable file is parsed as empty text, which is not JSON and so throws.
        const std::filesystem::path file = words[1];
        Bakery bakery(commandLine.Option("source").value_or("."));
        (bakery.*bakers.at(words[0]))(file.stem(), Json::parse(Files::Read(file).value_or("")));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", words[1], error.what());
        return EXIT_FAILURE;
    }
}
