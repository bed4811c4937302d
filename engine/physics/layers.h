// The layers that nodes are on, by which rays, capsules and cameras pick what concerns them.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {

template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return ((LayerMask{1} << layers) | ...);
}

namespace Layers {

// The level's geometry and nothing else: whatever collides here blocks shots and sight.
inline constexpr int Default = 0;
// Unseen walls and ramps, which stop bodies but not shots.
inline constexpr int Boundary = 8;
inline constexpr int FirstPerson = 9;
inline constexpr int Character = 10;
inline constexpr int HitZone = 11;
inline constexpr int AutoShootArea = 12;
inline constexpr int AimTrigger = 13;
inline constexpr int Ragdoll = 14;
inline constexpr int Grenade = 15;
inline constexpr int Drop = 16;
// Places that notice characters.
inline constexpr int Trigger = 17;

// What anything that falls comes to rest on.
inline constexpr LayerMask SolidWorld = MaskOf(Default, Boundary);

// The layer that a model file calls so. Throws for an unknown name.
int FromName(std::string_view name);

}  // namespace Layers
}  // namespace engine
