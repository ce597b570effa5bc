/*
 * Reads the classic machines' payout and probability tables from asset files picked by the number
 * of lines.
 */
#include "slots/view/legacy/ClassicSlotsManager.h"

#include "core/Files.h"
#include "engine/world/Application.h"

namespace {

// For `Classic/ClassicPay` and 5 this reads `Classic/ClassicPay5.json`. A file that cannot be read
// gives empty text and leaves the failure to the parsing.
std::string TextAsset(const std::string& name, int lineNumber) {
    return Files::Read(Application::AssetDirectory() / (name + std::to_string(lineNumber) + ".json")).value_or("");
}

} // namespace

ClassicPayoutTable ClassicSlotsManager::GetPayoutTable(int p_lineNumber) {
    return ClassicPayoutTable::JsonDeserialize(TextAsset("Classic/ClassicPay", p_lineNumber));
}

std::vector<ClassicProbabilityTable> ClassicSlotsManager::GetProbabilityTable(int p_lineNumber) {
    const Json root = ParseJson(TextAsset("Classic/ClassicProb", p_lineNumber));
    std::vector<ClassicProbabilityTable> reels;
    // Each reel is a string that itself holds JSON, so it is parsed a second time.
    for (const std::string& reel : root.at("MainGame").get<std::vector<std::string>>())
        reels.push_back(ClassicProbabilityTable::JsonDeserialize(reel));
    return reels;
}
