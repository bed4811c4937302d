/*
 * Turns the anchor in two steps, yaw and then limited pitch. The instance is only handed out and
 * takes no part.
 */
#include "client/battle_actors/model_utilities/rotator_control.h"

namespace Tavrin::Ostra::Client {

void RotatorControl::Rotate(float x, float y) {
    constexpr float SteepestRise = 0.3F;
    if (!anchor) return;
    // Multiplied from the left, the yaw goes about the world's vertical, so a tilted model does
    // not start to lean sideways.
    anchor->SetRotation(AngleAxis(y, Axis::Up) * anchor->Rotation());

    // The height of the unit forward vector is the sine of its elevation; 0.3 is about 17.5
    // degrees.
    const float rise = glm::dot(anchor->Forward(), Axis::Up);
    const float pitch = -x;
    // Past the limit only a turn back toward level passes: at a rise of 0.31, x = 5 is refused and
    // x = -5 is not.
    if ((rise > SteepestRise && pitch < 0) || (rise < -SteepestRise && pitch > 0)) return;
    anchor->SetRotation(anchor->Rotation() * AngleAxis(pitch, Axis::Right));
}

}  // namespace Tavrin::Ostra::Client
