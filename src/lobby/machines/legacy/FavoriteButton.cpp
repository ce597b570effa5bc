/*
 * Fills one favourite tile from a chapter, which it keeps in themeIndex so that the panel can
 * later tell which machine was pressed.
 */
#include "lobby/machines/legacy/FavoriteButton.h"

#include "slots/engine/Theme.h"

void FavoriteButton::SetTheme(int chapter) {
    themeIndex = chapter;
    const Theme theme = Theme::FromChapter(chapter);
    picture.SetSprite(theme.ToThemeSprite());
    GetNode().Set("caption", theme.DisplayName());
    GetNode().SetName(theme.Name());
}

void FavoriteButton::SetComingSoon(bool comingSoon) {
    GetNode().Set("comingSoon", comingSoon);
}
