/*
 * Steers the local player's view toward enemies by writing extra turns into CharacterRotation. A
 * search runs per frame, drifts toward the nearest fitting enemy and hands over to a lock once the
 * view ray passes close to it. ForceAim replaces both with a stronger pull, and EndPull brings the
 * search back. The stages share the rotation's extra angles and the AutoAimModel targets, so one
 * stage has to be stopped before another takes over.
 */
#include "client/battle_actors/character/character_auto_aim.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/third_person_view.h"
#include "client/battle_actors/tags.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/system_battle_config.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/reactive/loop.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {
namespace {

// Serves twice: as the greatest distance to a target in CheckTarget, and as the scale in
// DriftSpeed.
constexpr float AimDistance = 100;
// Distances from the view ray: to lock, to drift, and for the scope's pull.
constexpr float SmallAttachRadius = 0.5F;
constexpr float BigAttachRadius = 2.5F;
constexpr float ForceAttachRadius = 7;
// Shares of the remaining angle per second.
constexpr float ForceSpeed = 8;
// Not a share itself, unlike its neighbours: DriftSpeed derives one from it.
constexpr float Speed = 2;
constexpr float TargetSpeed = 5;
constexpr float ScopeSpeed = 8;

// Multiplying by this drops the height and leaves the ground plane.
constexpr Vec3 Horizontal{1, 0, 1};
constexpr float SmallestAngle = 0.01F;

// For a player that CheckTarget has passed.
Vec3 AimPoint(const PlayerOtherModel& enemy) {
    return enemy.PlayerVisualDataProvider()->GetAimTrigger().Position();
}

// The drift slows with the aim point's distance from the middle of the level.
float DriftSpeed(Vec3 aimPoint) {
    // At 100 from the middle this gives sqrt(2 / 1) = 1.41, at 50 it gives 2. The floor of 0.01
    // prevents a division by zero at the very middle.
    return std::sqrt(Speed / (std::max(glm::length(aimPoint * Horizontal), 0.01F) / AimDistance));
}

// The step shrinks with the angle that is left: an angle of 10 at speed 5 and a frame of 0.02 s
// gives 1. At 0.01 or less it is zero, which lets the motion come to rest.
float StepToward(float angle, float sign, float speed) {
    return angle <= SmallestAngle ? 0 : Lerp(0.0F, angle * sign, speed * Time::Delta());
}

}  // namespace

CharacterAutoAim::CharacterAutoAim() : rotation(GetNode().Require<CharacterRotation>()) {}

// The rotation joint has to be set before the search meets an enemy with visuals, since the
// distance to the view ray is measured from it.
void CharacterAutoAim::Init(PlayerSelfModel& playerSelfModel, const BattleModel& battle, BattleCamera& camera,
                            const SystemBattleConfig& systemBattleConfig) {
    player = playerSelfModel.Shared();
    battleModel = battle;
    battleCamera = camera;
    layerMask = systemBattleConfig.AutoAimLayerMask;
    Core();
}

void CharacterAutoAim::Deinit() {
    ClearTargets();
    disposable.Clear();
}

// The search stays subscribed during a lock but sits out while the model reports a target, so that
// the lock alone writes the turn.
void CharacterAutoAim::Core() {
    disposable += EveryFrame().Subscribe([this] {
        if (!player->AutoAimModel.IsTarget()) Search();
    });
}

void CharacterAutoAim::Search() {
    // The wide radius decides who attracts the view, the small one who is locked: an enemy 1.2 off
    // the ray gets the drift, one 0.4 off is attached at once.
    const Enemy enemy = FindTarget(BigAttachRadius);
    if (enemy) {
        const Vec3 aimPoint = AimPoint(*enemy);
        const float speed = player->WeaponsModel.Scope.Get() ? ScopeSpeed : DriftSpeed(aimPoint);
        rotation.SetAdditionalRotateHorizontal(GetDeltaHorizontal(aimPoint, speed));
        if (DistanceFromViewRay(*enemy) <= SmallAttachRadius) AttachTarget(enemy);
    } else {
        ClearRotation();
    }
    player->AutoAimModel.ApplicantTarget.Set(enemy);
}

