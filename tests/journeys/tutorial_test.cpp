// The tutorial, played through the character's controls.
#include <gmock/gmock.h>

#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "tests/support/tutorial_fixture.h"

namespace Tavrin::Ostra::Client {

namespace {

using Tutorial = TutorialFixture;

TEST_F(Tutorial, CanBeFinishedWithAutomaticFireSwitchedOff) {
    StartAsNewPlayer();
    // Switched off before the range is there, so that no part of the tutorial is played with
    // automatic fire.
    System<UserLocalSettingsSystem>().AutoShooting.Set(false);
    WaitFor("the range", [&] { return Model() != nullptr; });
    const auto& range = *Stage::Find<BattleGeometryContainerTutorial>();

    StepFor(1s);
    EXPECT_FALSE(range.WayPoints.front()->IsLive()) << "before the player has looked around";
    // Looking around is the first task; the way points stay off until it is done.
    TurnToward(Self(), {5, 1.6F, 10});
    std::vector<std::string> counts;
    for (const auto& wayPoint : range.WayPoints) {
        const Node& point = wayPoint->GetNode();
        WaitFor("the marker's count", [&] {
            if (point.IsActive()) WalkToward(Self(), point.Position());
            // Both are asked for, as a count left over from the point before could still be on the
            // screen while this point is off.
            return point.IsActive() && Testing::TryFindShown("moveTaskProgress") != nullptr;
        });
        // Read before walking through the point, because reaching it moves the count on.
        counts.push_back(Testing::ShownText("moveTaskProgress"));
        WalkThrough(point);
    }
    EXPECT_THAT(counts, testing::ElementsAre("1 / 3", "2 / 3", "3 / 3"));

    // With automatic fire off, none of the targets may have fallen during the walk, so what
    // follows is due to the shots of ShootDown.
    for (const auto& target : Model()->EnemyPlayers) EXPECT_FALSE(target->HealthModel.IsDead.Get());
    for (const auto& target : Model()->EnemyPlayers) ShootDown(*target);

    WaitForState(GameStateType::Meta, 4s);
    EXPECT_EQ(server.RequestCount("/api/advance_task"), 1);
    // The tutorial must leave the player's own setting as it found it.
    EXPECT_FALSE(System<UserLocalSettingsSystem>().AutoShooting.Get());
}

// Looking around may end facing the wall behind the start; moving begins facing the first way point all the same.
TEST_F(Tutorial, MovingStartsFacingTheFirstWayPointWhereverTheLookEnded) {
    StartAsNewPlayer();
    WaitFor("the range", [&] { return Model() != nullptr; });
    const Node& first = Stage::Find<BattleGeometryContainerTutorial>()->WayPoints.front()->GetNode();
    const Node& body = Self().SelfVisualController()->CharacterRotation().GetNode();
    // How far the body is turned from the first way point, to either side. Height is left out of
    // the direction, so a point above or below the body makes no difference.
    const auto offFirst = [&] {
        const Vec3 ahead = first.Position() - body.Position();
        return std::abs(DeltaAngle(YawOf(body.Rotation()), YawOf(LookRotation({ahead.x, 0, ahead.z}))));
    };
    StepFor(1s);
    // The swipe goes on after the first turn has ended the look step.
    WaitFor("the turn away", [&] {
        // One to the side and ten back is about 174 degrees from straight ahead along z, clear of
        // the 150 asked for. The turn is repeated on each step until the way point is on as well,
        // which shows that the look step has ended.
        TurnToward(Self(), body.Position() + Vec3(1, 1.6F, -10));
        return offFirst() > 150 && first.IsActive();
    });
    StepFor(300ms);
    // The view must not be pulled round while the player may still be swiping; it turns to the way
    // point only after a pause.
    EXPECT_GT(offFirst(), 150) << "while the view is still moving";
    StepFor(1500ms);
    EXPECT_LT(offFirst(), 5);
}

// Turned away from the range, every target lies off the same edge of the screen: each has an arrow of its own there,
// and none covers another.
TEST_F(Tutorial, ArrowsToTargetsOffOneEdgeStandApart) {
    StartAsNewPlayer();
    WaitFor("the range", [&] { return Model() != nullptr; });
    // Looking around and then passing the way points brings the tutorial to its targets, whose
    // markers are examined below.
    TurnToward(Self(), {5, 1.6F, 10});
    for (const auto& wayPoint : Stage::Find<BattleGeometryContainerTutorial>()->WayPoints)
        WalkThrough(wayPoint->GetNode());

    const PlayerOtherModel& first = *Model()->EnemyPlayers[0];
    const Vec3 eye = Self().SelfVisualController()->CharacterRotation().GetNode().Position();
    const Vec3 toward = first.PlayerVisualDataProvider()->GetAimTrigger().Position() - eye;
    const auto arrows = [] {
        std::vector<ui::Rect> shown;
        for (ui::Element* marker : Testing::FindShown("markers").Children()) {
            if (marker->Find("markerImage").IsShown()) shown.push_back(marker->Find("markerImage").ScreenRect());
        }
        return shown;
    };
    // There must be one arrow for each target, with left sides less than 1 apart. An empty list is
    // harmless: the comparison is then not run, so front() is not called on it.
    const auto onOneEdge = [&](const std::vector<ui::Rect>& shown) {
        return static_cast<int>(shown.size()) == Model()->EnemyPlayers.Count() &&
               std::ranges::all_of(
                   shown, [&](const ui::Rect& arrow) { return std::abs(arrow.Min.x - shown.front().Min.x) < 1; });
    };
    // A quarter turn away from the first target.
    WaitFor("the arrows at one edge", [&] {
        // Swapping x and z and negating one gives a level direction at right angles to the target:
        // (0, 10) in x and z becomes (10, 0).
        TurnToward(Self(), eye + Vec3(toward.z, 0, -toward.x), 20);
        return onOneEdge(arrows());
    });
    // The wait ends the moment the arrows share an edge; the extra half second lets them settle,
    // and the condition is then checked again before their places are compared.
    StepFor(500ms);
    const std::vector<ui::Rect> shown = arrows();
    ASSERT_TRUE(onOneEdge(shown));
    for (std::size_t one = 0; one < shown.size(); ++one) {
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            // On a shared edge only the vertical spans can keep arrows apart. Spans 10 to 30 and
            // 30 to 50 pass, as touching is allowed, while 10 to 30 and 29 to 49 overlap and fail.
            EXPECT_TRUE(shown[one].Max.y <= shown[other].Min.y || shown[other].Max.y <= shown[one].Min.y)
                << one << " and " << other;
        }
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
