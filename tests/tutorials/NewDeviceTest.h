#pragma once

#include "core/Json.h"
#include "platform/Preferences.h"
#include "tests/support/AppTest.h"
#include "tutorials/Tutorials.h"

/// The app, not yet launched, on a device that has seen every tutorial but those that a test is about.
class NewDeviceTest : public AppTest {
protected:
    explicit NewDeviceTest(Pilot::Options options = {.player = "new"}) : AppTest(std::move(options)) {}

    /// Every done flag but those that begin with one of these, which are cleared.
    static void MarkDoneBut(std::initializer_list<std::string_view> shown) {
        Tutorials::MarkAllDone();
        for (const auto& [key, value] : Preferences::All())
            if (std::ranges::any_of(shown, [&](std::string_view prefix) { return key.starts_with(prefix); }))
                Preferences::DeleteKey(key);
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
