/*
 * Swaps in a level's pick game.
 */
#include "meta/minigames/picks/MinigameSpriteStorage.h"

#include "shell/support/Extension.h"

Node MinigameSpriteStorage::CreateMinigame(int p_level) {
    // Keys start at 0, so level 1 is key 0. The lookup precedes the clearing, which keeps the
    // current game if it fails.
    const auto game = m_minigames.find(p_level - 1);
    if (game == m_minigames.end() || !game->second) return {};
    Extension::DestroyChildren(GetNode());
    return game->second.Instantiate(GetNode());
}
