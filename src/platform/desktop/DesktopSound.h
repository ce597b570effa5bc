#pragma once

#include "platform/desktop/SoundMixer.h"

/// Feeds the mix to the default output. Without one the game is simply silent.
class DesktopSound : public SoundMixer {
public:
    DesktopSound();
    ~DesktopSound() override;

private:
    class Stream;
    std::unique_ptr<Stream> m_stream;
};
