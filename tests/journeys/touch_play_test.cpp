// The tutorial and a battle, from the first touch to the lobby, with nothing but fingers on the screen.
#include "client/app/states/tutorial_state.h"
#include "client/battle_actors/bots/core_bot_path.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "tests/support/offline_battle.h"
#include "tests/support/thumbs.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::TryFindShown;

Vec3 ChestOf(const PlayerOtherModel& player) {
    return player.PlayerVisualDataProvider()->GetAimTrigger().Position();
}

// Holds what has to last from one step to the next: the path point being walked to, and whether
// the firing finger is down.
class TouchPlay : public GameTest {
protected:
    // Walks the bots' paths, and fires with a third finger at whoever comes into view.
    void Fight(const RoomBattle& battle, Thumbs& thumbs) {
        const PlayerSelfModel& self = *battle.Model->PlayerSelf;
        if (self.HealthModel.IsDead.Get()) {
            // The next life may start elsewhere, so the old path point is dropped and the nearest
            // one is looked up after the respawn.
            goal = nullptr;
            return;
        }
        const CoreBotPathPointContainer& paths = battle.Location->CoreBotPathPointContainer;
        const Vec3 position = self.RootObject()->Position() + Axis::Up;
        const auto& enemies = battle.Model->EnemyPlayers;
        // Takes the first living enemy in the list's order that is nearer than 25 and in sight,
        // which need not be the closest one.
        const auto target = std::ranges::find_if(enemies, [&](const auto& enemy) {
            return !enemy->HealthModel.IsDead.Get() && glm::distance(ChestOf(*enemy), position) < 25 &&
                   CanSee(self, ChestOf(*enemy));
        });
        SetFiring(target != enemies.end());
        if (firing) {
            // A centred stick stops the walk, so the shots are fired standing.
            thumbs.Push(Vec2(0));
            return thumbs.LookAt(ChestOf(**target));
        }
        if (!goal) goal = &paths.GetNearestPathPoint(position);
        // Once within 1 of the point, the walk goes on to its successor. The goal is set by then,
        // as the line above has filled it in at the start and after a death.
        if (glm::distance(position, goal->Anchor) < 1) goal = &paths.GetNextPathPoint(*goal);
        thumbs.WalkTo(goal->Anchor);
    }

    void SetFiring(bool wanted) {
        ui::Element* const trigger = TryFindShown("shootAltButton");
        // The order of the two tests matters. Without a trigger on the screen the function returns
        // before the exchange, so firing still tells what the finger does and the next call tries
        // again. With a trigger, firing false and wanted true, the exchange yields false, which
        // differs from true, and the finger goes down; equal values leave it alone.
        if (!trigger || std::exchange(firing, wanted) == wanted) return;
        Input& input = Loop::Service<Input>();
        firing ? input.PressFinger(1, trigger->ScreenRect().Center()) : input.LiftFinger(1);
    }

    const CoreBotPathPoint* goal = nullptr;
    bool firing = false;
};

TEST_F(TouchPlay, TheTutorial) {
    StartAsNewPlayer();
    WaitFor("the first hint", [] { return TryFindShown("tutorialLookAround") && !TopWindow(); });
    // The cast is not checked; the wait above has made sure that the tutorial is the current
    // state.
    const TutorialModel& model = *static_cast<TutorialState&>(*Machine().CurrentState()).Model();
    Thumbs thumbs(model.PlayerSelf);
    Step(2);
    // The stick is held back until the player has looked around.
    EXPECT_FALSE(TryFindShown("move"));

    WaitFor("the stick", [&] {
        thumbs.LookAt({10, 1.6F, 5});
        return TryFindShown("move") != nullptr;
    });
    // The skip button, which is offered at the start, has gone by the time the stick appears.
    EXPECT_FALSE(TryFindShown("uiTutorialSkip"));
    for (const auto& wayPoint : Stage::Find<BattleGeometryContainerTutorial>()->WayPoints) {
        // Way points come alive one after another, so each must be marked within a second of the
        // last one being reached, before the walk to it begins.
        WaitFor("a way point to be marked", [&] { return wayPoint->IsLive() && TryFindShown("markerImage"); }, 1s);
        WaitFor("a way point to be reached", [&] {
            thumbs.WalkTo(wayPoint->GetNode().Position());
            return !wayPoint->IsLive();
        });
    }
    // Ends the walk, so that the targets are aimed at from a standstill.
    thumbs.LiftLeft();
    for (const auto& target : model.EnemyPlayers) {
        WaitFor("a target to fall", [&] {
            // No finger touches a trigger here: aiming alone has to bring the target down.
            thumbs.LookAt(ChestOf(*target));
            return target->HealthModel.IsDead.Get();
        });
    }
    WaitFor("the banner", [] { return TryFindShown("tutorialCompleted") != nullptr; }, 2s);
    WaitForState(GameStateType::Meta, 5s);
    // The pointer is captured only for a mouse; play by touch must leave it free.
    EXPECT_FALSE(Loop::Service<Input>().PointerCaptured);
}

