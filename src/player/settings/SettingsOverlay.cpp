/*
 * Runs the settings screen apart from its switches, whose code is in SettingsOverlaySwitches.cpp.
 * Open applies what the remote settings, the build and the stored sign-in decide, while OnStart
 * fills in the player's details and binds the name field and the switches. The name and avatar
 * come from PlayerDataManager, and an edited name goes back there. LanguageOverlay reports a new
 * choice through UpdateLanguage.
 */
#include "player/settings/SettingsOverlay.h"

#include "backend/login/CasinoServer.h"
#include "engine/Localization.h"
#include "engine/world/Application.h"
#include "engine/world/Scenes.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/AdSdk.h"
#include "platform/Configuration.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "player/PlayerDataManager.h"
#include "player/avatars/AvatarOverlay.h"
#include "player/settings/AccountDeletion.h"
#include "player/settings/LanguageOverlay.h"
#include "services/events/EventManager.h"
#include "services/help/HelpDeskManager.h"
#include "services/help/Mail.h"
#include "services/settings/RemoteSettings.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/audio/AudioManager.h"

namespace {

constexpr int longestName = 14;

} // namespace

void SettingsOverlay::Open() {
    CopyrightText.SetText(RemoteSettings::CopyrightText());
    DeleteAccountButton.SetActive(RemoteSettings::AllowAccountDelete());
    ShowSignIn();
    // The help centre and the terms button share one flag with opposite senses, so exactly one of
    // them is active.
    HelpCenterButton.SetActive(RemoteSettings::ShouldDisplayHelpCenter());
    TermsConditionsButton.SetActive(!RemoteSettings::ShouldDisplayHelpCenter());
    const bool isDevelopment = Configuration::GetFlag("development");
    m_checkAdsButton.SetActive(isDevelopment);
    m_reloadButton.SetActive(isDevelopment);
    BaseGameBundleOverlay::Open();
}

// Sets visibility, use and caption of both provider buttons. For a player stored as "Google", the
// Google button reads "Sign Out of Google" if signing out is allowed; otherwise it reads "Signed
// In with Google" and cannot be pressed. The Apple button is hidden in both cases.
void SettingsOverlay::ShowSignIn() {
    const std::string signedIn = Preferences::GetString("PreviousAuthLevel", "Guest");
    // Any stored value other than the two provider names counts as a guest, and so does a missing
    // one, through the default.
    const bool isGuest = signedIn != "Google" && signedIn != "Apple";
    const bool canSignOut = RemoteSettings::ShowLogoutButton();
    // Whole captions, each a term of its own for the translations.
    struct Captions {
        const char* signIn;
        const char* signOut;
        const char* signedInWith;
    };
    const auto show = [&](const Button& button, const std::string& provider, bool allowed, Captions captions) {
        // The remote permission matters only to guests. A signed-in player keeps the button of
        // their own provider even when new sign-ins with it are turned off.
        button.SetActive(isGuest ? allowed : signedIn == provider);
        button.SetInteractable(isGuest || canSignOut);
        Label(button).SetText(isGuest ? captions.signIn : canSignOut ? captions.signOut : captions.signedInWith);
    };
    show(GoogleLoginButton, "Google", RemoteSettings::AllowGoogleLogin(),
         {"Sign in With Google", "Sign Out of Google", "Signed In with Google"});
    show(AppleLoginButton, "Apple", RemoteSettings::AllowAppleLogin(),
         {"Sign in With Apple", "Sign Out of Apple", "Signed In with Apple"});
}

void SettingsOverlay::OnStart() {
    const auto player = PlayerDataManager::Instance();
    version.SetText("Version: " + Application::Version());
    // "Guest" is only a caption for an empty name; nothing is written back to the player's data.
    playerName.SetPlainText(player->PlayerName().empty() ? "Guest" : player->PlayerName());
    userId.SetPlainText(player->PlayerId());
    m_inputField.OnEndEdit(Guard(&SettingsOverlay::DoneEditName));
    Init();
    InitSwitches();
}

void SettingsOverlay::Init() {
    const auto player = PlayerDataManager::Instance();
    language.SetText(Text::ToUpper(Localization::CurrentLanguage()));
    UpdateAvatar(player->Avatar());
    avatarRing.SetSprite(player->GetVIPAvatarRing());
    playerTier.SetSprite(player->GetTierIcon());
    playerTier.SetActive(player->IsHigherTier());
}

