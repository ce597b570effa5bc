/*
 * Runs one short prompt per placement, with up to three spoken screens. OpenFromPlacement turns a
 * call away unless the settings allow it, then stores the placement, which the texts, events and
 * done flag all go by, and starts the screens. These praise the player, raise and lift a toast,
 * then show the sign-in panel, which only a guest gets to see. The panel's buttons lead on through
 * OnLogin or NextScreen, and both routes come to EndTutorial.
 */
#include "tutorials/PostGameTutorialOverlay.h"

#include "backend/login/CasinoServer.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "tutorials/Tutorials.h"

namespace {

constexpr auto entriesCurrency = "cur2";

// One flag per placement: "bingo" gives register_bingo_tutorial. With another pattern, prompts
// already done would show again.
std::string DoneKey(const std::string& placement) {
    return Format("register_{0}_tutorial", placement);
}

Node Toast() {
    const auto toast = TopBarHUD::Instance()->m_toast;
    return toast ? toast->GetNode() : Node();
}

} // namespace

// The keys are also the list of accepted placements, since OpenFromPlacement refuses one it can't
// find here. Each holds three texts, for screens 0 to 2.
const std::map<std::string, std::vector<std::string>> PostGameTutorialOverlay::Default_Screen_Texts = [] {
    constexpr auto entries =
        "Each spin also offers you the chance to earn entries for cash giveaways from $50 up to <u>$10,000</u>!";
    constexpr auto signIn = "Sign in now to save your entries and receive a FREE coin bonus!";
    constexpr auto bingoEntries = "Don't forget: during Bingo gameplay, you can also earn entries for cash giveaways "
                                  "from $50 up to <u>$10,000</u>!";
    return std::map<std::string, std::vector<std::string>>{
        {"slots",
         {"Good job on leveling up! Keep spinning to unlock new machines and Instant Win prize tiers up to $100!",
          entries, signIn}},
        {"tournament",
         {"Congrats on posting your first Tournament score! Don't forget, players with the highest scores can WIN "
          "CASH!",
          entries, signIn}},
        {"bingo",
         {"You played your first Bingo round — nice work! Keep playing to earn Golden Tickets for Live Bingo, where "
          "you can WIN REAL CASH every night!",
          bingoEntries, signIn}},
        {"bingotournaments",
         {"You played your first Bingo round — nice work! Keep playing to earn more Tournament Points & top the "
          "leaderboard to WIN REAL CASH!",
          bingoEntries, signIn}},
        {"sweepstakes",
         {"Also, don't forget to register!", "Registering saves all the entries you earn for the Giant Giveaway.",
          "So, sign in now to save those entries and receive a FREE coin bonus too!"}},
    };
}();

bool PostGameTutorialOverlay::HasCompletedTutorial(const std::string& p_placement) {
    return IsFlagSet(DoneKey(p_placement));
}

bool PostGameTutorialOverlay::IsGuest() {
    return AWSController::Instance()->currentAuthStatus == AWSController::AuthType::Guest;
}

void PostGameTutorialOverlay::OpenFromPlacement(const std::string& p_placement) {
    // Two level-ups in a row ask twice; the second would skip a screen or end the first prompt.
    if (isOnTutorial) return;
    const auto texts = Default_Screen_Texts.find(p_placement);
    if (!RemoteSettings::ShouldDisplayCash() || !RemoteSettings::ShouldDisplaySweepstakes() ||
        !RemoteSettings::ShouldDisplayInstantWin() || HasCompletedTutorial(p_placement) ||
        texts == Default_Screen_Texts.end())
        return Close();

    // Set after the checks, and not while a prompt is on: EndTutorial stores the flag under this
    // name, so it has to stay that of the prompt being shown.
    placement = p_placement;
    TutorialOverlay::Open();
    DropAllHighlights();
    googleLoginButton.SetActive(RemoteSettings::AllowGoogleLogin());
    appleLoginButton.SetActive(RemoteSettings::AllowAppleLogin());
    // OnLogin ends the prompt without hiding the panel, so the next opening has to.
    registerObject.SetActive(false);

    BuildTexts("Register", texts->second, true, placement);
    toastTitleText = RemoteSettings::RegisterFTUEToastTitle(Default_Screen_1_Notif_Top_Text);
    toastMessageText = RemoteSettings::RegisterFTUEToastMessage(Default_Screen_1_Notif_Bottom_Text);
    loginRewardText.SetText(RemoteSettings::RegisterFTUELoginRewardText(Default_Screen_2_Reward_Text));

    currentScreen = -1;
    isOnTutorial = true;
    EventManager::Instance()->Record_Register_StartTutorial(placement);
    NextScreen();
}

