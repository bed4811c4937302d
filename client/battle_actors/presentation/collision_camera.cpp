/*
 * Eases its node toward a place behind the target. Init fixes the angle once from the way the
 * target faces; from then on Follow runs late in each frame, finds the wished place, draws it in
 * front of a wall, and moves part of the way there.
 */
#include "client/battle_actors/presentation/collision_camera.h"

#include "engine/physics/physics.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float CameraHeight = 55;
constexpr float CameraPan = 0;
constexpr float Smooth = 4;
constexpr float WallClearance = 0.5F;

}  // namespace

void CollisionCamera::Init() {
    if (!target) return;
    // Follow applies this angle to a diagonal vector, not to straight ahead; taking off 45 degrees
    // brings the camera roughly behind the target.
    rotateAround = EulerAngles(target->Rotation()).y - 45;
    GetNode().LookAt(target->Position());
    following = EveryFrame(Phase::Late).Subscribe([this] { Follow(); });
}

void CollisionCamera::Follow() {
    // If the target disappears, the camera stays where it is.
    if (!target) return;
    const Vec3 followPoint = target->Position() + Axis::Up * 2.F;
    const Vec3 direction = Euler(CameraHeight, rotateAround, CameraPan) * Vec3(1);
    // Vec3(1) is about 1.73 long, so a DistanceAway of 2 means some 3.46. The default DistanceUp
    // of -2 cancels the 2 added above.
    Vec3 camPosition = followPoint + Axis::Up * settings.DistanceUp - direction * DistanceAway;
    if (const auto wall = Physics::Linecast(followPoint, camPosition, settings.CamOcclusion)) {
        const Vec3 clear = wall->Point + wall->Normal * WallClearance;
        // Only the ground position gives way to the wall; the height stays as wished.
        camPosition = {clear.x, camPosition.y, clear.z};
    }

    Node& rig = GetNode();
    // Covers a share of the remaining way: at 60 frames a second, one fifteenth in each frame.
    rig.SetPosition(Lerp(rig.Position(), camPosition, Time::Delta() * Smooth));
    rig.LookAt(target->Position());

    if (rotateAround > 360) rotateAround = 0;
    // Init can leave a negative angle: -45 becomes 315, the same direction.
    if (rotateAround < 0) rotateAround += 360;
    // Takes effect from the next frame: the initial 0 serves once and then becomes MinDistance.
    DistanceAway = std::clamp(DistanceAway, settings.MinDistance, settings.MaxDistance);
}

}  // namespace Tavrin::Ostra::Client
