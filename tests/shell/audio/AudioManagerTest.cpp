#include "shell/audio/AudioManager.h"

#include "platform/standins/SoundStandIn.h"
#include "player/PlayerDataManager.h"
#include "tests/support/AppTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Channel = Sound::Channel;

namespace {

class AudioManagerTest : public AppTest {
protected:
    void SetUp() override {
        PlayerDataManager::Create();
        AudioManager::Create();
        player = PlayerDataManager::Instance();
        audio = AudioManager::Instance();
        pilot.Frames(2);
    }

    // Casting to a reference throws if another sound service is installed, where a pointer would
    // be null.
    static float Volume(Channel channel) { return dynamic_cast<SoundStandIn&>(Service<Sound>()).Volume(channel); }

    Weak<PlayerDataManager> player;
    Weak<AudioManager> audio;
};

TEST_F(AudioManagerTest, NewMusicFadesTheOldOutAndTheLatestRequestWins) {
    audio->PlayMusic("bgm_keno");
    pilot.Wait(0.25);
    // Full music volume is 0.5, so about half of it is left a quarter of a second into the fade.
    EXPECT_NEAR(Volume(Channel::Music), 0.25, 0.08);
    audio->PlayMusic("bgm_bingo");
    pilot.Wait(0.45);
    // 0.45 s after the second request the old clip is still the only one played: keno was replaced
    // before it could start.
    EXPECT_THAT(SoundStandIn::Played(Channel::Music), ElementsAre("bgm_lobby"));
    pilot.Wait(0.7);
    EXPECT_EQ(Volume(Channel::Music), 0.5);

    audio->PlayMusic("no such clip");
    player->EnableMusic(false);
    audio->PlayMusic("bgm_keno");
    // Longer than the 1.15 s within which bingo came in above, so a wrongly accepted clip would
    // show.
    pilot.Wait(1.2);
    EXPECT_THAT(SoundStandIn::Played(Channel::Music), ElementsAre("bgm_lobby", "bgm_bingo"));
}

TEST_F(AudioManagerTest, ALoopRepeatsAfterItsDelayUntilStoppedOrSwitchedOff) {
    const float length = AudioClip::Find("spinning").Length();
    audio->PlaySound("spinning", true, 1);
    // Stopped before the first delay is over, so the pending loop must never sound.
    audio->StopSoundEffects();
    pilot.Wait(2);
    EXPECT_THAT(SoundStandIn::Played(), IsEmpty());

    audio->PlaySound("spinning", true, 1);
    audio->PlaySound("spinning", true, 1);
    // Just short of the 1 s delay, which therefore comes before the first play too.
    pilot.Wait(0.9);
    EXPECT_THAT(SoundStandIn::Played(), IsEmpty());
    pilot.Wait(0.3 + length);
    EXPECT_EQ(SoundStandIn::Played().size(), 2u);

    // Switching effects off has to end loops already running, not only refuse new ones.
    player->EnableSFX(false);
    pilot.Wait(2 * length);
    EXPECT_EQ(SoundStandIn::Played().size(), 2u);
}

TEST_F(AudioManagerTest, ATapTicksOnlyWithEffectsAndVibrationOn) {
    // With effects off nothing sounds, even with vibration on. The other two rounds play two clips
    // each, and only the last gives the haptic tick.
    for (const auto& [effects, vibration] : {std::pair(false, true), {true, false}, {true, true}}) {
        player->EnableSFX(effects);
        player->EnableVibrate(vibration);
        AudioManager::PlayDefaultTapSound();
        audio->PlaySound("maxbet");
        pilot.Frames(2);
    }
    EXPECT_THAT(SoundStandIn::Played(), ElementsAre("sfx_tap", "maxbet", "sfx_tap", "maxbet"));
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("haptics Selection")).Times(1));
}

TEST_F(AudioManagerTest, AFadeDoesNotUndoAMute) {
    audio->SoundOff(false);
    EXPECT_EQ(Volume(Channel::Effects), 0);
    // With true only the effects come back and the music stays at 0; false, below, restores the
    // music too.
    audio->SoundOn(true);
    pilot.Wait(0.6);
    EXPECT_EQ(Volume(Channel::Music), 0);
    EXPECT_EQ(Volume(Channel::Effects), 1);
    audio->SoundOn(false);
    EXPECT_EQ(Volume(Channel::Music), 0.5);
}

TEST_F(AudioManagerTest, EveryNamedClipIsAudibleAndDoesNotClip) {
    auto names = Text::Split(
        "bgm_lobby bgm_keno bgm_bingo bgm_designhome sfx_tap completeDownload taplockedtheme3 claim_coins moneygain "
        "entry_earned_sfx furniture_earned_sfx spinning finishedspin increment decrement maxbet popbt slotsAutoCharge "
        "dozerShakeCoins Bonus FreeSpin BigWin slotsjackpot slotsWildConverter puro34 puro5 WinningPaylines "
        "WinningPaylinesShort spinwheeltap spinwheelflipper welcome-bingo bingoDaub bingoWin gen_youwin bingo_start "
        "bingo_countdown result2 result5 bingo-b bingo-i bingo-n bingo-g bingo-o gacha minigameTap minigameGameOver",
        " ");
    for (int ball = 1; ball <= 75; ++ball)
        names.push_back(std::to_string(ball));
    for (int note = 1; note <= 22; ++note)
        names.push_back("pi_bet" + std::to_string(note));

    for (const std::string& name : names) {
        const AudioClip clip = AudioClip::Find(name);
        // Asserted because minmax needs at least one sample.
        ASSERT_GT(clip.Length(), 0.03) << name;
        const auto [low, high] = std::ranges::minmax(clip.Samples());
        // Negation and unary plus both promote a sample narrower than int, so std::max gets one
        // type and negating the lowest value cannot overflow.
        EXPECT_THAT(std::max(-low, +high), testing::AllOf(testing::Gt(6'000), testing::Lt(30'000))) << name;
    }
}

} // namespace
