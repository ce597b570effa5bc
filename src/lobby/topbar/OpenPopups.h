#pragma once

#include "engine/Node.h"

/// What going back does to the screens that lie over the lobby or a game.
namespace OpenPopups {

/// Dismisses each of them as its own way out would.
void CloseAll(const Node& backMenu);

/// Gives the back key to the one on top: of the screens that the key knows by name, the one drawn last, unless a
/// dialog is drawn over every one of them that the drawing places, which is then closed by its own way out or, if it
/// waits for an answer, left as it is. False when none has a claim on it.
bool TakeBackKey(const Node& backMenu);

} // namespace OpenPopups
