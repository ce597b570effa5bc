/*
 * Turns the player's record, as read from the backend, into the structures that the game works
 * with. Times in milliseconds become dates, and JSON carried inside strings is parsed into lists
 * and maps. Each inner text is kept beside its structure, so a later reply can replace the text
 * and rebuild that structure alone. Completed collections are the exception: they live in the
 * preferences of this device. Whether the figures can be read at all is a separate question, as
 * the parsing here logs bad text and carries on.
 */
#include "player/PlayerDataModel.h"

#include "backend/models/CollectiblesModels.h"
#include "backend/models/FurnitureModels.h"
#include "core/Format.h"
#include "platform/Preferences.h"
#include "shell/support/DebugUtil.h"

namespace {

constexpr const char* completedCollectionsKey = "collectibleCollected";
constexpr int defaultAvatarCount = 240;

// An empty text is not an error: it gives a default value without a log. Only text that is there
// and cannot be read is logged.
template <class T>
T ReadInnerText(const std::string& text, std::string_view name) {
    T value;
    if (!text.empty() && !ReadJson(ParseJson(text), value))
        DebugUtil::Log(Format("The player's {0} cannot be read, and counts as empty", name));
    return value;
}

// New text replaces the held one before parsing, so later rebuilds start from it. An empty text
// keeps what is held, which is how the calls without an argument work.
const std::string& Refresh(std::string& held, const std::string& fresh) {
    if (!fresh.empty()) held = fresh;
    return held;
}

// `expiresDate` is not among the JSON fields, so it has to be worked out after each read of the
// record.
void DeriveExpiry(BoosterDataModel& booster) {
    booster.expiresDate = DateTime::FromUnixMilliseconds(booster.expires);
}

} // namespace

// Run this once the JSON fields are filled and before the dates or structures are used; until then
// they hold their defaults.
void PlayerDataModel::InitDataAndInnerJsonStrings() {
    UpdateExpPercentage();
    for (BoosterDataModel* booster : {&boosters.exp, &boosters.diamond, &boosters.drop})
        DeriveExpiry(*booster);
    if (boosters.bingo) DeriveExpiry(boosters.bingo->autodaub);
    playerVIP.startDate = DateTime::FromUnixMilliseconds(playerVIP.startEpoch);
    playerVIP.endDate = DateTime::FromUnixMilliseconds(playerVIP.endEpoch);

    mysteryGiftsList = ReadInnerText<std::vector<int>>(mysteryGifts, "mysteryGifts");
    InitEntries();
    InitFurnitureInventory();
    InitFurnitureHistory();
    InitCollectiblesInventory();
    InitCollectiblesHistory();
    InitAvatarInventory();
}

void PlayerDataModel::UpdateExpPercentage() {
    // A record that passed FiguresReadable has a target above zero, so the division holds. With 30
    // of 120 the fraction is 0.25.
    const std::optional<int64_t> held = exp.Number(), next = playerExpNextLevel.Number();
    // Both are numbers (see `FiguresReadable`); a bar of neither shows none.
    expPercentage = held && next ? static_cast<float>(static_cast<double>(*held) / static_cast<double>(*next))
                                 : std::numeric_limits<float>::quiet_NaN();
}

// Level and target must be present, while the other figures may be missing and are refused only
// when spoilt. The furniture text is parsed here as well because InitFurnitureInventory would
// quietly take an unreadable one as no furniture.
bool PlayerDataModel::FiguresReadable() const {
    // A player has a level and an experience target from the start: left out, they would read as level 0 and a bar
    // that divides by 0.
    return player_level.Known() && !exp.Spoilt() && playerExpNextLevel.Known() && !dailyLogin.Spoilt() &&
           !purchaseCount.Spoilt() && !ShopTier.Spoilt() &&
           (furnitureCount.empty() ||
            AWSResponseModels::InventoryOf(FromJsonText<AWSResponseModels::FurnitureCounts>(furnitureCount))) &&
           AWSResponseModels::CollectiblesReadable(collectibles);
}

void PlayerDataModel::InitEntries(const std::string& text) {
    entries = ReadInnerText<decltype(entries)>(Refresh(submittedEntriesList, text), "submittedEntriesList");
}

void PlayerDataModel::InitFurnitureInventory(const std::string& text) {
    furnitureInventoryDict = ReadInnerText<FurnitureInventory>(Refresh(furnitureCount, text), "furnitureCount");
}

void PlayerDataModel::InitFurnitureHistory(const std::string& text) {
    furnitureHistoryDict =
        ReadInnerText<std::vector<FurnitureDesign>>(Refresh(furnitureHistory, text), "furnitureHistory");
}

void PlayerDataModel::InitCollectiblesInventory(const std::string& text) {
    collectiblesDict = ReadInnerText<CollectiblesInventory>(Refresh(collectibles, text), "collectibles");
    // Tested after Refresh, so this means that neither the call nor the record gave a text. Only
    // then is each item set to 0; text that is present but unreadable does not get these rows.
    if (!collectibles.empty()) return;
    for (const CollectiblesType collection : EnumValues<CollectiblesType>())
        for (int item = 0; item < COLLECTIBLES_COUNT; ++item)
            collectiblesDict[collection][item] = 0;
}

// With nothing stored yet, each collection starts at 0.
void PlayerDataModel::InitCollectiblesHistory() {
    const std::string stored = Preferences::GetString(completedCollectionsKey);
    collectiblesCompletedDict = ReadInnerText<decltype(collectiblesCompletedDict)>(stored, completedCollectionsKey);
    if (!stored.empty()) return;
    for (const CollectiblesType collection : EnumValues<CollectiblesType>())
        collectiblesCompletedDict[collection] = 0;
}

// Changes to the completed counts have to be saved through this, or the next
// InitCollectiblesHistory brings back the old ones.
void PlayerDataModel::SaveCollectiblesHistory() const {
    Preferences::SetString(completedCollectionsKey, ToJsonText(collectiblesCompletedDict));
}

// Without a text from the backend, "avatar_1" to "avatar_240" are listed as "0", not taken. A text
// that is present is used alone, without these defaults.
void PlayerDataModel::InitAvatarInventory() {
    avatarDict = ReadInnerText<decltype(avatarDict)>(pavatar, "pavatar");
    if (!pavatar.empty()) return;
    for (int number = 1; number <= defaultAvatarCount; ++number)
        avatarDict[Format("avatar_{0}", number)] = "0";
}
