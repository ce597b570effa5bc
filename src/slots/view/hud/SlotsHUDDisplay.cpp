// Messages, wins, free spins and the paytable.
#include "slots/view/hud/SlotsHUD.h"

#include "lobby/topbar/TopBarHUD.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/SlotsSession.h"
#include "slots/view/cells/SlotsCell.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "slots/view/popups/MinigameOverlay.h"

namespace {

/// Of `buttons` payline buttons, the one at `index` shows the lines up to this one.
int LastLineShownBy(int index, int buttons, int lines) {
    // Rounds each share up, then turns the count into an index from 0. With 3 buttons and 20 lines
    // the results are 6, 13 and 19, so the last button reaches the last line.
    return ((index + 1) * lines + buttons - 1) / buttons - 1;
}

} // namespace

void SlotsHUD::UpdateMessage(const std::string& p_message) {
    // A count of 0 hides all the icons, so the symbol passed here is never seen.
    UpdateMessageIcons(p_message, SlotSymbol::Diamond, 0);
}

void SlotsHUD::UpdateMessageIcons(const std::string& p_message, SlotSymbol p_symbol, int p_count) {
    m_slotsMessageBox.SetActive(!p_message.empty());
    m_slotsMessageText.SetText(p_message);
    for (int index = 0; const Image& icon : m_slotsMessageIcons) {
        // The first `p_count` icons show, and a larger count than there are icons shows them all.
        // A symbol without a sprite leaves the icon its former picture.
        icon.SetActive(index++ < p_count);
        if (const auto sprite = SlotsCell::SpriteOf(p_symbol); sprite && icon.ActiveSelf()) icon.SetSprite(*sprite);
    }
}

void SlotsHUD::UpdateWinnings(uint64_t p_val) {
    m_totalWinLabel.SetText(Tools::ConvertChips(p_val));
    // A spin that won nothing still writes its 0, but skips the celebration and the coins.
    if (p_val == 0) return;
    GetNode().CallFunction("celebrateWin");
    if (!SlotsSession::InTournament())
        TopBarHUD::Instance()->SpawnCoinFromPosition(m_totalWinLabel.Position(), static_cast<int64_t>(p_val));
}

void SlotsHUD::ShowNoWin() {
    m_totalWinLabel.SetText("");
}

void SlotsHUD::UpdateFreeSpinLabel(int p_val) {
    freeSpinActive = p_val >= 1;
    m_freeSpinLabel.SetText(std::to_string(p_val));
    m_freeSpin.SetActive(freeSpinActive);
    // The message gives way to the free spins but keeps its text, so it comes back by itself when
    // the count falls to 0.
    m_slotsMessageBox.SetActive(!freeSpinActive && !m_slotsMessageText.Text().empty());
}

void SlotsHUD::AnimateDiamond(int amount) {
    TopBarHUD::Instance()->SpawnDiamondWithToast(amount);
}

void SlotsHUD::AnimateEntry(int amount, int baseAmount, int multi) {
    TopBarHUD::Instance()->SpawnEntryWithToast(amount, baseAmount, multi);
}

void SlotsHUD::ShowBonus(bool p_bool) {
    if (p_bool) {
        minigameActive = true;
        return MinigameOverlay::Instance()->Open();
    }
    m_freeSpin.SetActive(false);
    // Asks `Exist` rather than `Instance`, since there may be no overlay to close.
    if (const auto intro = MinigameOverlay::Exist()) intro->Close();
}

Node SlotsHUD::Paytable() const {
    return m_payTable->GetNode();
}

void SlotsHUD::InitPaytable() {
    m_payTable->Init();
}

void SlotsHUD::OnClickPaytable() {
    AudioManager::PlayDefaultTapSound();
    m_payTable->SetActive(true);
}

void SlotsHUD::OnShowLine(int p_index) {
    SlotsGameController::Instance()->ShowLine(p_index);
}

void SlotsHUD::InitPaylineButtons() {
    const auto buttons = static_cast<int>(m_paylineButtons.size());
    for (int index = 0; index < buttons; ++index)
        m_paylineButtons[index].OnClick(Guard([this, index, buttons] {
            AudioManager::PlayDefaultTapSound();
            // The line count is read at the tap, not when the button is bound, so the buttons need
            // no new binding when the machine's lines change.
            OnShowLine(LastLineShownBy(index, buttons, m_lineValue));
        }));
}

void SlotsHUD::UpdatePaylineButtons() {
    const auto buttons = static_cast<int>(m_paylineButtons.size());
    // A machine of fewer lines than buttons has no use for some.
    for (int index = 0, shownBefore = 0; index < buttons; ++index) {
        const int shown = LastLineShownBy(index, buttons, m_lineValue) + 1;
        Label(m_paylineButtons[index]).SetText(std::to_string(shown));
        // A button shows only if it adds lines to the one before. With 5 buttons and 3 lines the
        // counts are 1, 2, 2, 3 and 3, so the third and the fifth are hidden.
        m_paylineButtons[index].SetActive(shown > std::exchange(shownBefore, shown));
    }
}
