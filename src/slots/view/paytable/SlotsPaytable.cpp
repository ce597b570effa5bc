/*
 * Fills the help pages from the loaded machine and moves between them. Init hands the paylines,
 * pays, feature texts and cash prizes to the nodes' templates once, and turning a page afterwards
 * only changes the "page" value and the arrows. Every page change goes through OnGoToPage and
 * UpdateDisplay, which keep m_displayIndex within the Page values. The machine must be loaded
 * before Init, as the data is read from its controller.
 */
#include "slots/view/paytable/SlotsPaytable.h"

#include "core/Format.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/cells/SlotsCell.h"

namespace {

/// By chapter, from 1.
constexpr const char* bonusGameNames[] = {"Witch Forest",     "High Noon",
                                          "Surf's Up!",       "Mystery of the Nile",
                                          "Knight's Quest",   "The Black Pearl",
                                          "Gem Search",       "Monster Hatcher",
                                          "Wasabi Blitz",     "Sugar Rush",
                                          "Faerie Magic",     "Tavern Brawl",
                                          "Tower Bombers",    "CSI",
                                          "Clownfish Catch",  "Red Hood",
                                          "Bunny Bop",        "Viva La Puebla",
                                          "Hole in One",      "Voodoo Magic",
                                          "The Endzone",      "Bobbing for Pumpkins",
                                          "Shredding Powder", "Flower Picking",
                                          "Ice Cream Party",  "Apple Picking",
                                          "Gone Fishing",     "Fossil Dig",
                                          "The Prized Pig",   "Roll of the Dice"};

// Chapters count from 1 and the array from 0, so chapter 2 reads entry 1, "High Noon". A chapter
// outside the list gets a general wording that still fits the sentence in SetBonusDescription.
std::string BonusGameName(int chapter) {
    return chapter >= 1 && chapter <= std::ssize(bonusGameNames) ? bonusGameNames[chapter - 1] : "a minigame";
}

/// For 5, 4, 3 and 2 of a kind, empty for a pay that cannot be read. The template leaves out a "0" and an empty one.
std::vector<std::string> PayTexts(const SymbolPayout& payout) {
    std::vector<std::string> texts;
    for (const Count<int64_t>& pay : {payout.Payout5, payout.Payout4, payout.Payout3, payout.Payout2}) {
        const std::optional<int64_t> number = pay.Number();
        texts.push_back(number ? ToText(*number) : "");
    }
    return texts;
}

// From the smallest jackpot to the largest. SetCashPrizes picks one by bet category, so the order
// matters.
std::vector<Sprite> JackpotSprites() {
    const SpriteStorage& art = *SpriteStorage::Instance();
    return {art.m_minorJackpotSprite, art.m_majorJackpotSprite, art.m_megaJackpotSprite};
}

} // namespace

void SlotsPaytable::Init() {
    GetNode().Set("paylines", Json(SlotsGameController::Instance()->m_dataHolder.Paylines()));
    SetPayoutDescription();
    SetBonusDescription();
    SetCashPrizes();
}

void SlotsPaytable::SetPayoutDescription() {
    const auto machine = SlotsGameController::Instance();
    // A cell's index is cast straight to its symbol, so the cells must stand in the order of the
    // enum.
    for (size_t index = 0; index < m_cells.size(); ++index) {
        const auto symbol = static_cast<SlotSymbol>(index);
        // The Lemon cell is hidden in a cumulative theme. It is set either way, so a cell hidden
        // for one machine comes back for the next.
        m_cells[index].SetActive(symbol != SlotSymbol::Lemon || machine->CurrentThemeType() != ThemeType::Cumulative);
        m_cells[index].Set("picture", SlotsCell::ThemeSprite(symbol));
        m_cells[index].Set("pays", PayTexts(machine->m_dataHolder.m_payoutTable.GetPayout(symbol)));
    }
}

void SlotsPaytable::SetBonusDescription() {
    const auto machine = SlotsGameController::Instance();
    features.Set("mechanic", EnumName(machine->CurrentThemeType()));
    features.Set("bonusIcon", SlotsCell::ThemeSprite(SlotSymbol::Bonus));
    features.Set("wildIcon", SlotsCell::ThemeSprite(SlotSymbol::Wild));
    features.Set("scatterIcon", SlotsCell::ThemeSprite(SlotSymbol::Scatter));
    features.Set("cumulativeIcon", SlotsCell::ThemeSprite(SlotSymbol::K));
    features.Set("jackpotIcon", JackpotSprites());
    features.Set("jackpotMark", SlotsCell::ShowsCashAmounts() ? "$$$" : "");
    features.Set("bonusText",
                 "Get 3 or more bonus symbols to play " + BonusGameName(Profile::GetCurrentChapter()) + "!");
    // A target that cannot be read gives an empty text, which also replaces the one left by an
    // earlier machine.
    const std::optional<int> target = machine->m_dataHolder.cumulativeProgressTarget.Number();
    features.Set("cumulativeText",
                 target ? Format("Collecting {0} of these symbols on wins gives you a bonus", *target) : "");
}

void SlotsPaytable::SetCashPrizes() {
    // There are three jackpot pictures, so categories above 2 share the last one: category 5 shows
    // the mega jackpot.
    const auto category = std::min<size_t>(Profile::GetBetCategory(), 2);
    const std::vector<int>& amounts = SlotsDataManager::Instance()->InstantWinAmounts();
    cashPrizes.Set("instantWinIcon", JackpotSprites()[category]);
    // The list of amounts may be shorter than the list of pictures. With two amounts, category 2
    // still has its picture but no text.
    cashPrizes.Set("instantWinAmountText",
                   category < amounts.size() ? Format("WIN UP TO ${0}*", amounts[category]) : "");
}

void SlotsPaytable::OnGoToPage(int pageIndex) {
    m_displayIndex = pageIndex;
    UpdateDisplay();
}

// Index 7 leaves the page as it was but makes m_displayIndex 4, so the right arrow is off and the
// left one leads to PiggyBank.
void SlotsPaytable::UpdateDisplay() {
    // A page that does not exist leaves the shown one, but the arrows still go from the nearest end.
    if (m_displayIndex >= Pays && m_displayIndex <= Paylines) GetNode().Set("page", m_displayIndex);
    m_displayIndex = std::clamp<int>(m_displayIndex, Pays, Paylines);
    m_left.SetInteractable(m_displayIndex > Pays);
    m_right.SetInteractable(m_displayIndex < Paylines);
}

// Steps over the cash page in both directions when cash is not to be shown: from Features, 1 + 1
// would be CashPrizes, so the step doubles and lands on PiggyBank at 3, and from there 3 - 2 leads
// back to 1. Only the arrows skip; OnGoToPage itself still accepts that page.
void SlotsPaytable::Turn(int step) {
    const bool skip = m_displayIndex + step == CashPrizes && !RemoteSettings::ShouldDisplayCash();
    OnGoToPage(m_displayIndex + (skip ? 2 : 1) * step);
}

void SlotsPaytable::OnCloseClick() {
    AudioManager::PlayDefaultTapSound();
    SetActive(false);
}
