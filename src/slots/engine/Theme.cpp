/*
 * Maps between a machine's number, its code name and its display name. A theme holds nothing but
 * its number, which is an index into one table of names. The lookups turn text, a number or a
 * chapter into a theme by way of that table and fall back to `None`, and the name getters go the
 * other way. The constants and the table must stay in step: the row at position 12 has to describe
 * the constant built with 12.
 */
#include "slots/engine/Theme.h"

#include "core/Text.h"

// Holds the default of -1, which is no row of the table, so whatever indexes by value has to rule
// it out first.
constinit const Theme Theme::None;
// Values run from 0 without gaps, in the order of the table's rows. `constinit` has them set
// before any dynamic initialisation, so globals in other sources can read them at start-up.
constinit const Theme Theme::WitchForest{0};
constinit const Theme Theme::WildWest{1};
constinit const Theme Theme::BeachParty{2};
constinit const Theme Theme::TreasuresEgypt{3};
constinit const Theme Theme::KnightSaga{4};
constinit const Theme Theme::PirateQuest{5};
constinit const Theme Theme::JewelRush{6};
constinit const Theme Theme::PocketHeroes{7};
constinit const Theme Theme::SushiRoll{8};
constinit const Theme Theme::SugarLand{9};
constinit const Theme Theme::Fairy{10};
constinit const Theme Theme::Viking{11};
constinit const Theme Theme::Clash{12};
constinit const Theme Theme::Detective{13};
constinit const Theme Theme::Ocean{14};
constinit const Theme Theme::Wolf{15};
constinit const Theme Theme::Easter{16};
constinit const Theme Theme::CincoMayo{17};
constinit const Theme Theme::Golf{18};
constinit const Theme Theme::Halloween{19};
constinit const Theme Theme::Football{20};
constinit const Theme Theme::Thanksgiving{21};
constinit const Theme Theme::Winter{22};
constinit const Theme Theme::Spring{23};
constinit const Theme Theme::Summer{24};
constinit const Theme Theme::Fall{25};
constinit const Theme Theme::Camping{26};
constinit const Theme Theme::Dinosaur{27};
constinit const Theme Theme::HaytownAcres{28};
constinit const Theme Theme::NeonCity{29};
constinit const Theme Theme::Zeus{30};

namespace {

struct Names {
    const char* code;
    const char* shown;
};

/// By value.
constexpr Names names[] = {
    {"WitchForest", "Witch Forest"},
    {"WildWest", "Wild West"},
    {"BeachParty", "Beach Party"},
    {"TreasuresEgypt", "Treasures of Egypt"},
    {"KnightSaga", "Knight Saga"},
    {"PirateQuest", "Pirate Quest"},
    {"JewelRush", "Jewel Rush"},
    {"PocketHeroes", "PocketHeroes"},
    {"SushiRoll", "Sushi Roll"},
    {"SugarLand", "Sugar Land"},
    {"Fairy", "Fairy Magic"},
    {"Viking", "Viking War"},
    {"Clash", "Royal Clash"},
    {"Detective", "Inspector Wild"},
    {"Ocean", "Ocean Fun"},
    {"Wolf", "Red Hood"},
    {"Easter", "Bunny Tales"},
    {"CincoMayo", "Viva la Puebla"},
    {"Golf", "Golf Fever"},
    {"Halloween", "Fright Night"},
    {"Football", "Kickoff Stars"},
    {"Thanksgiving", "Harvest Country"},
    {"Winter", "Icy Slopes"},
    {"Spring", "Spring Carnival"},
    {"Summer", "Summer Chills"},
    {"Fall", "Winds of Autumn"},
    {"Camping", "The Great Outdoors"},
    {"Dinosaur", "Dino Rage"},
    {"HaytownAcres", "Haytown Acres"},
    {"NeonCity", "Neon City"},
    {"Zeus", "Epoch Zeus"},
};

} // namespace

std::vector<Theme> Theme::List() {
    std::vector<Theme> themes;
    themes.reserve(static_cast<size_t>(Count()));
    for (int value = 0; value < Count(); ++value)
        themes.push_back(Theme(value));
    return themes;
}

// The table's length is the only count, so a new row widens the range that the lookups accept.
int Theme::Count() {
    return static_cast<int>(std::size(names));
}

// Rows are tried in order and either name will do: "clash" and "ROYAL CLASH" both give the theme
// with value 12.
Theme Theme::FromString(std::string_view text) {
    for (int value = 0; value < Count(); ++value) {
        const auto& [code, shown] = names[value];
        if (Text::EqualsIgnoringCase(code, text) || Text::EqualsIgnoringCase(shown, text)) return Theme(value);
    }
    return None;
}

Theme Theme::FromValue(int value) {
    return value >= 0 && value < Count() ? Theme(value) : None;
}

// Chapters start at 1, so chapter 9 is value 8, `SushiRoll`. Testing for a positive chapter first
// also keeps the subtraction from overflowing on the lowest int.
Theme Theme::FromChapter(int chapter) {
    return chapter > 0 ? FromValue(chapter - 1) : None;
}

// `None` is tested before the table is indexed, since -1 would read in front of it.
std::string Theme::Name() const {
    return *this == None ? "" : names[m_value].code;
}

std::string Theme::DisplayName() const {
    return *this == None ? "" : names[m_value].shown;
}
