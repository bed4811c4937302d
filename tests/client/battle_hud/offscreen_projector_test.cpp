/*
 * Moves a target in front of, beside and behind a camera, steps a frame after each move and
 * compares what the projector's model then says. Destroying the target at the end must make the
 * projector report its disposal exactly once, even over several frames.
 */
#include "client/battle_hud/markers/ui_offscreen_projector.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using OffscreenProjector = LoopTest;

TEST_F(OffscreenProjector, KeepsItsTargetOnTheScreenAndEndsWithIt) {
    const Camera& camera = Stage::ActiveScene().AddChild("Camera").Add<Camera>();
    Node& target = Stage::ActiveScene().AddChild("Target");
    UIOffscreenProjectorTransform projector(camera, target);
    projector.Init();

    // The centre of the view is (640, 360) and y grows upwards: a target at y -9 lands on 0. One
    // straight behind the camera has no side of its own and goes to the right edge.
    const struct {
        Vec3 Place;
        bool OnScreen;
        Vec2 Point;
    } cases[] = {{{0, 0, 5}, true, {640, 360}},
                 {{20, 0, 5}, false, {1280, 360}},
                 {{0, -9, 5}, false, {640, 0}},
                 {{-1, 0, -5}, false, {0, 360}},
                 {{0, 0, -5}, false, {1280, 360}}};
    for (const auto& [place, onScreen, point] : cases) {
        target.SetPosition(place);
        Step();
        EXPECT_EQ(projector.Model.IsTargetOnScreen.Get(), onScreen);
        EXPECT_EQ(glm::round(projector.Model.ScreenTargetProjection.Get()), point);
    }
    EXPECT_EQ(projector.Model.OffscreenTargetDirection.Get(), Vec2(99, 0));

    int disposals = 0;
    const Subscription watching = projector.Model.Disposed.Subscribe([&] { ++disposals; });
    target.Destroy();
    Step(3);
    EXPECT_EQ(disposals, 1);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
