#include "core/Files.h"
#include "sandbox/Area.h"

namespace sandbox {
namespace {

/// Only what lies below `folder` is served, whatever the address says.
std::optional<std::string> ReadBelow(const std::filesystem::path& folder, const std::filesystem::path& name) {
    const bool escapes = name.is_absolute() || std::ranges::count(name, std::filesystem::path("..")) > 0;
    std::error_code ignored;
    if (escapes || !std::filesystem::is_regular_file(folder / name, ignored)) return std::nullopt;
    return Files::Read(folder / name);
}

HttpReply Served(std::optional<std::string> content, std::string contentType) {
    if (!content) throw Refusal("NoSuchKey", 404);
    return {200, std::move(contentType), std::move(*content)};
}

HttpReply Bundle(Request& request) {
    return Served(ReadBelow(request.world.AssetDirectory() / "bundles", request.Value("name")), "application/zip");
}

/// Every picture is baked as WebP, and is served under any extension: the app goes by the content.
HttpReply Picture(Request& request) {
    const auto name = std::filesystem::path(request.Value("path")).replace_extension(".webp");
    return Served(ReadBelow(request.world.AssetDirectory() / "pictures/public", name), "image/webp");
}

} // namespace

SANDBOX_AREA(Storage) {
    area.Public("GET", "vek-casino/{version}/{platform}/{name}", Bundle);
    area.Public("GET", "public/{path...}", Picture);
}

} // namespace sandbox
