#pragma once

#include "core/Amount.h"
#include "shell/bases/BaseOverlay.h"

class CategoryButton;

/// The choice between a machine's bet categories. A locked one is bought with diamonds, by two taps.
class MachineSelectionOverlay : public BaseOverlay<MachineSelectionOverlay> {
public:
    MachineSelectionOverlay();

    /// By theme value. A machine that the catalogue lacks opens nothing.
    void Open(int p_theme);
    void Init(int p_theme);
    void Close() override;
    int ShownTheme() const { return m_theme; }

    void OnTapCategory(int p_category);

    // For the machine's download, which shows on the category that was tapped.
    void SetDLLock(bool value);
    void DownloadingProgress(float value);
    void ChangeInteractable(bool value);

private:
    using BaseOverlay::Open;
    bool OpensWhileClosing() const override { return true; }

    void Play(int category);
    void RequestUnlock(int category);
    void ShowUnlocked(int theme, int category);
    void OpenPopup(int p_category, const std::string& p_text);
    void ClosePopup() { m_popupObject.SetActive(false); }

    Label machineName{this, "machineName"};
    Button m_popupObject{this, "m_popupObject", &MachineSelectionOverlay::ClosePopup};
    Label m_popupText{this, "m_popupObject"};
    Button closeButton{this, "closeButton", &MachineSelectionOverlay::Close};
    Button blackArea{this, "blackArea", &MachineSelectionOverlay::Close};
    /// By bet category, as are the prices.
    std::vector<Weak<CategoryButton>> m_catbutton = Field("m_catbutton");
    /// Says why, where the catalogue offers no category that can be read.
    Node unavailable{this, "unavailable"};
    std::vector<Amount<int>> m_diamonds;

    int m_theme = 0;
    /// False while `m_categoryTap` is armed, so that another tap buys it.
    bool m_isFirstTap = true;
    int m_categoryTap = 0;
};
