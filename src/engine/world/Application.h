#pragma once

#include "core/Action.h"

#include <filesystem>
#include <string>

enum class Key { Back, R };

namespace Application {

std::string Version();
/// Where preferences and caches are kept.
std::filesystem::path DataDirectory();
/// The baked, read-only files that ship with the app.
std::filesystem::path AssetDirectory();

/// Runs on the main thread at the start of the next frame. Any thread may call this.
void Post(Action action);
/// The same after a stretch of real time, with no owner that could stop it. Main thread only.
void PostAfter(double realSeconds, Action action);

/// True during the one frame after the key went down. Escape is the back key.
bool WasKeyPressed(Key key);
int TouchCount();

/// The link that the app was started or last opened with, if any.
std::string LaunchUrl();
/// Links that arrive later. Returns the way to stop listening.
Action OnLink(std::function<void(const std::string& url)> listener);

/// On a desktop, only a minimised or hidden window has lost focus.
bool HasFocus();
/// Gives back the memory of pictures that nothing shows.
void UnloadUnusedAssets();

/// The app ends after this frame.
void Quit();
bool IsQuitting();
bool HasShutDown();

// For hosts.

void SetLaunchUrl(std::string url);
void DeliverLink(const std::string& url);
void SetFocus(bool hasFocus);

} // namespace Application
