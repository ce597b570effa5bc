/*
 * Fills one bet-category button from the machine catalogue and passes its taps back by category
 * number. MachineSelectionOverlay calls Init on the same button for each machine it shows, so Init
 * sets the texts, locks and animation afresh; a tap goes to its OnTapCategory, which decides
 * between playing, downloading and buying.
 */
#include "lobby/machines/CategoryButton.h"

#include "core/Format.h"
#include "lobby/machines/MachineSelectionOverlay.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

void CategoryButton::OnCreate() {
    Button(GetNode()).OnClick(Guard(&CategoryButton::OnTap));
}

void CategoryButton::Init(int p_theme, int p_category) {
    category = p_category;
    const auto catalogue = SlotsDataManager::Instance();
    const auto machine = catalogue->GetSlotFromTheme(p_theme);
    // Bets and prices are separate lists, so the index must lie within both: with four bets and
    // three prices, category 3 is refused.
    const bool exists =
        machine && category < std::min(std::ssize(machine->betValues), std::ssize(machine->unlockDiamonds));
    // A category whose bets, price or level cannot be read is not offered: it would show them as 0.
    const std::optional<int> level = machine ? machine->UnlockLevel(category) : std::nullopt;
    // `exists` comes first because it guards the indexing; once all of this holds, the value()
    // calls below have a number to give.
    const bool readable = exists && level && machine->betValues[category].min.Number() &&
                          machine->betValues[category].max.Number() && machine->unlockDiamonds[category].Number();
    SetActive(readable);
    if (!readable) return;

    m_minValue.SetText(Grouped(machine->betValues[category].min.Number().value()));
    m_maxValue.SetText(Grouped(machine->betValues[category].max.Number().value()));
    m_icon.SetSprite(Theme::FromValue(p_theme).ToThemeSprite());
    m_levelText.SetText(ToText(*level));
    m_diamondText.SetText(ToText(machine->unlockDiamonds[category].Number().value()));
    GetNode().Set("locked", !catalogue->IsMachineCategoryUnlocked(p_theme, category));
    m_unlockAnimation.SetActive(false);
    SetDLLock(false);
    ShowInstantWinCap();
}

void CategoryButton::ShowInstantWinCap() {
    const std::vector<int>& caps = SlotsDataManager::Instance()->InstantWinAmounts();
    // The bounds check comes before the lookup, since the caps list may be shorter than the
    // categories.
    const bool isShown = RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayInstantWin() &&
                         category < std::ssize(caps) && caps[category] > 0;
    instantWinAmount.SetActive(isShown);
    if (isShown) instantWinAmount.SetText(Format("UP TO ${0} CASH", caps[category]));
}

void CategoryButton::OnTap() {
    AudioManager::PlayDefaultTapSound();
    MachineSelectionOverlay::Instance()->OnTapCategory(category);
}

void CategoryButton::fillDownload(float value) {
    m_DLProgressBar.SetFill(value);
    m_progressText.SetText(ToText(value, "P0"));
}
