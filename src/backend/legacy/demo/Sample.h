#pragma once

#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "engine/Component.h"

namespace TarvelClient {

/// Shows how the legacy client is called. The app never makes one.
class Sample : public Component {
public:
    void LoadSettings();
    void FacebookLogin();
    void GuestLogin();
    void SaveUserSetting();
    void LoadUserSetting();
    void SaveGameSetting();
    void LoadGameSetting();

    /// Tells whether the login's token is the one that the access token must give.
    bool FacebookLoginCallback(const TarvelCallbackReturn& dict) const;
    static void GuestLoginCallback(const TarvelCallbackReturn& dict);

private:
    void OnCreate() override { LoadSettings(); }

    std::string plain_token;
};

} // namespace TarvelClient
