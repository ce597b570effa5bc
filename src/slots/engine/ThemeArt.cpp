/*
 * Fetches a machine's icons from the shared sprite storage by theme value, with `None` answered
 * first because -1 is no index, and hands out the storage's current clips.
 */
#include "shell/assets/SpriteStorage.h"
#include "slots/engine/Theme.h"

Sprite Theme::ToThemeSprite() const {
    return *this == None ? Sprite() : SpriteStorage::Instance()->m_themeIcons.at(m_value);
}

Sprite Theme::ToThemeSpriteSmall() const {
    return *this == None ? Sprite() : SpriteStorage::Instance()->m_themeIconsSmall.at(m_value);
}

AudioClip Theme::ToBGM() const {
    return SpriteStorage::Instance()->bgm;
}

AudioClip Theme::ToBGMAuto() const {
    return SpriteStorage::Instance()->bgmAuto;
}

AudioClip Theme::ToWelcomeIntro() const {
    return SpriteStorage::Instance()->intro;
}
