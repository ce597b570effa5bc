/*
 * Puts two fixed avatars on sale in the purchaseGet part of the login reply.
 */
#include "sandbox/Area.h"

namespace sandbox {
namespace {

// The lower-case name ties the fields together: "Dragon" gives id "dragon", title "avatar_dragon"
// and a picture ending in "dragon.png".
Json Avatar(const std::string& name, const std::string& price, const std::string& currency) {
    const std::string key = Text::ToLower(name);
    return {{"id", key},          {"product_id", ""},         {"category", "avatar_cute"},
            {"subcategory", "1"}, {"title", "avatar_" + key}, {"description", name},
            {"price", price},     {"currency", currency},     {"content", "image/avatar/cute/" + key + ".png"}};
}

} // namespace

SANDBOX_AREA(Avatars) {
    area.Fill(Composite::Login, [](Player&, Json& data) {
        data["purchaseGet"]["avatars"] = {Avatar("Dragon", "250000.00", "chips"), Avatar("Unicorn", "0.99", "usd")};
    });
}

} // namespace sandbox
