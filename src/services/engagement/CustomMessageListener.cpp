#include "services/engagement/CustomMessageListener.h"

#include "engine/world/Time.h"
#include "shell/audio/AudioManager.h"

void CustomMessageListener::OnShow() {
    // A message can come before the loader has made the audio manager.
    if (const auto audio = AudioManager::Instance()) audio->SoundOff(false);
    Time::SetScale(0);
}

void CustomMessageListener::OnDismiss() {
    Time::SetScale(1);
    if (const auto audio = AudioManager::Instance()) audio->SoundOn(false);
}
