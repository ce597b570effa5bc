/*
 * Declares the settings screen and ties its elements to members and its buttons to handlers. The
 * code is in two files: SettingsOverlaySwitches.cpp has the toggles and LoadCurrentSettings, and
 * SettingsOverlay.cpp has the rest.
 */
#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// The player's profile, the device's switches, sign-in and help.
class SettingsOverlay : public BaseGameBundleOverlay<SettingsOverlay> {
public:
    void Open() override;
    /// Applies the stored switches again. The loader calls it on the hidden screen.
    void LoadCurrentSettings();
    // An empty url brings back the default picture. Each call stops the download begun by the one
    // before.
    void UpdateAvatar(const std::string& url);
    // Shows and records the name but does not switch the localization; the caller does that first.
    void UpdateLanguage(const std::string& name);

    void EditNameButton();
    // Saves the typed name unless it is empty or unchanged, and brings the label back.
    void DoneEditName();
    void OnClickClose();
    void OnClickAvatar();
    void OnClickHelp();
    void OnClickFeedback();
    void OnClickTermsAndPrivacy();
    void OnClickCredits();
    void OpenLanguages();
    /// Signs a guest in with that provider, and anyone else out.
    void OnLoginLogout(const std::string& method);
    void OnClickDeleteAccount();

    // For developers: shown only in a development build.
    void OnCheckAds();
    void OnReload();

    // Static, so a mail can be composed without an instance of this screen.
    static void SendEmail(const std::string& recipient, const std::string& subject, const std::string& body);

private:
    void OnStart() override;
    void Init();
    // Called at each Open, so the buttons follow the stored sign-in and the remote settings of
    // that moment.
    void ShowSignIn();
    void InitSwitches();
    void ToggleNotifications(bool enable);
    void ToggleSoundEffects(bool enable);
    void ToggleVibrate(bool enable);
    void ToggleAutoDaub(bool enable);
    void ToggleBackgroundSounds(bool enable);

    // The toggles get no handler here, unlike the buttons below. InitSwitches attaches one after
    // it has set the state.
    Toggle soundEffectsToggle{this, "soundEffectsToggle"};
    Toggle notificationsToggle{this, "notificationsToggle"};
    Toggle musicToggle{this, "musicToggle"};
    Toggle vibrateToggle{this, "vibrateToggle"};
    Toggle autodaubToggle{this, "autodaubToggle"};

    // One handler serves both signing in and signing out; ShowSignIn picks the caption to match.
    Button GoogleLoginButton{this, "GoogleLoginButton", [this] { OnLoginLogout("Google"); }};
    Button AppleLoginButton{this, "AppleLoginButton", [this] { OnLoginLogout("Apple"); }};
    Button DeleteAccountButton{this, "DeleteAccountButton", &SettingsOverlay::OnClickDeleteAccount};
    Button HelpCenterButton{this, "HelpCenterButton", &SettingsOverlay::OnClickHelp};
    Button TermsConditionsButton{this, "TermsConditionsButton", &SettingsOverlay::OnClickTermsAndPrivacy};
    Button feedbackButton{this, "feedbackButton", &SettingsOverlay::OnClickFeedback};
    Button creditsButton{this, "creditsButton", &SettingsOverlay::OnClickCredits};
    Button languageButton{this, "languageButton", &SettingsOverlay::OpenLanguages};
    Button avatarButton{this, "avatarButton", &SettingsOverlay::OnClickAvatar};
    Button editNameButton{this, "editNameButton", &SettingsOverlay::EditNameButton};
    Button closeButton{this, "closeButton", &SettingsOverlay::OnClickClose};
    Button m_checkAdsButton{this, "m_checkAdsButton", &SettingsOverlay::OnCheckAds};
    Button m_reloadButton{this, "m_reloadButton", &SettingsOverlay::OnReload};

    Label CopyrightText{this, "CopyrightText"};
    Label userId{this, "userId"};
    Label playerName{this, "playerName"};
    Label version{this, "version"};
    // Uses the language button's own name, so the current language is written on that button.
    Label language{this, "languageButton"};
    Image Avatar{this, "Avatar"};
    Image avatarRing{this, "avatarRing"};
    Image playerTier{this, "playerTier"};
    // Takes the place of playerName while the name is being edited.
    InputField m_inputField{this, "m_inputField"};
    Sprite defaultAvatar = Field("defaultAvatar");
    // Kept so that UpdateAvatar can stop a running download before it starts the next or shows the
    // default.
    RoutineHandle m_avatarDownload;
};
