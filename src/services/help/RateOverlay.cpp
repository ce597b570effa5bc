/*
 * Decides when to ask for a rating and leads the player to the store page or the ticket form.
 * Schedule marks the prompt as due, Open shows it at most once as long as the "RateShow"
 * preference is kept, and each way out releases the held slot machine through ResumeSlots.
 */
#include "services/help/RateOverlay.h"

#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/help/HelpDeskManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/startup/GameLoader.h"
#include "slots/engine/SlotsGameController.h"

bool RateOverlay::rated() {
    return Preferences::GetInt("Rated") == 1;
}

void RateOverlay::Schedule() {
    constexpr int lastLevelLeftAlone = 5;
    // The comparison is strict: level 5 is left alone and level 6 is the first to be asked.
    if (PlayerDataManager::Instance()->Level() > lastLevelLeftAlone && !rated()) shouldOpen = true;
}

void RateOverlay::Open() {
    shouldOpen = false;
    // The machine must be released here too, since no overlay opens whose Close would do it.
    if (rated() || Preferences::GetInt("RateShow") == 1) return ResumeSlots();

    m_messageText.SetText("ENJOY PLAYING BRIVANA CASINO?\nPLEASE RATE US!");
    Preferences::SetInt("RateShow", 1);
    Preferences::SetInt("firstTimeRate", 0);
    BaseOverlay::Open();
    if (const auto loader = GameLoader::Instance(); loader->isAutoClose)
        Invoke("Close", static_cast<float>(loader->delayClose), [this] { Close(); });
}

void RateOverlay::Close() {
    ResumeSlots();
    BaseOverlay::Close();
    // Drops a pending automatic close, so it cannot fire after the player has closed the overlay.
    // The name must match the one given to Invoke.
    CancelInvoke("Close");
}

void RateOverlay::ResumeSlots() {
    SlotsGameController::HoldIfLoaded(false);
}

void RateOverlay::onRateGame() {
    Service<Device>().OpenUrl(Configuration::GetText("stores.googlePlayUrl"));
    EventManager::Instance()->Record_Player_OpenRateApp();
    PromptOverlay::Instance()->Open("THANK YOU!", "Thanks for rating us! \nWe appreciate your feedback.", ResumeSlots);
    Close();
}

void RateOverlay::SendFeedback() {
    Close();
    // Passing true adds the "rateMyApp" tag to the ticket.
    HelpDeskManager::Instance()->OnClickContactUs(true);
    EventManager::Instance()->Record_Player_SendFeedback();
}
