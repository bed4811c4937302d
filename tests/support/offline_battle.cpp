/*
 * Puts the game's state machine into a single battle and steers the local player by feeding look
 * and move input to its character control. The free functions each give input for one frame, so a
 * caller repeats them every frame. Autopilot does so from its frame subscription: it faces an
 * enemy it can see nearby, and otherwise follows path points. Its death subscription starts the
 * respawn timer.
 */
#include "tests/support/offline_battle.h"

#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_package.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

// Turns most of the way in one input, at the default sensitivity.
constexpr float LookInputPerDegree = 0.2F;
// Measured from the player's root to the enemy's chest. Enemies further off are passed over and
// the patrol goes on.
constexpr float FightingDistance = 25;

Node& EyesOf(const PlayerSelfModel& self) {
    return self.SelfVisualController()->CharacterSkin().FirstPersonView->CameraPoint;
}

}  // namespace

void EnterOfflineBattle(GameTest& game, const std::string& locationId, const std::string& modeId) {
    LoadingScreen::Hide();
    game.Machine().ChangeState(
        GameStateType::SingleBattle,
        MatchmakingToBattlePayload{
            .MetaPackage = MetaDataGatherer(game.Machine()).Gather(), .modeId = modeId, .locationId = locationId});
}

RoomBattle& StartOfflineBattle(GameTest& game, const std::string& locationId) {
    EnterOfflineBattle(game, locationId);
    game.WaitFor("the battle to start", [&] {
        // Asked anew on each check, because there is no battle to hold on to until loading is
        // over.
        const RoomBattle* battle = CurrentBattle(game);
        return battle && battle->Model->Room.State.Get() == RoomState::Battle;
    });
    return *CurrentBattle(game);
}

RoomBattle* CurrentBattle(const GameTest& game) {
    // The cast gives null for any other state, so callers need not ask which state the game is in.
    const auto* state = dynamic_cast<RoomBattleState*>(game.Machine().CurrentState());
    return state ? state->Battle() : nullptr;
}

void TurnToward(const PlayerSelfModel& self, Vec3 point) {
    // Two differences of at most 180 degrees make a length of about 255 at most, so 360 leaves
    // such a turn whole.
    TurnToward(self, point, 360);
}

void TurnToward(const PlayerSelfModel& self, Vec3 point, float largestTurn) {
    const Node& eyes = EyesOf(self);
    const Vec3 now = EulerAngles(eyes.Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(point - eyes.Position()));
    Vec2 turn(DeltaAngle(now.y, wanted.y), DeltaAngle(now.x, wanted.x));
    // Both axes shrink by the same factor, so the view still moves straight at the point: a turn
    // of (30, 40) is 50 long, and a limit of 10 makes it (6, 8).
    if (glm::length(turn) > largestTurn) turn *= largestTurn / glm::length(turn);
    self.SelfVisualController()->CharacterControl().Rotate(turn * LookInputPerDegree);
}

void WalkToward(const PlayerSelfModel& self, Vec3 point) {
    // The point is raised or lowered to the height of the eyes, so the view stays level while
    // walking. The turn comes first because the move input is just "forward".
    TurnToward(self, {point.x, EyesOf(self).Position().y, point.z});
    self.SelfVisualController()->CharacterControl().Move({0, 1});
}

void StandStill(const PlayerSelfModel& self) {
    self.SelfVisualController()->CharacterControl().Move(Vec2(0));
}

bool CanSee(const PlayerSelfModel& self, Vec3 point) {
    // Only colliders on the Default layer block the view. Those on other layers, whatever they
    // belong to, do not count.
    return !Physics::Linecast(EyesOf(self).Position(), point, MaskOf(Layers::Default));
}

Autopilot::Autopilot(RoomBattle& battle) : battle(battle) {
    running += EveryFrame().Subscribe([this] { Update(); });
    running += battle.Model->PlayerSelf->HealthModel.IsDead.Subscribe([this](bool isDead) {
        // After a respawn the old goal may be far away, so the next patrol starts from the path
        // point nearest to the new place.
        goal = nullptr;
        respawn.Dispose();
        if (!isDead) return;
        respawn = Timer(6s).Subscribe([this] { this->battle.Gateway->Respawn(*this->battle.Model->PlayerSelf); });
    });
    // Ends the autopilot for good, as nothing subscribes again. The timer is dropped separately
    // because it is not in the group.
    running += battle.Model->Players.Removed.Subscribe([this] {
        respawn.Dispose();
        running.Clear();
    });
}

void Autopilot::Update() {
    const PlayerSelfModel& self = *battle.Model->PlayerSelf;
    if (self.HealthModel.IsDead.Get()) return;

    // The first enemy in the model's order that passes the checks is chosen, not the nearest one.
    for (const auto& enemy : battle.Model->EnemyPlayers) {
        const Vec3 chest = enemy->PlayerVisualDataProvider()->GetAimTrigger().Position();
        const bool isNear = glm::distance(chest, self.RootObject()->Position()) < FightingDistance;
        if (enemy->HealthModel.IsDead.Get() || !isNear || !CanSee(self, chest)) continue;

        StandStill(self);
        return TurnToward(self, chest);
    }
    Patrol(self);
}

void Autopilot::Patrol(const PlayerSelfModel& self) {
    const CoreBotPathPointContainer& paths = battle.Location->CoreBotPathPointContainer;
    const Vec3 position = self.RootObject()->Position() + Axis::Up;
    if (!goal) goal = &paths.GetNearestPathPoint(position);
    // The goal is kept between frames and moves on once the player is within 1 of it, so one walk
    // leads from point to point.
    if (glm::distance(position, goal->Anchor) < 1) goal = &paths.GetNextPathPoint(*goal);
    WalkToward(self, goal->Anchor);
}

}  // namespace Tavrin::Ostra::Client
