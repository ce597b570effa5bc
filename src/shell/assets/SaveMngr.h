#pragma once

#include "engine/world/Application.h"
#include "shell/bases/MonoManager.h"

/// Dormant: the backend keeps the player's data, so nothing makes this manager and it stores nothing.
class SaveMngr : public MonoManager<SaveMngr> {
public:
    /// Only tells whether there is a save file.
    bool LoadPlayerData() const { return std::filesystem::exists(SAVE_PATH + "/SaveData/tUGnVyCnK39ukvLwXD==.bin"); }
    void SavePlayerData() const {}

private:
    const std::string SAVE_PATH = Application::DataDirectory();
};
