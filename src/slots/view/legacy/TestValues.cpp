/*
 * Loads a list of chances for each reel from JSON text, shows one reel at a time for editing, and
 * writes all of them to files. Loading is a routine that fills m_slotsSymbolsProbability only
 * after the last reel has been parsed, so until then HasLoaded() is false and nothing can be
 * applied or saved. Display, edit and save then share that one table, and prevReel picks the reel
 * on screen. Typed text reaches the table only through OnSetProbability, so whatever was not
 * applied is missing from a save.
 */
#include "slots/view/legacy/TestValues.h"

#include "core/Files.h"
#include "core/Format.h"
#include "engine/Diagnostics.h"
#include "engine/world/Application.h"

namespace {

constexpr double pausePerReel = 0.3;

void Log(const std::string& line, Console::LogType type = Console::LogType::Log) {
    Console::Write(type, line);
}

std::string Place(size_t reel, size_t position) {
    return Format("reels[{0}].probabilites[{1}]: ", reel, position);
}

// "reels1" passes, while "../x" fails at its first character and "a/b" at its slash.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

void TestValues::OnStart() {
    // Each handler keeps its own copy of the index, because the loop variable is gone by the time
    // of a click.
    for (int reel = 0; reel < std::ssize(reelButtons); ++reel)
        reelButtons[reel].OnClick(Guard([this, reel] { OnToggleDisplayReel(reel); }));
    StartRoutine(ReadJsonFile());
}

Routine TestValues::ReadJsonFile() {
    std::vector<ReelProbability> reels;
    for (const std::string& jsonString : reelJson) {
        // The reference stays good across the wait, since reels grows only on the next pass, which
        // binds a new one.
        const auto& values = reels.emplace_back(FromJsonText<ReelProbability>(jsonString)).probabilities;
        co_await Seconds(pausePerReel);
        for (size_t position = 0; position < values.size(); ++position)
            Log(Place(reels.size() - 1, position) + ToText(values[position]), Console::LogType::Error);
    }
    AssignSymbolProbablity(reels);
    LogSymbolProbability();
    ShowReel();
    status.SetText("Ready.");
}

void TestValues::AssignSymbolProbablity(const std::vector<ReelProbability>& reels) {
    for (const ReelProbability& reel : reels) {
        auto& symbols = m_slotsSymbolsProbability.emplace_back();
        for (size_t position = 0; position < slotSymbolPosition.size(); ++position) {
            // A reel with too few values is filled up with 0 and surplus values are dropped, so
            // every reel gets one entry for each name in slotSymbolPosition, in that order.
            const double value = position < reel.probabilities.size() ? reel.probabilities[position] : 0;
            // Going through the two-decimal text makes the table hold just what the fields
            // display: 0.126 becomes 0.13.
            symbols.push_back({RequireEnum<SlotSymbol>(slotSymbolPosition[position]),
                               Text::Parse<float>(ToText(value, "F2")).value_or(0)});
        }
    }
}

void TestValues::LogReel(size_t reel, const std::string& prefix) const {
    const auto& symbols = m_slotsSymbolsProbability[reel];
    for (size_t position = 0; position < symbols.size(); ++position)
        Log(prefix + Place(reel, position) + Format("{0} {1}", symbols[position].Symbol, symbols[position].Probabilty));
}

void TestValues::LogSymbolProbability() const {
    for (size_t reel = 0; reel < m_slotsSymbolsProbability.size(); ++reel)
        LogReel(reel);
}

void TestValues::OnToggleDisplayReel(int reel) {
    // The new reel is stored before the comparison, so a choice made while loading is remembered
    // and ReadJsonFile shows that reel at its end. Choosing the reel already shown leaves typed
    // text alone.
    if (std::exchange(prevReel, reel) != reel && HasLoaded()) ShowReel();
}

void TestValues::ShowReel() {
    const auto& symbols = m_slotsSymbolsProbability.at(prevReel);
    LogReel(prevReel);
    for (size_t position = 0; position < symbols.size(); ++position)
        probabilityValuesTxt.at(position).SetText(ToText(symbols[position].Probabilty, "F2"));
}

void TestValues::OnSetProbability() {
    if (!HasLoaded()) return;
    // Edits go to a copy, so a bad third field does not leave the first two already changed in the
    // table.
    auto symbols = m_slotsSymbolsProbability.at(prevReel);
    for (size_t position = 0; position < symbols.size(); ++position) {
        const auto value = Text::Parse<float>(probabilityValuesTxt.at(position).Text());
        if (!value || !std::isfinite(*value))
            return status.SetText(Format("{0} is not a number.", symbols[position].Symbol));
        symbols[position].Probabilty = *value;
    }
    m_slotsSymbolsProbability[prevReel] = symbols;
    LogSymbolProbability();
    status.SetText("Applied.");
}

void TestValues::OnSaveProbabilityData() {
    for (size_t reel = 0; reel < m_slotsSymbolsProbability.size(); ++reel) {
        ReelProbability record;
        for (const SymbolProbability& symbol : m_slotsSymbolsProbability[reel])
            record.probabilities.push_back(symbol.Probabilty);
        LogReel(reel, "Save ");
        // Stops at the first file that fails. Those of earlier reels stay written, and the label
        // keeps the failure message.
        if (!Write(Format("testdata {0}.json", reel), ToJsonText(record))) return;
    }
}

void TestValues::OnSaveAsProbabilityData() {
    if (!HasLoaded()) return;
    if (!IsPlainFileName(fileName.Text())) return status.SetText("Type a plain file name.");
    std::string text;
    for (size_t reel = 0; reel < m_slotsSymbolsProbability.size(); ++reel) {
        text += "reel " + ToText(reel) + "\n{\n";
        for (const SymbolProbability& symbol : m_slotsSymbolsProbability[reel])
            text += Format("{0}:{1}\n", symbol.Symbol, symbol.Probabilty);
        text += "}\n";
    }
    Log(text);
    Log(fileName.Text());
    Write(fileName.Text() + ".txt", text);
}

bool TestValues::Write(const std::string& name, const std::string& text) const {
    const bool written = Files::Replace(Application::DataDirectory() / "Assets/Resources/" / name, text);
    status.SetPlainText(written ? "Saved." : name + " cannot be written.");
    return written;
}