void CharacterAutoAim::AttachTarget(const Enemy& enemy) {
    player->AutoAimModel.AttachedTarget.Set(enemy);
    player->AutoAimModel.ApplicantTarget.Set(nullptr);
    lock = EveryFrame().Subscribe([this, enemy] {
        // CheckTarget must come first, because it proves that the aim point can be read.
        // ClearTargets disposes this very subscription, so the callback returns right after it.
        if (!CheckTarget(*enemy) || DistanceFromViewRay(*enemy) > SmallAttachRadius) return ClearTargets();
        rotation.SetAdditionalRotateHorizontal(GetDeltaHorizontal(AimPoint(*enemy), TargetSpeed));
    });
}

void CharacterAutoAim::ForceAim() {
    // The search and the lock stop first, as they would otherwise overwrite the pull's angles.
    disposable.Clear();
    lock.Dispose();
    const Enemy enemy = FindTarget(ForceAttachRadius);
    if (!enemy || !Pull(*enemy)) return EndPull();

    player->AutoAimModel.AttachedTarget.Set(enemy);
    disposable += EveryFrame().Subscribe([this, enemy] {
        if (!Pull(*enemy)) EndPull();
    });
    // A rotation update also ends the pull, even if the target has not been reached yet.
    disposable += rotation.OnRotationUpdated.Subscribe([this] { EndPull(); });
}

// False means either that the enemy no longer passes CheckTarget or that both steps have become
// tiny. With frames of 1/60 s an angle just above 0.01 still gives a step of about 0.0013, so
// there it is the zero from StepToward that finishes the pull.
bool CharacterAutoAim::Pull(const PlayerOtherModel& enemy) {
    if (!CheckTarget(enemy)) return false;
    rotation.SetAdditionalRotateHorizontal(GetDeltaHorizontal(AimPoint(enemy), ForceSpeed));
    rotation.SetAdditionalRotateVertical(GetDeltaVertical(AimPoint(enemy), ForceSpeed));
    constexpr float Arrived = 0.001F;
    return std::abs(rotation.AdditionalRotateHorizontal()) >= Arrived ||
           std::abs(rotation.AdditionalRotateVertical()) >= Arrived;
}

// Core has to come last: it adds the new search to the same group that is cleared here.
void CharacterAutoAim::EndPull() {
    ClearTargets();
    disposable.Clear();
    ClearRotation();
    Core();
}

void CharacterAutoAim::ClearTargets() {
    lock.Dispose();
    player->AutoAimModel.AttachedTarget.Set(nullptr);
    player->AutoAimModel.ApplicantTarget.Set(nullptr);
}

void CharacterAutoAim::ClearRotation() {
    rotation.SetAdditionalRotateHorizontal(0);
    rotation.SetAdditionalRotateVertical(0);
}

// Among those within the radius, the winner is the one nearest to the character, not to the ray:
// an enemy 10 away and 2 off the ray beats one 30 away and 0.1 off. Null if none fits.
CharacterAutoAim::Enemy CharacterAutoAim::FindTarget(float radius) const {
    if (!battleModel) return nullptr;
    Enemy nearest;
    float nearestDistance = Physics::Unlimited;
    for (const Enemy& enemy : battleModel->EnemyPlayers) {
        // The cheap tests go first, so that few enemies cost a ray.
        if (!enemy->PlayerVisualDataProvider() || DistanceFromViewRay(*enemy) >= radius) continue;
        const float distance = glm::distance(enemy->RootObject()->Position(), GetNode().Position());
        if (distance >= nearestDistance || !CheckTarget(*enemy)) continue;
        nearest = enemy;
        nearestDistance = distance;
    }
    return nearest;
}

