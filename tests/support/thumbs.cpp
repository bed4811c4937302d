/*
 * Each thumb is a finger that is pressed on its first order and dragged by later ones, until it is
 * lifted. The two optional points tell whether a thumb is down and where its drag is measured
 * from.
 */
#include "tests/support/thumbs.h"

#include "client/battle_hud/controls/movement_and_look.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/screen.h"
#include "tests/support/engine/finger.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr int LeftThumb = 10;
constexpr int RightThumb = 11;
constexpr float PixelsPerDegree = 2;
constexpr float LongestStep = 60;

Node& Eyes() {
    return Camera::Main()->GetNode();
}

}  // namespace

void Thumbs::Push(Vec2 stickValue) {
    ui::Element& base = Testing::FindShown("move/joystick");
    if (!stickCenter) input.PressFinger(LeftThumb, stickCenter.emplace(base.ScreenRect().Center()));
    const float reach = UIBattleMovementJoystickView::UnitReach * base.Scale() * base.ScreenPixelsPerUnit();
    // The offset is from the stick's centre, not the last position, so repeating a value holds the
    // stick still.
    input.MoveFinger(LeftThumb, *stickCenter + stickValue * reach);
}

// The thumb stays down, since a quick second press would change the weapon.
void Thumbs::LookAt(Vec3 point) {
    if (!lookPoint) input.PressFinger(RightThumb, lookPoint.emplace(Screen::Size() * Vec2(0.6F, 0.55F)));
    const Vec3 now = EulerAngles(Eyes().Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(point - Eyes().Position()));
    const Vec2 turn(DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x));
    // Ten degrees make a drag of 20 pixels; 45 would make 90 but are cut to 60, so a wide turn
    // takes several calls.
    input.MoveFinger(RightThumb, *lookPoint += ClampMagnitude(turn * PixelsPerDegree, LongestStep));
}

void Thumbs::WalkTo(Vec3 point) {
    // Looks at the point at eye level, to keep the view from tilting, and steers in the body's own
    // axes, so the way is right even in mid-turn.
    LookAt({point.x, Eyes().Position().y, point.z});
    const Vec3 way = self->RootObject()->InverseTransformPoint(point);
    Push(Normalized(Vec2(way.x, way.z)));
}

void Thumbs::LiftLeft() {
    // The exchange forgets the point, so lifting a raised thumb does nothing and the next push
    // presses anew.
    if (std::exchange(stickCenter, std::nullopt)) input.LiftFinger(LeftThumb);
}

void Thumbs::LiftBoth() {
    LiftLeft();
    if (std::exchange(lookPoint, std::nullopt)) input.LiftFinger(RightThumb);
}

}  // namespace Tavrin::Ostra::Client
