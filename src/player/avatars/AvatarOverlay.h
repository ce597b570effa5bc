#pragma once

#include "player/avatars/AvatarItem.h"
#include "player/avatars/ConfirmAvatar.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// The avatar picker: faces, flags and cute characters, a page of tiles at a time.
class AvatarOverlay : public BaseGameBundleOverlay<AvatarOverlay> {
public:
    void Open() override;
    void Close() override;

    /// Shows the first page of the tab that is on.
    void GetAvatarFromTab();
    void IncrementPanel() { ShowPage(m_currentPanel + 1); }
    void DecrementPanel() { ShowPage(m_currentPanel - 1); }
    void UpdateItems();
    ConfirmAvatar& ConfirmWindow() { return *m_confirmWindow; }

private:
    void OnCreate() override;
    void GetFaceAvatar();
    void GetFlagAvatar();
    void GetCuteAvatar();
    /// The faces, after the signed-in account's own picture if there is one.
    AvatarList AddSocialAvatar() const;
    void BindToItem(AvatarList avatars);
    void ShowPage(int page);
    void HideItems();
    void PlusMinusToggle();

    std::vector<Weak<AvatarItem>> m_avatarItem = Field("m_avatarItem");
    Weak<ConfirmAvatar> m_confirmWindow = Field("m_confirmWindow");
    Button closeButton{this, "closeButton", &AvatarOverlay::Close};
    Button m_incrementButton{this, "m_incrementButton", &AvatarOverlay::IncrementPanel};
    Button m_decrementButton{this, "m_decrementButton", &AvatarOverlay::DecrementPanel};
    Toggle m_faceTog{this, "m_faceTog"};
    Toggle m_flagTog{this, "m_flagTog"};
    Toggle m_cuteTog{this, "m_cuteTog"};
    /// A-F, G-K, L-P, Q-U and V-Z.
    std::vector<Toggle> rangeToggles = Field("rangeToggles");

    AvatarList m_avatarModel;
    /// Counted from 1.
    int m_currentPanel = 1;
    int m_maxPanel = 1;
};
