#pragma once

#include "services/links/AppAction.h"

/// What each action word does.
namespace DeepLinkActions {

/// The word must be trimmed and in lower case. An unknown one does nothing.
void Run(const AppAction& action);

} // namespace DeepLinkActions
