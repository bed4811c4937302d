/*
 * Plays an offline battle under an autopilot, once for each location listed at the end, and checks
 * what reaches the screen. One test samples the draw counters through the opening of the fight and
 * bounds their peaks; the other waits for the player to die and checks where the camera has put
 * the body.
 */
#include <gtest/gtest.h>

#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {
namespace {

class BattleViewTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(BattleViewTest, StaysWithinItsDrawCallsAndTrianglesFromTheSpawnToTheThickOfTheFight) {
    Window& screen = OpenWindow();
    StartAsNewPlayer();
    const Autopilot pilot(StartOfflineBattle(*this, GetParam()));

    DrawCounts most;
    // Eighty looks half a second apart span 40 s of the battle. The two peaks are kept apart and
    // may come from different frames.
    for (int look = 0; look < 80; ++look) {
        screen.Draw();
        most.DrawCalls = std::max(most.DrawCalls, Screen::Counts().DrawCalls);
        most.Triangles = std::max(most.Triangles, Screen::Counts().Triangles);
        StepFor(500ms);
    }
    EXPECT_LE(most.DrawCalls, 100);
    EXPECT_LE(most.Triangles, 40'000);
    EXPECT_GT(most.Triangles, 10'000) << "The level was not drawn.";
    RecordProperty("draw_calls", most.DrawCalls);
    RecordProperty("triangles", most.Triangles);
}

TEST_P(BattleViewTest, TheCameraStepsBackToWatchThePlayerFall) {
    StartAsNewPlayer();
    RoomBattle& battle = StartOfflineBattle(*this, GetParam());
    const Autopilot pilot(battle);
    const PlayerSelfModel& self = *battle.Model->PlayerSelf;
    WaitFor("the player's death", [&] { return self.HealthModel.IsDead.Get(); }, 200s);
    StepFor(900ms);

    const Vec3 hips = Camera::Main()->WorldToViewportPoint(self.RootObject()->Require("Hips").Position());
    // Viewport coordinates run from 0 to 1, so 0.5 on both axes is the middle of the screen.
    EXPECT_LT(glm::distance(Vec2(hips), Vec2(0.5F)), 0.1F);
    EXPECT_GT(hips.z, 1);
}

INSTANTIATE_TEST_SUITE_P(, BattleViewTest, testing::Values(DesertLocation, HarborLocation));

}  // namespace
}  // namespace Tavrin::Ostra::Client
