#pragma once

#include "core/Json.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"

/// The app, not yet launched, on a device that has seen every tutorial but those that a test is about.
class TutorialJourney : public AppTest {
public:
    static constexpr const char* doneFlags[] = {"mainlobby_tutorial",
                                                "slots_tutorial_p1",
                                                "slots_tutorial_p2",
                                                "bingo_tutorial_p1",
                                                "bingo_tutorial_p2",
                                                "tournament_tutorial_p1",
                                                "tournament_tutorial_p2",
                                                "sweepstakes_tutorial",
                                                "designhome_tutorial",
                                                "register_slots_tutorial",
                                                "register_tournament_tutorial",
                                                "register_bingo_tutorial",
                                                "register_bingotournaments_tutorial",
                                                "register_sweepstakes_tutorial"};

protected:
    explicit TutorialJourney(const char* player = "new") : AppTest({.player = player}) {}

    /// Every flag but those that begin with one of these, which are cleared.
    static void MarkDoneBut(std::initializer_list<std::string_view> shown) {
        for (const std::string_view flag : doneFlags) {
            if (std::ranges::any_of(shown, [&](std::string_view prefix) { return flag.starts_with(prefix); }))
                Preferences::DeleteKey(std::string(flag));
            else
                Preferences::SetInt(std::string(flag), 1);
        }
    }

    /// The parameters of each marketing event of that name, in order.
    std::vector<Json> Recorded(const std::string& name) const {
        constexpr std::string_view prefix = "marketing event ";
        std::vector<Json> found;
        for (const std::string& line : pilot.Events()) {
            if (!line.starts_with(prefix)) continue;
            const Json event = Json::parse(line.substr(prefix.size()), nullptr, false);
            if (event.is_object() && event.value("name", "") == name)
                found.push_back(event.value("parameters", Json()));
        }
        return found;
    }

    /// The steps of a tutorial's track events.
    std::vector<int> Steps(const std::string& name) const {
        std::vector<int> steps;
        for (const Json& parameters : Recorded(name)) {
            const Json& step = parameters.at("tutorialStep");
            steps.push_back(step.is_string() ? std::stoi(step.get<std::string>()) : step.get<int>());
        }
        return steps;
    }
};
