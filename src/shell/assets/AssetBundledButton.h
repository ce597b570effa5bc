/*
 * Ties a button to one bundle: a tap leads to OnTapButton, and AssetBundleMngr drives the lock and
 * progress display until it taps again.
 */
#pragma once

#include "engine/Widgets.h"

/// A button that downloads its bundle before it acts.
class AssetBundledButton : public Component {
public:
    // Runs only when the bundle is cached.
    Action m_callback;

    void OnTapButton();
    void SetDLLock(bool downloading) { m_downloadGameObject.SetActive(downloading); }
    void ProgressBar(float progress);
    void SetInteractable(bool interactable);

private:
    Button m_button{this, "m_button", &AssetBundledButton::OnTapButton};
    Node m_downloadGameObject{this, "m_downloadGameObject"};
    Image m_downloadProgressImage{this, "m_downloadProgressImage"};
    Label m_progressText{this, "m_progressText"};
    std::vector<Image> m_images = Field("m_images");
    // May hold only letters, digits, underscores and hyphens, or BundleCache refuses it.
    std::string m_assetBundleName = Field("m_assetBundleName");
    Color ENABLED_COLOR = Field("enabledColor");
    Color DISABLED_COLOR = Field("disabledColor");
};
