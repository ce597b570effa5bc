/*
 * Mixes looping and single clips into a small buffer and checks the samples.
 */
#include "platform/desktop/SoundMixer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Channel = Sound::Channel;

TEST(SoundMixer, AddsLoopsAndOneShotsAtTheirVolumesWithoutOverflow) {
    SoundMixer mixer;
    std::vector<int16_t> output(4);
    mixer.SetVolume(Channel::Music, 0.5f);
    mixer.Play(Channel::Music, AudioClip("tune", {20, 40, 60}), true);
    mixer.Play(Channel::Effects, AudioClip("tap", {1, 2}), false);
    mixer.Mix(output);
    // The looped tune at half volume gives 10, 20, 30, 10, and the tap adds 1 and 2 once.
    EXPECT_THAT(output, ElementsAre(11, 22, 30, 10));

    mixer.Stop(Channel::Music);
    for (int copy = 0; copy < 3; ++copy)
        mixer.Play(Channel::Effects, AudioClip("loud", {30'000, -30'000}), false);
    // Three copies add up to 90,000, beyond 16 bits, and must not wrap round.
    mixer.Mix(output);
    EXPECT_THAT(output, ElementsAre(testing::Gt(32'000), testing::Lt(-32'000), 0, 0));
}
