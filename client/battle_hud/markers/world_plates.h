// What the plates that float over things in the world have in common.
#pragma once

#include <functional>

#include "common/prelude.h"
#include "engine/ui/element.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Tavrin::Ostra::Client {

class PlayerOtherModel;
struct PlayerAutoAimModel;
struct PlayerHealthModel;

namespace WorldPlates {

// A plate floats this many units above its point, divided by twice the root of the distance.
inline constexpr float PixelOffset = 350;

bool IsStrictlyInView(const Camera& camera, Vec3 point);
void PlaceAbove(ui::Element& plate, const Camera& camera, Vec3 point, float offset = PixelOffset);

// From 0 to 1, and 0 where there is no maximum.
Observable<float> HealthShare(const PlayerHealthModel& health);
Observable<float> ArmorShare(const PlayerHealthModel& health);

// The player whom the aim assist has locked, or else the one it considers, or else null.
Observable<std::shared_ptr<PlayerOtherModel>> AimedPlayer(const PlayerAutoAimModel& aim);

}  // namespace WorldPlates

}  // namespace Tavrin::Ostra::Client
