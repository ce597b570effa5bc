// The banners of the older home screen and of the older backend's welcome screens.

#include "sandbox/Area.h"

namespace sandbox {
namespace {

// Stays an aggregate so that the rows of `heroes` can name their members. Designated initialisers
// have to follow the order of declaration, so moving a member here means reordering the rows as
// well.
struct Hero {
    const char* picture;
    const char* redirection;
    const char* arg1 = "";
    bool isCash = false;
    /// Days from now; none for no bound.
    std::optional<int> startDay;
    std::optional<int> endDay;
};

const Hero heroes[] = {
    {.picture = "hero/jackpot_nights", .redirection = "openslots"},
    {.picture = "hero/cash_drop", .redirection = "opencashprizes", .isCash = true, .startDay = -1, .endDay = 3},
    {.picture = "hero/tournament_week", .redirection = "opentournaments", .startDay = -2, .endDay = 5},
    {.picture = "hero/save_progress", .redirection = "googlelogin"},
    {.picture = "hero/gem_sale", .redirection = "openshop", .endDay = 2},
    // Over, and yet to come: neither is shown.
    {.picture = "hero/summer_spins", .redirection = "openslots", .startDay = -9, .endDay = -2},
    {.picture = "hero/winter_spins", .redirection = "openslots", .startDay = 30},
};

/// Unix milliseconds as text; empty for no bound.
std::string DayText(const World& world, std::optional<int> day) {
    // Counted from this very moment, not from midnight, so the text differs from one request to
    // the next. A day of -1 gives the time 24 hours ago.
    return day ? std::to_string(world.Now().AddDays(*day).ToUnixMilliseconds()) : "";
}

Json HeroBanners(Request& request) {
    Json items = Json::array();
    // All rows go out, those outside their dates too. Nothing here filters by date, so hiding them
    // is up to the reader of `startDate` and `endDate`.
    for (const Hero& hero : heroes)
        items.push_back({{"startDate", DayText(request.world, hero.startDay)},
                         {"endDate", DayText(request.world, hero.endDay)},
                         {"url", std::string(hero.picture) + ".png"},
                         {"redirection", hero.redirection},
                         {"arg1", hero.arg1},
                         {"isCash", hero.isCash}});
    return {{"items", items}};
}

// `countdown` is kept as a bool but goes out as the text "1" or "0", unlike `isCash` of a hero,
// which goes out as a JSON boolean.
struct Welcome {
    int priority;
    const char* name;
    const char* picture;
    const char* redirection;
    bool countdown = false;
};

// Priorities may repeat, as the two rows with 0 show. The order of the rows still matters, because
// it becomes the "Placement" of each banner.
const Welcome welcomes[] = {
    {0, "starter_pack", "hero/gem_sale", "openshop", true},
    {0, "vip_trial", "hero/jackpot_nights", "openvip"},
    {1, "daily_tournament", "hero/tournament_week", "opentournaments", true},
    {2, "sign_in_bonus", "hero/save_progress", "googlelogin"},
};

constexpr int finalSession = 3;

// The text carries no time zone or offset, unlike the millisecond times of the hero banners.
std::string LegacyDate(DateTime date) {
    return date.ToString("yyyy-MM-dd HH:mm:ss");
}

Json WelcomeBanners(Request& request) {
    Json items = Json::array();
    // `items.size()` is read before the new banner is appended, so "Placement" counts from 0 to 3.
    // The dates are whole days: at any hour of the 10th, a banner starts on the 10th at 00:00:00
    // and ends on the 12th at 00:00:00, which covers today and tomorrow.
    for (const Welcome& welcome : welcomes)
        items.push_back({{"priority", welcome.priority},
                         {"shop_level", 1},
                         {"Placement", items.size()},
                         {"tags", request.Value("MTag")},
                         {"url", request.world.PublicUrl(std::string(welcome.picture) + ".png")},
                         {"redirection", welcome.redirection},
                         {"countdownIsOn", welcome.countdown ? "1" : "0"},
                         {"banner_name", welcome.name},
                         {"start_date", LegacyDate(request.world.Now().Date())},
                         {"end_date", LegacyDate(request.world.Now().Date().AddDays(2))}});
    return {{"items", items}};
}

// `answer` is a plain function pointer, so a lambda passed here must capture nothing. The handler
// copies the pointer and can therefore outlive this call.
void Route(Registry& area, const std::string& path, Json (*answer)(Request&)) {
    area.Public("GET", "corvane_casino/" + path, [answer](Request& request) { return HttpReply::Of(answer(request)); });
}

} // namespace

SANDBOX_AREA(LegacyBanners) {
    area.Get("settings?category=hero", HeroBanners);
    Route(area, "banner/get_WSbanners", WelcomeBanners);
    // The app gets a list even for a single value: `{"items": [{"session": 3}]}`. The reset timer
    // below has the same form.
    Route(area, "banner/get_lastSession_new",
          [](Request&) -> Json { return {{"items", Json::array({{{"session", finalSession}}})}}; });
    Route(area, "setting/fetch_reset_timer",
          [](Request&) -> Json { return {{"items", Json::array({{{"minutes", 60}}})}}; });
}

} // namespace sandbox
