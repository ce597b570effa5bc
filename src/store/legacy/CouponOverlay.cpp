/*
 * Sends the typed code to the store's web page, and resets the panel on opening and closing.
 */
#include "store/legacy/CouponOverlay.h"

#include "core/Format.h"
#include "platform/Configuration.h"
#include "platform/Device.h"

void CouponOverlay::Open() {
    BaseGameBundleOverlay::Open();
    Init();
}

void CouponOverlay::Close() {
    BaseGameBundleOverlay::Close();
    Init();
}

void CouponOverlay::Init() {
    m_loading.SetActive(false);
    m_redeemPanel.SetActive(true);
    m_inputCode.SetText("");
}

void CouponOverlay::Redeem() {
    m_loading.SetActive(true);
    m_redeemPanel.SetActive(false);
    Service<Device>().OpenUrl(Configuration::GetText("stores.webUrl") +
                              FormatPath("redeem?code={0}", m_inputCode.Text()));
    // Closes without waiting for a result, as the page takes over from here.
    Close();
}
