/*
 * Brings links, engagement messages and direct calls together in Process, which goes back to the
 * lobby when asked and then opens an address or runs an action word. While
 * AllowedToProcessDeeplinkActions is false, the action waits in a single slot where a later one
 * replaces it, and ProcessStoredAction sends it through Process again. Promo codes go to a
 * PromoClaim of their own.
 */
#include "services/links/DeepLinkManager.h"

#include "core/Format.h"
#include "core/Text.h"
#include "core/Uri.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Device.h"
#include "services/links/DeepLinkActions.h"
#include "services/links/PromoClaim.h"
#include "services/links/UniversalLinksUtility.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/support/Profile.h"
#include "shell/support/Tarvel.h"

namespace {

constexpr std::string_view openablePrefixes[] = {"http://", "https://", "brivanacasino://", "mailto://"};

void Log(const std::string& message) {
    Tarvel::Log(message, "INFO", "NONE", false);
}

/// The text comes from outside, and the system would open an address of any scheme.
bool IsOpenableAddress(std::string_view text) {
    return std::ranges::any_of(openablePrefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

} // namespace

void DeepLinkManager::ProcessDeepLink(const std::string& url, const std::string& type) {
    Log(Format("ProcessDeepLink: {0} / type: {1}", url, type));
    const std::optional<Uri> uri = Uri::Parse(url);
    // The exchange stores the new address and hands back the previous one, so links A, A, B, A run
    // as A, B, A. An address that does not parse stops the test early and leaves lastDeepLinkUrl
    // as it was.
    if (!uri || std::exchange(lastDeepLinkUrl, url) == url) return;
    if (AppAction action = AppAction::FromLink(*uri); !action.action.empty()) Process(std::move(action));
    if (type == "universal_link") UniversalLinksUtility::ClearLocalUniversalLink();
}

void DeepLinkManager::ProcessEngagementDeepLink(const std::string& action, const std::string& arg1,
                                                const std::string& arg2) {
    if (!action.empty()) ProcessAction(action, arg1, arg2, true);
}

void DeepLinkManager::ProcessAction(const std::string& action, const std::string& arg1, const std::string& arg2,
                                    bool returnToHome) {
    Process({action, arg1, arg2, returnToHome});
}

/// By value, since going home can destroy the button that owns the texts.
void DeepLinkManager::Process(AppAction action) {
    if (!AllowedToProcessDeeplinkActions) {
        storedAction = std::move(action);
        return;
    }
    Log(Format("DeepLinkManager|ProcessAction: action: {0} arg1: {1} arg2: {2} returnToHome: {3}", action.action,
               action.arg1, action.arg2, action.returnToHome));
    Log(Format("DeepLinkManager|ProcessAction: before action gameMode: {0}", Profile::GetGameMode()));
    // This comes before the address check, so an outside address also leads back to the lobby
    // first.
    if (action.returnToHome && !MainLobbyOverlay::IsShown()) TopBarHUD::Instance()->ReturnToLobby(true, false);

    // An address keeps its case, which can matter in its path; only a word is lowered to match the
    // table.
    if (const std::string text = Text::Trim(action.action); IsOpenableAddress(text)) {
        Service<Device>().OpenUrl(text);
    } else {
        action.action = Text::ToLower(text);
        DeepLinkActions::Run(action);
    }

    if (action.returnToHome && LoadingOverlay::Exist()) LoadingOverlay::Exist()->Close();
    Log(Format("DeepLinkManager|ProcessAction: after action gameMode: {0}", Profile::GetGameMode()));
}

void DeepLinkManager::ProcessStoredAction() {
    // The slot is emptied before Process runs, so an action that has to be held once more is not
    // wiped out afterwards.
    if (auto held = std::exchange(storedAction, std::nullopt); held && !held->action.empty()) Process(std::move(*held));
}

void DeepLinkManager::HandlePromoCodeClaim(const std::string& promo, bool doubleable, bool silent,
                                           PromoCallback callback) {
    std::make_shared<PromoClaim>(promo, doubleable, silent)->Send(std::move(callback));
}