TEST_F(TouchPlay, SkippingTheTutorial) {
    StartAsNewPlayer();
    WaitFor("the skip button", [] { return TryFindShown("uiTutorialSkip") && !TopWindow(); });
    Step(2);
    finger.Tap("uiTutorialSkip");
    WaitForState(GameStateType::Meta, 2s);
}

// At a desk the mouse turns the view from the start; Escape skips, and Ctrl frees the pointer for a plain click.
class DeskTutorial : public TouchPlay {
protected:
    void SetUp() override {
        TouchPlay::SetUp();
        StartAsNewPlayer();
        WaitFor("the skip button", [] { return TryFindShown("uiTutorialSkip") && !TopWindow(); });
        Step(2);
    }

    // Fetched while the fixture is being constructed, before SetUp runs, so the loop's services
    // must exist by then.
    Input& input = Loop::Service<Input>();
    Testing::Finger mouse{[this] { Step(); }, Input::MouseFinger};
};

// A captured pointer turns the view as in a battle (BattleHud.ASteadyMouseTurnsSteadily).
TEST_F(DeskTutorial, ThePointerIsTakenAtOnce) {
    EXPECT_TRUE(input.PointerCaptured);
}

TEST_F(DeskTutorial, EscapeSkips) {
    mouse.TapKey(Key::Escape);
    WaitForState(GameStateType::Meta, 2s);
}

TEST_F(DeskTutorial, CtrlLetsThePointerGoForAPlainClickThatSkips) {
    input.PressKey(Key::Control);
    // The game reads the key on a step, so the pointer is let go only after one.
    Step();
    EXPECT_FALSE(input.PointerCaptured);
    mouse.Tap("uiTutorialSkip");
    WaitForState(GameStateType::Meta, 2s);
}

TEST_F(TouchPlay, AWholeBattle) {
    StartInLobby();
    // With automatic fire off, the kills counted at the end can come only from the finger on the
    // trigger.
    System<UserLocalSettingsSystem>().AutoShooting.Set(false);
    finger.Tap("battleButton");
    WaitForWindow(UIWindowId::BattleLoadingWindow);
    WaitFor("the fight", [&] { return CurrentBattle(*this) && !TopWindow(); });
    Step(2);

    const RoomBattle& battle = *CurrentBattle(*this);
    const auto self = battle.Model->PlayerSelf;
    Thumbs thumbs(self);
    WaitFor(
        "the end of the battle",
        [&] {
            // Once the battle is over no more touches are made, so the last step does not press
            // anything on a finished battle.
            if (!battle.Model->Room.HasBattleFinished.Get()) Fight(battle, thumbs);
            return battle.Model->Room.HasBattleFinished.Get();
        },
        310s);
    thumbs.LiftBoth();
    EXPECT_GT(self->StatisticsModel.Kills.Get(), 0);
    EXPECT_GT(self->StatisticsModel.Deaths.Get(), 1) << "The countdown should have brought the player back.";

    WaitFor("the way out", [] { return TryFindShown("leaveButton") != nullptr; }, 7s);
    finger.Tap("leaveButton");
    WaitForWindow(UIWindowId::BattleRewardWindow);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
