/*
 * Runs account deletion as a chain in which each step is started by a callback of the one before.
 * Begin asks for a first confirmation, AskToType asks for a typed word, Delete closes the lobby
 * and posts the request, and OnReply handles the result. The routines run on GameLoader, so they
 * do not depend on the screen that started them.
 */
#include "player/settings/AccountDeletion.h"

#include "backend/login/CasinoServer.h"
#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "engine/world/Application.h"
#include "engine/world/Scenes.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/startup/GameLoader.h"

namespace {

constexpr double pauseSeconds = 0.25;

void Restart() {
    Scenes::Load("Casino");
}

void OnReply(const Json& reply) {
    if (!AWSResponseModels::Succeeded(reply)) {
        PromptOverlay::Instance()->Open(
            "DELETION ERROR", "There was an issue deleting your account; please contact support or try again.",
            Restart);
        return;
    }
    // Reached only after a successful reply, so a failed request leaves the login and the stored
    // preferences as they were.
    CasinoServer::Instance()->Logout(false);
    Preferences::DeleteAll();
    PromptQuestionOverlay::Instance()->Open(
        "ACCOUNT DELETED",
        "If you would like to create a new guest account, tap Okay. Otherwise, tap Close to exit the app.", "OKAY",
        "CLOSE", Restart, Application::Quit, false, true);
}

Routine Delete() {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    TopBarHUD::Instance()->Close();
    MainLobbyOverlay::Instance()->Close();
    co_await RealSeconds(pauseSeconds);
    // The path alone names the account, so the body is empty. OnReply decides what happens next.
    LoadingIndicatorOverlay::Instance()->OpenWithAction(AWSController::Instance()->SignedPostAsync(
        FormatPath("v2/player/delete/{0}", PlayerDataManager::Instance()->PlayerId()), "", OnReply));
}

Routine AskToType() {
    co_await RealSeconds(pauseSeconds);
    // Both questions use the same overlay instance, so the second has to wait until the first is
    // gone.
    co_await Until([] { return !PromptQuestionOverlay::IsShown(); });
    // The comparison ignores case, so "delete" passes as well as "DELETE". The other callback
    // ignores the text and only starts the deletion.
    PromptQuestionOverlay::Instance()->OpenInput(
        "DELETE ACCOUNT", "Please confirm by typing delete:", "DELETE", "CONFIRM",
        [](const std::string&) { GameLoader::Instance()->StartRoutine(Delete()); },
        [](const std::string& typed) { return Text::EqualsIgnoringCase(typed, "DELETE"); }, true, true);
}

} // namespace

void AccountDeletion::Begin() {
    PromptQuestionOverlay::Instance()->Open(
        "DELETE ACCOUNT?",
        "Deleting your account will also remove all info regarding your account including unlocks, purchases, and "
        "history; this will not be recoverable.",
        "DELETE", "CANCEL", [] { GameLoader::Instance()->StartRoutine(AskToType()); }, {}, true, false, true);
}
