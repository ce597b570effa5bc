#include "app/App.h"

#include "engine/world/Scenes.h"
#include "platform/Configuration.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "shell/startup/GameLoader.h"
#include "shell/startup/SplashController.h"

#include <stdexcept>

App::App(const Host::Options& hostOptions, const Json& configuration, PlatformKind platform) {
    if (const auto problem = Configuration::Load(configuration)) throw std::invalid_argument(*problem);
    m_host = std::make_unique<Host>(hostOptions);
    Preferences::Load();
    InstallPlatform(platform);

    Scenes::Register("Splash", [](const Node& root) { Instantiate<SplashController>(root); });
    Scenes::Register("Casino", [](const Node& root) {
        Scenes::SetActive("Casino"); // The loader's first step already makes a manager, which belongs here.
        Instantiate<GameLoader>(root);
    });
}

App::~App() {
    // The game's last hooks still use the services, and the services still use Qt.
    m_host->ShutDown();
    RemoveServices();
}

void App::Launch() {
    Scenes::Load("Splash");
}
