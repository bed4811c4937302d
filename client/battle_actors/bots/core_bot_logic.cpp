/*
 * Picks a bot's target, judges line of sight and works out the look input, while the current state
 * decides when to use them. Init starts a delay state and the permanent state, InternalUpdate runs
 * only the current one, and Deinit puts an idle state in its place. Sight answers are cached per
 * enemy id.
 */
#include "client/battle_actors/bots/core_bot_logic.h"

#include "client/battle_actors/bots/core_bot_states.h"
#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_model/model/battle_model.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr float InitialStartDelay = 6;
constexpr float RespawnStartDelay = 2;
constexpr float EnemyFightingDistanceThreshold = 15;
constexpr float SteeringGain = 8;
constexpr Vec3 ResetVector{0, -1000, 0};
constexpr LayerMask ObstaclesLayerMask = MaskOf(Layers::Default);

}  // namespace

void CoreBotLogic::Init() {
    permanentState = std::make_unique<CoreBotPermanentState>(*this);
    // The flag is raised only after this choice, so the first Init waits 6 seconds and later ones
    // 2.
    ChangeState<CoreBotDelayState>(isRespawn ? RespawnStartDelay : InitialStartDelay);
    timeCache.Reset();
    isRespawn = true;
}

// Dropping both states ends their timers. The idle state takes no machine, so it is set directly
// and not through ChangeState.
void CoreBotLogic::Deinit() {
    permanentState.reset();
    currentState = std::make_shared<CoreBotIdleState>();
}

void CoreBotLogic::InternalUpdate() {
    // The copy keeps a state alive that replaces itself.
    const auto state = currentState;
    state->InternalUpdate();
}

Vec3 CoreBotLogic::Position() const {
    const Node* body = localPlayer->RootObject();
    return body ? body->Position() + Axis::Up : ResetVector;
}

Vec3 CoreBotLogic::AimPointOf(const PlayerModelBase& enemy) {
    if (enemy.IsSelf) {
        const auto* character = enemy.VisualControllerAs<PlayerSelfSingleVisualController>();
        return character ? character->BotTrigger().Position() : ResetVector;
    }
    const IPlayerVisualDataProvider* anchors = static_cast<const PlayerOtherModel&>(enemy).PlayerVisualDataProvider();
    return anchors ? anchors->GetAimTrigger().Position() : ResetVector;
}

Vec2 CoreBotLogic::GetRotationToAim(Vec3 targetPosition, bool useVertical) const {
    const auto* character = localPlayer->VisualControllerAs<BotPlayerVisualController>();
    if (!character) return Vec2(0);

    const Node& body = character->Body();
    const Vec3 toTarget = Normalized(targetPosition - Position());
    const Vec3 headDown = -character->PsedoFpCameraPoint().Up();
    // Both parts are projections of unit vectors, so each lies between -8 and 8. A target 30
    // degrees to the right at body height gives x = 8 * 0.5 = 4, and y is positive when the view
    // must go down.
    return SteeringGain *
           Vec2(glm::dot(toTarget, body.Right()), glm::dot(useVertical ? toTarget : body.Forward(), headDown));
}

std::shared_ptr<PlayerModelBase> CoreBotLogic::GetEnemyNearby() {
    const Vec3 position = Position();
    std::shared_ptr<PlayerModelBase> nearest;
    float nearestDistance = EnemyFightingDistanceThreshold;
    for (const auto& [playerId, player] : battleModel.Players) {
        if (player->Team == localPlayer->Team || player->HealthModel.IsDead.Get()) continue;

        const float distance = glm::distance(position, AimPointOf(*player));
        if (distance >= nearestDistance) continue;
        nearest = player;
        nearestDistance = distance;
    }
    // Only the nearest enemy is tested for sight; a visible one farther off does not take its
    // place.
    return nearest && CanSee(position, nearest->PlayerId, AimPointOf(*nearest)) ? nearest : nullptr;
}

bool CoreBotLogic::CanSee(Vec3 origin, int enemyId, Vec3 destination) {
    if (timeCache.IsExpired(enemyId)) {
        const Vec3 direction = Normalized(destination - origin);
        const float distance = glm::distance(origin, destination);
        // The ray starts a metre higher and a metre back, so for an enemy 10 metres away it ends 9
        // metres out. A hit on the obstacle layer means hidden.
        timeCache.UpdateCache(
            enemyId, !Physics::Raycast(origin + Axis::Up - direction, direction, distance, ObstaclesLayerMask));
    }
    return timeCache.GetLastStatus(enemyId);
}

}  // namespace Tavrin::Ostra::Client
