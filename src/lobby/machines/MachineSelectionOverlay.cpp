/*
 * Shows the bet categories of one machine and turns a tap into play, download or purchase. Open
 * checks the catalogue, Init loads the prices and buttons, and OnTapCategory takes it from there:
 * an unlocked category goes to Play, a locked one is armed by one tap and sent to the backend by
 * the next. m_categoryTap serves both the armed purchase and the running download, so the code
 * that sets it also sets m_isFirstTap.
 */
#include "lobby/machines/MachineSelectionOverlay.h"

#include "backend/AWSController.h"
#include "core/Format.h"
#include "lobby/machines/CategoryButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/catalogue/SlotsDataManager.h"

namespace {

/// Whether the backend granted it.
bool ApplyUnlock(const Json& json) {
    const auto reply = FromJson<SlotsDataManager::SlotsUnlockResponseModel>(json);
    if (!reply.status || !reply.playerUnlockedSlotMachines) return false;
    AudioManager::Instance()->PlaySound("taplockedtheme3");
    PlayerDataManager::Instance()->SetDiamondsFromReply(reply.cur4);
    PlayerDataManager::Instance()->UnlockedMachines() = *reply.playerUnlockedSlotMachines;
    TopBarHUD::Instance()->UpdateDiamonds(true);
    if (const auto lobby = MainLobbyOverlay::Exist()) lobby->StartRoutine(lobby->UpdateSlots());
    return true;
}

} // namespace

MachineSelectionOverlay::MachineSelectionOverlay() = default;

void MachineSelectionOverlay::Open(int p_theme) {
    if (!SlotsDataManager::Instance()->GetSlotFromTheme(p_theme)) return;
    Init(p_theme);
    Open();
}

void MachineSelectionOverlay::Init(int p_theme) {
    const auto machine = SlotsDataManager::Instance()->GetSlotFromTheme(p_theme);
    m_theme = p_theme;
    m_diamonds = machine ? machine->unlockDiamonds : std::vector<Amount<int>>();
    // Drops a purchase armed on the machine shown before, whose prices have just been replaced.
    m_isFirstTap = true;
    ClosePopup();
    machineName.SetText(Theme::FromValue(p_theme).DisplayName());
    for (int category = 0; category < std::ssize(m_catbutton); ++category)
        m_catbutton[category]->Init(p_theme, category);
    // Must follow the loop, as each button's Init decides whether it is active.
    unavailable.SetActive(
        std::ranges::none_of(m_catbutton, [](const auto& button) { return button->GetNode().ActiveSelf(); }));
}

void MachineSelectionOverlay::Close() {
    AudioManager::PlayDefaultTapSound();
    BaseOverlay::Close();
}

void MachineSelectionOverlay::OnTapCategory(int p_category) {
    if (IsClosing()) return;
    if (SlotsDataManager::Instance()->IsMachineCategoryUnlocked(m_theme, p_category)) return Play(p_category);
    // Buys only on a repeat tap of the same category: given enough diamonds, tapping 1, then 2,
    // arms 2, and another tap on 2 buys it.
    if (!m_isFirstTap && p_category == m_categoryTap) return RequestUnlock(p_category);
    // A price that cannot be read is no price to pay: such a category is not offered.
    const std::optional<int> price = m_diamonds.at(p_category).Number();
    if (!price) return;
    if (PlayerDataManager::Instance()->Diamonds() < *price) return OpenPopup(p_category, "Not enough diamonds");

    OpenPopup(p_category, "Tap again to unlock!");
    m_isFirstTap = false;
    m_categoryTap = p_category;
}

void MachineSelectionOverlay::Play(int category) {
    const int chapter = Theme::FromValue(m_theme).Chapter();
    if (SpriteStorage::IsCached(chapter)) {
        // The base version, because CategoryButton::OnTap has already played the tap sound that
        // Close would play.
        BaseOverlay::Close();
        Profile::SetBetCategory(category);
        return MainLobbyOverlay::Instance()->OnMachineButton(chapter, false, false);
    }
    // Takes the lock off the category tapped before, so it must come before m_categoryTap changes.
    SetDLLock(false);
    ClosePopup();
    m_isFirstTap = true;
    m_categoryTap = category;
    SetDLLock(true);
    SpriteStorage::Instance()->DownloadLevel(chapter);
}

void MachineSelectionOverlay::RequestUnlock(int category) {
    const auto record = SlotsDataManager::Instance()->GetSlotFromTheme(m_theme);
    if (!record) return;
    const std::string machine = Text::ToLower(record->theme);
    const std::string path =
        FormatPath("slots/unlock/{0}/{1}/{2}", PlayerDataManager::Instance()->PlayerId(), machine, category);
    // The reply may come when this screen is gone or shows another machine, so the callback holds
    // a weak reference and its own copies of the theme, category and price. The price has a
    // number: OnTapCategory arms a category only after reading it, and Init disarms whenever it
    // replaces the prices.
    const auto onReply = [screen = Weak(this), machine, theme = m_theme, category,
                          price = m_diamonds.at(category).Number().value()](const Json& reply) {
        // Done before the result is looked at, so a refusal gives the buttons back too.
        if (screen) screen->ChangeInteractable(true);
        if (!ApplyUnlock(reply))
            return PromptOverlay::Instance()->Open("Machine Unlock", "Could not unlock machine, please try again.");
        if (screen) screen->ShowUnlocked(theme, category);
        EventManager::Instance()->Record_Slots_UnlockMachine(machine, category, price);
    };
    ChangeInteractable(false);
    LoadingIndicatorOverlay::Instance()->OpenWithAction(AWSController::Instance()->SignedPostAsync(path, "", onReply));
}

void MachineSelectionOverlay::ShowUnlocked(int theme, int category) {
    if (theme != m_theme) return;
    // Init refreshes the lock and hides the unlock animation, so the animation has to start after
    // it.
    Init(theme);
    m_catbutton[category]->PlayUnlockAnimation();
}

void MachineSelectionOverlay::OpenPopup(int p_category, const std::string& p_text) {
    m_popupText.SetText(p_text);
    m_popupObject.Set("category", p_category);
    m_popupObject.Reactivate();
}

void MachineSelectionOverlay::SetDLLock(bool value) {
    m_catbutton[m_categoryTap]->SetDLLock(value);
}

// Goes to the category tapped last, which Play set before it started the download.
void MachineSelectionOverlay::DownloadingProgress(float value) {
    m_catbutton[m_categoryTap]->fillDownload(value);
}

void MachineSelectionOverlay::ChangeInteractable(bool value) {
    for (const auto& button : m_catbutton)
        button->ChangeInteractable(value);
}
