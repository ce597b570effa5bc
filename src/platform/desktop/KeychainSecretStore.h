#pragma once

#include "engine/Weak.h"
#include "platform/SecretStore.h"

/// Keeps the secrets of one data folder in one entry of the desktop's keychain. The keychain may ask the player to
/// unlock it, so it is read and written in the background.
class KeychainSecretStore : public SecretStore, public Tracked {
public:
    KeychainSecretStore();

private:
    void OnChanged() override;
    void OnRead(bool isAvailable, const std::string& stored);

    bool m_isAvailable = false;
};
