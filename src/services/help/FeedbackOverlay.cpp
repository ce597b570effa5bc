/*
 * Puts the player's message and a block of diagnostics into one mail body, opens the mail app with
 * it and closes the overlay.
 */
#include "services/help/FeedbackOverlay.h"

#include "core/Format.h"
#include "engine/world/Application.h"
#include "platform/Configuration.h"
#include "player/PlayerDataManager.h"
#include "services/help/Mail.h"

void FeedbackOverlay::OnClickSend() {
    const DeviceInfo& device = Service<Device>().Info();
    const std::string body = Format(
        "{0}\n\n\n-------------------\nPlease do not delete the diagnostics information below; this data helps our "
        "engineers improve the app.\nUser ID: {1}\nApp Version: {2}\nDevice: {3}\nOS Version: {4}\n------------------",
        m_txtMessage.Text(), PlayerDataManager::Instance()->PlayerId(), Application::Version(), device.model,
        device.operatingSystem);
    // Compose escapes the body, so its line breaks and blanks survive inside the mailto link.
    Mail::Compose(Configuration::GetText("helpDesk.feedbackEmail"), "Corvane Casino Feedback", body);
    Close();
}
