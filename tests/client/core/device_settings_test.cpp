/*
 * Checks that changing a local setting is enough to change what the device, the textures and the
 * audio do. The first two tests hand the fixture's settings to a system or component once, in
 * Init, and afterwards only set values, so later effects must come from the change itself. The
 * last test covers the reindexer, which works on the materials of the renderers it is given.
 */
#include "client/core/resources/audio_controller.h"
#include "client/core/resources/audio_system.h"
#include "client/core/resources/editor_lightmap_reindexer.h"
#include "client/core/resources/frame_rate_system.h"
#include "client/core/resources/quality_graphics_system.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace Tavrin::Ostra::Client {
namespace {

class DeviceSettingsTest : public LoopTest, public IGameSystemLocator {
public:
    UserLocalSettingsSystem settings;
    Node& node = Stage::Persistent().AddChild("Sound");

private:
    // Answers every name with the settings, so code under test may ask for that system only; a
    // request for another type would be handed the wrong object.
    IGameSystem& GetSystem(std::string_view /*name*/) override { return settings; }
};

TEST_F(DeviceSettingsTest, QualityAndFrameRateApplyAtOnceAndOnEachChange) {
    // Set before Init, so the 30 expected below shows that Init applies the current value without
    // waiting for a change.
    settings.TargetFrameRate.Set(30);
    QualityGraphicsSystem quality;
    FrameRateSystem frameRate;
    quality.Init(*this);
    frameRate.Init(*this);
    EXPECT_EQ(Texture::MasterLimit(), 1);
    EXPECT_EQ(Loop::Service<Device>().TargetFrameRate, 30);

    settings.QualityGraphicsType.Set(3);
    EXPECT_TRUE(quality.FlareLayer.Get() && quality.PostEffects.Get());
    EXPECT_EQ(Texture::MasterLimit(), 0);
    // Quality 4 is not applied: it is reported as one logged error, and Set does not throw.
    settings.QualityGraphicsType.Set(4);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(DeviceSettingsTest, WhatIsSwitchedOffStaysSilentAndComesBackAtItsLevel) {
    auto& music = node.Add<AudioSource>(Sound{.IsMusic = true});
    auto& effects = node.Add<AudioController>();
    AudioSystem audio(music);
    audio.Init(*this);
    effects.Init(settings);

    // The levels are set while both switches are off, so the sum stays 0. Both values are exact in
    // binary, which lets them be compared with EXPECT_EQ.
    settings.MusicLevel.Set(0.25);
    settings.FXLevel.Set(0.5);
    EXPECT_EQ(music.Volume() + effects.MasterVolume(), 0);
    settings.IsMusicAllowed.Set(true);
    settings.IsFXAllowed.Set(true);
    EXPECT_EQ(music.Volume(), 0.25);
    EXPECT_EQ(effects.MasterVolume(), 0.5);
}

TEST_F(DeviceSettingsTest, ReindexedSceneryShowsItsBakedLightAndGlassStaysGlass) {
    auto& wall = node.AddChild("Wall").Add<MeshRenderer>(nullptr, Material());
    auto& glass = node.AddChild("Glass").Add<MeshRenderer>(nullptr, Material());
    // Has to be set before the reindexer is added, because the results are read straight after,
    // with no frame in between.
    glass.Material.Shading = Shading::Blended;
    node.Add<EditorLightmapReindexer>(std::vector<EditorLightmapReindexerData>{{wall, 0}, {glass, 0}});
    EXPECT_EQ(wall.Material.Shading, Shading::Baked);
    EXPECT_EQ(glass.Material.Shading, Shading::Blended);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
