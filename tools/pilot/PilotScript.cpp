/*
 * Carries out one line of a pilot script. Run splits the line at its first blank into a command
 * word and an argument, then looks the word up in a table of plain functions that act on the
 * Pilot. Small helpers take numbers and targets out of the argument and hand bad input to
 * Pilot::Fail. Queries answer on standard output, while "freeze" only leaves a hook in Files that
 * acts during a later write.
 */
#include "core/Files.h"
#include "core/Text.h"
#include "platform/Preferences.h"
#include "tools/pilot/Pilot.h"

#include <fstream>
#include <thread>

#include <fmt/format.h>

namespace {

using Command = void (*)(Pilot&, const std::string& argument);

// Each entry takes exactly one line of output: a line break inside it is printed as a backslash
// and an n, which "type" turns back into a break.
void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        fmt::print("{}\n", Text::Replace(line, "\n", "\\n"));
    // Output to a pipe is buffered, so without the flush a program that waits for the answer could
    // wait forever.
    std::fflush(stdout);
}

template <class Number>
Number NumberIn(Pilot& pilot, const std::string& text) {
    const auto number = Text::Parse<Number>(text);
    // Fail must not return, as by throwing, because the next line reads the optional unchecked.
    if (!number) pilot.Fail("\"" + text + "\" is not a number.");
    return *number;
}

/// "hold 2 SPIN", "late 0.2 SPIN"
template <void (Pilot::*press)(const std::string&, double)>
void PressFor(Pilot& pilot, const std::string& argument) {
    // For "2 SPIN" the blank is at 1, giving the number "2" and the target "SPIN". Without a
    // blank, the minimum turns npos into the length, so the target is empty and substr does not
    // throw.
    const size_t blank = std::min(argument.find(' '), argument.size());
    (pilot.*press)(Text::Trim(argument.substr(blank)), NumberIn<double>(pilot, argument.substr(0, blank)));
}

/// "swipe -400 0 CarouselItem"
void Swipe(Pilot& pilot, const std::string& argument) {
    const std::vector<std::string> words = Text::Split(argument, " ");
    if (words.size() < 3) pilot.Fail("A swipe takes a distance across, one down, and a target.");
    // The target is cut from the argument, not taken from words[2], so it may contain blanks. For
    // "-400 0 CarouselItem" it starts at 4 + 1 + 2 = 7.
    const size_t targetStart = words[0].size() + words[1].size() + 2;
    pilot.Swipe(Text::Trim(argument.substr(targetStart)),
                {NumberIn<float>(pilot, words[0]), NumberIn<float>(pilot, words[1])});
}

void Focus(Pilot& pilot, const std::string& state) {
    // Checked first, since the comparison below would take a misspelt "on" for "off".
    if (state != "on" && state != "off") pilot.Fail("The focus is on or off.");
    pilot.SetFocus(state == "on");
}

void PrintPreferences(Pilot&, const std::string&) {
    for (const auto& [key, value] : Preferences::All())
        Print({fmt::format("{} {}", key, value)});
}

/// The next write of that file in the data folder stops halfway, and leaves a file beside it until someone removes
/// that, so that a journey can kill the app in the middle of the write.
void Freeze(Pilot&, const std::string& name) {
    // The name is captured by value because the hook outlives this call. Writes of other files
    // return early and leave the hook armed.
    Files::onHalfWritten = [name](const std::filesystem::path& path) {
        if (path.filename() != name) return;
        // Disarmed before the wait, so one freeze holds one write.
        Files::onHalfWritten = nullptr;
        const std::filesystem::path mark = path.string() + ".frozen";
        // The temporary stream closes at the end of this statement, so the mark is on disk before
        // the loop first looks for it.
        std::ofstream(mark).put('\n');
        // Blocks the writing thread until the mark is gone. With an error code, exists returns
        // false on failure instead of throwing, which also ends the wait.
        for (std::error_code error; std::filesystem::exists(mark, error);)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
}

const std::map<std::string, Command> commands{
    {"tap", [](Pilot& pilot, const std::string& target) { pilot.Tap(target); }},
    {"hold", PressFor<&Pilot::Hold>},
    {"late", PressFor<&Pilot::TapLate>},
    {"swipe", Swipe},
    {"reveal", [](Pilot& pilot, const std::string& target) { pilot.Reveal(target); }},
    {"type", [](Pilot& pilot, const std::string& text) { pilot.Type(Text::Replace(text, "\\n", "\n")); }},
    {"back", [](Pilot& pilot, const std::string&) { pilot.Back(); }},
    {"link", [](Pilot& pilot, const std::string& url) { pilot.Link(url); }},
    {"focus", Focus},
    {"wait", [](Pilot& pilot, const std::string& seconds) { pilot.Wait(NumberIn<double>(pilot, seconds)); }},
    {"until", [](Pilot& pilot, const std::string& what) { pilot.Until(what); }},
    {"gone", [](Pilot& pilot, const std::string& what) { pilot.UntilGone(what); }},
    {"screens", [](Pilot& pilot, const std::string&) { Print(pilot.Screens()); }},
    {"texts",
     [](Pilot& pilot, const std::string& target) { Print(target.empty() ? pilot.Texts() : pilot.Texts(target)); }},
    {"controls", [](Pilot& pilot, const std::string&) { Print(pilot.Controls()); }},
    {"requests", [](Pilot& pilot, const std::string&) { Print(pilot.Requests()); }},
    {"events", [](Pilot& pilot, const std::string&) { Print(pilot.Events()); }},
    {"prefs", PrintPreferences},
    {"freeze", Freeze},
    {"shot", [](Pilot& pilot, const std::string& file) { pilot.Shot(file); }},
    {"stage", [](Pilot& pilot, const std::string& orders) { pilot.Stage(ParseJson(orders)); }},
    {"monkey", [](Pilot& pilot, const std::string& count) { pilot.Monkey(NumberIn<int>(pilot, count)); }},
};

} // namespace

void Pilot::Run(const std::string& line) {
    const std::string trimmed = Text::Trim(line);
    if (trimmed.empty() || trimmed.starts_with('#')) return;
    const std::string word = trimmed.substr(0, trimmed.find(' '));
    if (!commands.contains(word)) Fail("There is no command \"" + word + "\".");
    // "hold 2 SPIN" calls the entry for "hold" with "2 SPIN". A lone word such as "back" passes an
    // empty argument.
    commands.at(word)(*this, Text::Trim(trimmed.substr(word.size())));
}
