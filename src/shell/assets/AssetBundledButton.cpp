/*
 * Either starts the bundle's download or runs the callback, depending on the cache, and shows
 * progress and state in the widgets.
 */
#include "shell/assets/AssetBundledButton.h"

#include "shell/assets/AssetBundleMngr.h"

void AssetBundledButton::OnTapButton() {
    if (!AssetBundleMngr::IsCached(m_assetBundleName))
        return AssetBundleMngr::Instance()->DownloadLevel(m_assetBundleName, this);
    // Set before the callback, which may build nodes through InstantiateResource.
    AssetBundleMngr::s_assetBundleName = m_assetBundleName;
    Call(m_callback);
}

void AssetBundledButton::ProgressBar(float progress) {
    m_downloadProgressImage.SetFill(progress);
    // A progress of 0.426 shows as 43%.
    m_progressText.SetText(fmt::format("{:.0f}%", progress * 100));
}

void AssetBundledButton::SetInteractable(bool interactable) {
    m_button.SetInteractable(interactable);
    for (const Image& image : m_images)
        image.SetColor(interactable ? ENABLED_COLOR : DISABLED_COLOR);
}
