/*
 * Shared helpers for plates drawn over world points: a view test, placement above a point, and
 * streams for health, armour and the aimed player. They keep no state, so each caller holds its
 * own subscriptions.
 */
#include "client/battle_hud/markers/world_plates.h"

#include <algorithm>
#include <cmath>

#include "client/battle_model/model/player_other_model.h"
#include "engine/render/camera.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float DistanceLogFactor = 2;
constexpr float NearestDistance = 1;

Observable<float> ShareOf(const ObservableValue<int>& part, const ObservableValue<int>& whole) {
    return CombineLatest(part, whole, [](int a, int b) { return Share(static_cast<float>(a), static_cast<float>(b)); });
}

}  // namespace

// Strict comparisons leave out points exactly on the viewport edge or in the camera's plane.
bool WorldPlates::IsStrictlyInView(const Camera& camera, Vec3 point) {
    const Vec3 view = camera.WorldToViewportPoint(point);
    return view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0;
}

void WorldPlates::PlaceAbove(ui::Element& plate, const Camera& camera, Vec3 point, float offset) {
    // The floor of 1 keeps the division below from blowing up when the camera is at the point.
    const float distance = std::max(glm::distance(camera.GetNode().Position(), point), NearestDistance);
    // With offset 350 at distance 25 the lift is 350 / (5 * 2) = 35 units, then scaled to pixels.
    const float lift = offset / (std::sqrt(distance) * DistanceLogFactor) * plate.ScreenPixelsPerUnit();
    plate.CenterOnScreenPoint(Vec2(camera.WorldToScreenPoint(point)) + Vec2(0, lift));
}

Observable<float> WorldPlates::HealthShare(const PlayerHealthModel& health) {
    return ShareOf(health.Health, health.MaxHealth);
}

Observable<float> WorldPlates::ArmorShare(const PlayerHealthModel& health) {
    return ShareOf(health.Armor, health.MaxArmor);
}

Observable<std::shared_ptr<PlayerOtherModel>> WorldPlates::AimedPlayer(const PlayerAutoAimModel& aim) {
    using Player = std::shared_ptr<PlayerModelBase>;
    return CombineLatest(aim.AttachedTarget, aim.ApplicantTarget, [](const Player& attached, const Player& applicant) {
        // A locked target that is not a PlayerOtherModel gives null, without falling back to the
        // applicant.
        return std::dynamic_pointer_cast<PlayerOtherModel>(attached ? attached : applicant);
    });
}

}  // namespace Tavrin::Ostra::Client
