/*
 * Checks how loud sounds reach each ear, when a source counts as playing, and which decoded clips
 * the mixer keeps. Gains are computed without playing anything. The other tests choose SDL's audio
 * driver through the environment before OpenDevice, and the dummy driver lets them play without a
 * sound card.
 */
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace engine {
namespace {

class AudioTest : public LoopTest {
public:
    AudioMixer& mixer = Loop::Service<AudioMixer>();
    Node& node = Stage::Persistent().AddChild("Speaker");
};

TEST_F(AudioTest, ASoundIsPlacedByTheListenerAndOnlyEffectsFollowTheirVolume) {
    node.Add<AudioListener>();
    // After this turn the listener has negative z on its right.
    node.SetRotation(Euler(0, 90, 0));
    mixer.EffectsVolume = 0.5;
    const Sound shot{.MinDistance = 5, .MaxDistance = 50};

    EXPECT_EQ(mixer.GainsOf(shot, Vec3(0)).Left, 0.5);
    // Ten units away is beyond MinDistance, so even the louder side falls below half of the 0.5
    // heard at the listener's own place. At MaxDistance nothing is left.
    const auto onTheRight = mixer.GainsOf(shot, Vec3(0, 0, -10));
    EXPECT_GT(onTheRight.Right, 2 * onTheRight.Left);
    EXPECT_LT(onTheRight.Right, 0.25);
    EXPECT_EQ(mixer.GainsOf(shot, Vec3(50, 0, 0)).Right, 0);
    // Music has no place and ignores EffectsVolume, which is still 0.5 here.
    EXPECT_EQ(mixer.GainsOf({.IsMusic = true}, std::nullopt).Left, 1);
}

TEST_F(AudioTest, MusicPlaysOnThroughSilenceAndAChangeOfModeUntilItsNodeIsSwitchedOff) {
    // With a volume of 0 the source is silent, yet it has to count as playing.
    auto& music = node.Add<AudioSource>(Sound{.Clip = "sounds/lobby_music", .Volume = 0, .IsMusic = true});
    setenv("SDL_AUDIODRIVER", "absent", 1);
    mixer.OpenDevice();
    music.Play();
    EXPECT_FALSE(music.IsPlaying()) << "having no device is no error";

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer.OpenDevice();
    music.Play();
    mixer.SetMono(true);
    EXPECT_TRUE(music.IsPlaying());
    node.SetActive(false);
    // Started after the music has stopped, this sound may get the same channel. The source must
    // not take it for its own.
    EXPECT_TRUE(mixer.IsPlaying(mixer.Play({.Clip = "sounds/explosion"})));
    EXPECT_FALSE(music.IsPlaying()) << "though its channel is busy again";
}

// Every sound a player has heard is not kept: past the budget the one played longest ago goes, but never one that is
// still sounding, and one let go is read again when it is played next.
TEST_F(AudioTest, DecodedClipsStayWithinTheirBudgetAndNoSoundIsCutShort) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer.OpenDevice();
    // With no budget at all, a clip is kept only as long as it sounds.
    mixer.KeepClipsWithin(0);
    const AudioMixer::Voice explosion = mixer.Play({.Clip = "sounds/explosion"});
    EXPECT_TRUE(mixer.HoldsClip("sounds/explosion"));
    const AudioMixer::Voice shot = mixer.Play({.Clip = "sounds/shot_sniper"});
    EXPECT_TRUE(mixer.HoldsClip("sounds/explosion")) << "still sounding";
    EXPECT_TRUE(mixer.IsPlaying(explosion));

    mixer.Stop(explosion);
    mixer.Stop(shot);
    // Starting another sound is what makes the mixer let go of the two stopped clips.
    mixer.Play({.Clip = "sounds/reload_mg"});
    EXPECT_FALSE(mixer.HoldsClip("sounds/explosion"));
    EXPECT_FALSE(mixer.HoldsClip("sounds/shot_sniper"));
    EXPECT_TRUE(mixer.HoldsClip("sounds/reload_mg"));
    EXPECT_TRUE(mixer.IsPlaying(mixer.Play({.Clip = "sounds/explosion"}))) << "read again";

    mixer.KeepClipsWithin(AudioMixer::ClipBudget);
    mixer.Play({.Clip = "sounds/shot_sniper"});
    EXPECT_TRUE(mixer.HoldsClip("sounds/reload_mg")) << "within the budget, nothing goes";
    EXPECT_LE(mixer.ClipBytes(), AudioMixer::ClipBudget);
}

}  // namespace
}  // namespace engine
