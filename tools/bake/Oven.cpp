/*
 * Skips work whose ingredients have not changed, by their SHA-256. BakeIfChanged keeps the hash in
 * a note beside the outputs, and ReuseOrBake names the kept file after it.
 */
#include "tools/bake/Oven.h"

#include "core/Encoding.h"
#include "core/Files.h"
#include "engine/world/Application.h"

#include <stdexcept>

void BakeIfChanged(const std::filesystem::path& output, const std::string& ingredients,
                   const std::function<std::string()>& bake) {
    const auto assets = Application::AssetDirectory();
    const auto note = assets / ".baked" / output.lexically_relative(assets).concat(".sha256");
    const std::string fingerprint = Encoding::ToHex(Encoding::Sha256(ingredients));
    // A missing note equals no fingerprint, so it leads to a bake.
    if (std::filesystem::exists(output) && Files::Read(note) == fingerprint) return;
    // The note comes second: if the output cannot be written, the old note stays and the next run
    // tries again.
    if (!Files::Replace(output, bake()) || !Files::Replace(note, fingerprint))
        throw std::runtime_error(output.string() + " cannot be written.");
}

std::string ReuseOrBake(const std::string& ingredients, const std::function<std::string()>& bake) {
    const auto kept = Application::AssetDirectory() / ".baked/pieces" / Encoding::ToHex(Encoding::Sha256(ingredients));
    if (auto bytes = Files::Read(kept)) return *bytes;
    const std::string bytes = bake();
    // Failing to keep it only costs time.
    std::ignore = Files::Replace(kept, bytes);
    return bytes;
}