void PostGameTutorialOverlay::ShowScreen(int screen) {
    using enum DialogAlignment;
    using enum HostAlignment;
    using enum HostVisualOption;
    using enum HostAnimationOption;
    // Recorded before the screen decides whether to show. A signed-in player at "sweepstakes"
    // gives start, screen 0 and end, with no dialog.
    EventManager::Instance()->Record_Register_TrackTutorial(placement, screen);
    switch (screen) {
    case 0:
        // This placement talks of registering from its first text; the others have two screens for
        // signed-in players and end at screen 2.
        if (placement == "sweepstakes" && !IsGuest()) return EndTutorial();
        ShowDialog(screen, Bottom, Left, FullBody, Wave, NextOption::Button);
        break;
    case 1:
        ShowDialog(screen, Bottom, Right, FullBody, Hips, NextOption::Button, Default_Screen_1_Disclaimer_Text);
        TopBarHUD::Instance()->SpawnGenericToast(toastMessageText, toastTitleText,
                                                 SpriteStorage::Instance()->GetCurrencySprite(entriesCurrency, -1),
                                                 entriesCurrency, -1);
        HighlightObject(Toast(), false);
        break;
    case 2:
        TopBarHUD::Instance()->HideToast();
        ResetHighlightedObject(Toast());
        // Comes after the toast is hidden and reset, which a signed-in player's early end would
        // otherwise skip.
        if (!IsGuest()) return EndTutorial();
        registerObject.SetActive(true);
        // Below the panel, and she stands clear of its buttons.
        PlaceIn([this] { return Tutorials::RoomBelow({registerObject}); });
        // No next button: the panel's own buttons are the way on, and leaving calls NextScreen,
        // which leads to screen 3.
        ShowDialog(screen, Bottom, Left, FullBody, Wave, NextOption::None, Default_Screen_2_Disclaimer_Text);
        break;
    case 3:
        registerObject.SetActive(false);
        EndTutorial();
        break;
    default: break;
    }
}

// Leaving, staying a guest and signing in all end here, so a guest who declines isn't asked again
// at this placement.
void PostGameTutorialOverlay::EndTutorial() {
    if (!isOnTutorial) return;
    isOnTutorial = false;
    SetFlag(DoneKey(placement));
    EventManager::Instance()->Record_Register_EndTutorial(placement);
    Close();
}

void PostGameTutorialOverlay::OnLogin(const std::string& method) {
    AudioManager::PlayDefaultTapSound();
    if (method == "Guest") {
        using namespace RemoteSettings;
        // The prompt stays on until the popup is answered: going on as a guest runs EndTutorial,
        // while the empty callback leaves the panel up for signing in after all.
        PromptQuestionOverlay::Instance()->Open(
            RegisterGuestPopupTitle(Default_Guest_Popup_Title), RegisterGuestPopupMessage(Default_Guest_Popup_Message),
            RegisterGuestPopupOKText(Default_Guest_Popup_Okay), RegisterGuestPopupCloseText(Default_Guest_Popup_Close),
            Guard(&PostGameTutorialOverlay::EndTutorial), {}, true, false, false);
        return;
    }
    // Ended first, so the flag is stored before the login starts, and nothing here takes it back
    // if that fails.
    EndTutorial();
    if (BingoMenuOverlay::IsShown()) BingoMenuOverlay::Exist()->Close();
    TopBarHUD::Instance()->ReturnToLobby(true, true, "unspecified");
    CasinoServer::Instance()->Login(method);
}
