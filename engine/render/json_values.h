// Reads the vectors and colours that model extras, materials and effects are written with.
#pragma once

#include "engine/data/json_value.h"
#include "engine/math/color.h"

namespace engine {

// Each gives the fallback for an absent value and throws for a malformed one.
float ReadFloat(const Json& json, float fallback = 0);
Vec3 ReadVec3(const Json& json, Vec3 fallback = Vec3(0));
// From [r, g, b], [r, g, b, a] or "#rrggbb" with an optional alpha.
Color ReadColor(const Json& json, Color fallback = {});

}  // namespace engine
