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
    node.SetRotation(Euler(0, 90, 0));
    mixer.EffectsVolume = 0.5;
    const Sound shot{.MinDistance = 5, .MaxDistance = 50};

    EXPECT_EQ(mixer.GainsOf(shot, Vec3(0)).Left, 0.5);
    const auto onTheRight = mixer.GainsOf(shot, Vec3(0, 0, -10));
    EXPECT_GT(onTheRight.Right, 2 * onTheRight.Left);
    EXPECT_LT(onTheRight.Right, 0.25);
    EXPECT_EQ(mixer.GainsOf(shot, Vec3(50, 0, 0)).Right, 0);
    EXPECT_EQ(mixer.GainsOf({.IsMusic = true}, std::nullopt).Left, 1);
}

TEST_F(AudioTest, MusicPlaysOnThroughSilenceAndAChangeOfModeUntilItsNodeIsSwitchedOff) {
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
    EXPECT_TRUE(mixer.IsPlaying(mixer.Play({.Clip = "sounds/explosion"})));
    EXPECT_FALSE(music.IsPlaying()) << "though its channel is busy again";
}

}  // namespace
}  // namespace engine