void SettingsOverlay::UpdateAvatar(const std::string& url) {
    // A slow download of an earlier picture must not replace the one chosen since.
    m_avatarDownload.Stop();
    // The earlier download has been stopped by now, so it cannot replace the default picture
    // afterwards.
    if (url.empty()) return Avatar.SetSprite(defaultAvatar);
    m_avatarDownload = StartRoutine(SpriteStorage::Instance()->GetSpriteRoutine(url, [this](const Sprite& sprite) {
        // An empty sprite is ignored, which leaves the present picture in place.
        if (sprite) Avatar.SetSprite(sprite);
    }));
}

// LanguageOverlay calls this after it has switched the localization, so only the caption and the
// event are left to do here.
void SettingsOverlay::UpdateLanguage(const std::string& name) {
    language.SetText(Text::ToUpper(name));
    EventManager::Instance()->Record_Player_ChangeSettings("Language", name);
}

void SettingsOverlay::EditNameButton() {
    m_inputField.SetCharacterLimit(longestName);
    // The label and the input field swap places here, and DoneEditName swaps them back.
    playerName.SetActive(false);
    m_inputField.SetActive(true);
    m_inputField.Focus();
}

// Runs when the field ends its edit, and also from OnClickClose.
void SettingsOverlay::DoneEditName() {
    m_inputField.SetActive(false);
    playerName.SetActive(true);
    const std::string typed = m_inputField.Text();
    // An empty entry or an unchanged name is dropped, so a name cannot be cleared here and nothing
    // is saved needlessly.
    if (typed.empty() || typed == playerName.Text()) return;
    playerName.SetPlainText(typed);
    PlayerDataManager::Instance()->SetPlayerName(typed);
}

void SettingsOverlay::OnClickClose() {
    AudioManager::PlayDefaultTapSound();
    // An active field means that an edit is still open; closing the screen then keeps the typed
    // name instead of losing it.
    if (m_inputField.ActiveSelf()) DoneEditName();
    Close();
}

void SettingsOverlay::OnClickAvatar() {
    AudioManager::PlayDefaultTapSound();
    AvatarOverlay::Instance()->Open();
}

void SettingsOverlay::OnClickHelp() {
    AudioManager::PlayDefaultTapSound();
    HelpDeskManager::Instance()->OnClickHelpCenter();
}

void SettingsOverlay::OnClickFeedback() {
    AudioManager::PlayDefaultTapSound();
    HelpDeskManager::Instance()->OnClickContactUs(false);
    EventManager::Instance()->Record_Player_SendFeedback();
}

void SettingsOverlay::OnClickTermsAndPrivacy() {
    AudioManager::PlayDefaultTapSound();
    HelpDeskManager::Instance()->OnClickTermsAndPrivacy();
    EventManager::Instance()->Record_Player_OpenLegal();
}

void SettingsOverlay::OnClickCredits() {
    AudioManager::PlayDefaultTapSound();
    EventManager::Instance()->Record_Player_ChangeSettings("Credits", "None");
}

void SettingsOverlay::OpenLanguages() {
    AudioManager::PlayDefaultTapSound();
    LanguageOverlay::Instance()->Open();
}

// Goes by the controller's current status, not by the stored value from which ShowSignIn takes the
// captions. The method matters only for a login; a logout ignores it.
void SettingsOverlay::OnLoginLogout(const std::string& method) {
    AudioManager::PlayDefaultTapSound();
    TopBarHUD::Instance()->ReturnToLobby(true, true, "unspecified");
    if (AWSController::Instance()->currentAuthStatus == AWSController::AuthType::Guest)
        CasinoServer::Instance()->Login(method);
    else
        CasinoServer::Instance()->Logout(true);
}

void SettingsOverlay::OnClickDeleteAccount() {
    AudioManager::PlayDefaultTapSound();
    AccountDeletion::Begin();
}

void SettingsOverlay::OnCheckAds() {
    Service<AdSdk>().ShowMediationDebugger();
}

void SettingsOverlay::OnReload() {
    Scenes::Load("Casino");
}

void SettingsOverlay::SendEmail(const std::string& recipient, const std::string& subject, const std::string& body) {
    Mail::Compose(recipient, subject, body);
}