bool CharacterAutoAim::CheckTarget(const PlayerOtherModel& enemy) const {
    const bool present = battleModel && battleModel->FindEnemy(enemy.PlayerId) && enemy.PlayerVisualDataProvider();
    if (!present || enemy.HealthModel.IsDead.Get()) return false;
    if (glm::distance(enemy.RootObject()->Position(), GetNode().Position()) > AimDistance) return false;

    const Vec3 aimPoint = AimPoint(enemy);
    const Vec3 seen = battleCamera->AdditionalCamera.WorldToViewportPoint(aimPoint);
    // The viewport runs from 0 to 1 on both axes; a z of zero or less lies behind the camera,
    // where x and y could still look valid.
    if (!(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0)) return false;

    const Vec3 eye = rotationJoint->Position();
    // The ray starts ahead of the eye, yet its length is measured from the eye, so it reaches a
    // little past the aim point. Whatever else in the layer mask stands in between is struck first
    // and fails the tag test.
    const Vec3 start = eye + rotationJoint->Forward();
    const auto hit = Physics::Raycast(start, aimPoint - start, glm::distance(eye, aimPoint), layerMask);
    return hit && hit->Tag() == Tags::AimTrigger;
}

// Compares the enemy with the point equally far along the ray: forward (0, 0, 1) and an offset of
// (0.3, 0.4, 10) give 0.5. The absolute value puts that point in front even for an enemy behind,
// so one 10 straight behind measures 20 and not 0.
float CharacterAutoAim::DistanceFromViewRay(const PlayerOtherModel& enemy) const {
    const Vec3 toEnemy = AimPoint(enemy) - rotationJoint->Position();
    const Vec3 forward = rotationJoint->Forward();
    return glm::distance(forward * std::abs(glm::dot(forward, toEnemy)), toEnemy);
}

float CharacterAutoAim::GetDeltaHorizontal(Vec3 aimPoint, float speed) const {
    const Vec3 forward = rotationJoint->Forward() * Horizontal;
    const Vec3 direction = (aimPoint - rotationJoint->Position()) * Horizontal;
    // The sign is positive from +z toward +x: the cross product of (0, 0, 1) and (1, 0, 0) has a y
    // of 1.
    return StepToward(Angle(forward, direction), Sign(glm::cross(forward, direction).y), speed);
}

float CharacterAutoAim::GetDeltaVertical(Vec3 aimPoint, float speed) const {
    const Vec3 direction = Normalized(aimPoint - rotationJoint->Position());
    const Vec3 side = Normalized(glm::cross(Axis::Up, direction));
    const Vec3 forward = rotationJoint->Forward();
    // Taking the sideways part out of the view direction leaves the error in height alone. The
    // result is positive when the view points above the aim point.
    const Vec3 projection = Normalized(forward - side * glm::dot(forward, side));
    return StepToward(Angle(projection, direction), Sign(projection.y - direction.y), speed);
}

CharacterAutoAimTrigger::CharacterAutoAimTrigger() : trigger(GetNode().AddChild("AimTrigger")) {
    MakeAimPoint(*trigger);
}

void CharacterAutoAimTrigger::MakeAimPoint(Node& node) {
    node.Tag = Tags::AimTrigger;
    node.SetLayer(Layers::AimTrigger);
    // Small, because a ray that starts inside it would not strike it.
    if (!node.Get<Collider>()) node.Add<Collider>(Shape::Sphere(0.08F), ColliderKind::Trigger);
}

void CharacterAutoAimTrigger::Init(CharacterSkin& characterSkin) {
    // The parent goes first, because the offset is meant in the spine's own axes.
    trigger->SetParent(characterSkin.ThirdPersonView->Spine);
    trigger->SetLocalPosition({-0.271F, 0.062F, -0.01F});
}

}  // namespace Tavrin::Ostra::Client
