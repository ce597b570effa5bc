/*
 * Declares the tool together with two forms of a reel: bare numbers as they are stored, and
 * numbers paired with a symbol as they are edited. The position in slotSymbolPosition links the
 * two, so changing the order of those names gives the stored numbers to other symbols.
 */
#pragma once

#include "core/Model.h"
#include "engine/Widgets.h"
#include "slots/engine/SlotSymbol.h"

#include <filesystem>

// A number's place in the list is all that ties it to a symbol.
struct ReelProbability {
    std::vector<double> probabilities;
    JSON_FIELDS(probabilities)
};

struct SymbolProbability {
    SlotSymbol Symbol = SlotSymbol::Diamond;
    float Probabilty = 0;
};

/// A developer's tool for tuning the chance of each symbol on five reels. It saves below the data folder.
class TestValues : public Component {
public:
    void OnToggleDisplayReel(int reel);
    /// Changes nothing unless every field holds a number.
    void OnSetProbability();
    void OnSaveProbabilityData();
    void OnSaveAsProbabilityData();

private:
    void OnStart() override;
    Routine ReadJsonFile();
    void AssignSymbolProbablity(const std::vector<ReelProbability>& reels);
    void LogSymbolProbability() const;
    void LogReel(size_t reel, const std::string& prefix = {}) const;
    void ShowReel();
    bool HasLoaded() const { return !m_slotsSymbolsProbability.empty(); }
    bool Write(const std::string& name, const std::string& text) const;

    std::vector<std::string> reelJson = Field("reelJson");
    std::vector<std::string> slotSymbolPosition = Field("slotSymbolPosition");
    // By position, like slotSymbolPosition. There must be at least as many fields as names, since
    // they are reached with at().
    std::vector<InputField> probabilityValuesTxt = Field("probabilityValuesTxt");
    std::vector<Button> reelButtons = Field("reelButtons");
    InputField fileName{this, "fileName"};
    Label status{this, "status"};
    Button applyButton{this, "applyButton", &TestValues::OnSetProbability};
    Button saveButton{this, "saveButton", &TestValues::OnSaveProbabilityData};
    Button saveAsButton{this, "saveAsButton", &TestValues::OnSaveAsProbabilityData};

    // By reel, then by position. Empty until every reel has been read.
    std::vector<std::vector<SymbolProbability>> m_slotsSymbolsProbability;
    // The reel on display, which is also the one that OnSetProbability changes.
    int prevReel = 0;
};
