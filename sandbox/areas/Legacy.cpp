// The older in-house backend: unsigned routes with form fields. It knows no users, so all its callers share one.

#include "core/Encoding.h"
#include "sandbox/Area.h"

namespace sandbox {
namespace {

// Stored in the world's state, not a player's, so a later save of a key replaces the value for
// everyone.
struct LegacySettings {
    static constexpr auto storedAs = "legacySettings";
    std::map<std::string, std::string> values;
    JSON_FIELDS(values)
};

// Wraps a function that returns JSON as a public handler. AnswerRoute runs such routes before it
// works out a caller, so the answers here draw on request.world instead.
void Route(Registry& area, const std::string& method, const std::string& path, Json (*answer)(Request&)) {
    area.Public(method, "corvane_casino/" + path,
                [answer](Request& request) { return HttpReply::Of(answer(request)); });
}

Json SettingsOfCategory(Request& request) {
    Json items = Json::array();
    // The size is read before each item is added: the first title gets id 1 and level 1, the third
    // id 3 and level 21. A category not named here gets an empty list.
    if (request.Value("category") == "ranking")
        for (const char* title : {"Newcomer", "Regular", "Shark", "High Roller", "Legend"})
            items.push_back(
                {{"rankingid", items.size() + 1}, {"rankinglevel", items.size() * 10 + 1}, {"rankingtitle", title}});
    if (request.Value("category") == "holdem-tables")
        items.push_back(
            {{"tableNumber", 1}, {"smallBlind", 50}, {"bigBlind", 100}, {"minBuyIn", 2000}, {"maxBuyIn", 20000}});
    return {{"items", items}};
}

Json SaveSettings(Request& request) {
    // The form body is given a "?" so that QueryOf can read it as a query. "+" becomes a space
    // before the unescaping; the other way round, a real plus sent as %2B would turn into a space
    // as well.
    for (const auto& [key, value] : QueryOf("?" + request.message->body))
        request.world.State<LegacySettings>().values[key] = Encoding::UnescapeUrl(Text::Replace(value, "+", " "));
    return Json::object();
}

Json LoadSetting(Request& request) {
    const auto& values = request.world.State<LegacySettings>().values;
    const auto setting = values.find(request.Value("setting_key"));
    // The inner braces form a key and value pair, so the result is an object such as {"sound":
    // "1"}. A key that was never saved gives an empty object, not an error.
    return setting == values.end() ? Json::object() : Json{{setting->first, setting->second}};
}

// The LL suffix makes the product 64-bit. Level 10 gives 12,345,000.
int64_t FortuneOf(const Regular& regular) {
    return regular.level * 1'234'500LL;
}

Json TopPlayers(Request& request) {
    auto regulars = Regulars(request.world);
    // Stable, so regulars of equal level keep the order in which Regulars lists them.
    std::ranges::stable_sort(regulars, std::greater(), &Regular::level);
    Json items = Json::array();
    // At most 20 rows. Under a key other than "coins" the score is an eighth, in whole numbers:
    // 1,543,125 instead of 12,345,000 for level 10.
    for (const Regular& regular : regulars | std::views::take(20))
        items.push_back({{"avatar", regular.photo},
                         {"name", regular.name},
                         {"score", FortuneOf(regular) / (request.Value("key") == "coins" ? 1 : 8)}});
    return {{"items", items}};
}

// Here the coins are sent as a string, while TopPlayers sends its scores as numbers.
Json PlayerOfId(Request& request) {
    for (const Regular& regular : Regulars(request.world))
        if (regular.id == request.Value("id")) return {{"coins", std::to_string(FortuneOf(regular))}};
    return {{"error", "No such user."}};
}

Json AnyAvatar(Request& request) {
    const auto regulars = Regulars(request.world);
    // The remainder keeps the index within the list, which must not be empty. With 7 regulars,
    // second 30 picks index 2.
    const Regular& regular = regulars[request.world.Now().Second() % regulars.size()];
    // Removes the server's own address from the photo, leaving the rest of the path.
    return {{"name", regular.name}, {"url", Text::Replace(regular.photo, request.world.PublicUrl(""), "")}};
}

/// Says what arrived, so that a client can be checked byte for byte.
Json Echo(Request& request) {
    const HttpMessage& message = *request.message;
    return {{"request", message.method + " " + message.target},
            {"body", message.body},
            {"contentType", message.Header("Content-Type")},
            {"timestamp", message.Header("X-Tarvel-Timestamp")},
            {"token", message.Header("X-Tarvel-Token")}};
}

} // namespace

// Route takes one method at a time, so echo is added twice to answer both GET and POST.
SANDBOX_AREA(Legacy) {
    Route(area, "GET", "setting/fetch_by_category", SettingsOfCategory);
    Route(area, "GET", "usersettings/fetch", LoadSetting);
    Route(area, "POST", "user_setting/edit", SaveSettings);
    Route(area, "GET", "leaderboard/top_usersetting", TopPlayers);
    Route(area, "GET", "user/fetch_by_facebook", PlayerOfId);
    Route(area, "GET", "usersettings/fetch_Aimg", AnyAvatar);
    Route(area, "GET", "echo/{action}", Echo);
    Route(area, "POST", "echo/{action}", Echo);
}

} // namespace sandbox
