/*
 * Looks a layer's number up in a fixed table by exact name, case included: "HitZone" gives 11,
 * while "hitzone" fails.
 */
#include "engine/physics/layers.h"

#include <fmt/format.h>

namespace engine::Layers {

int FromName(std::string_view name) {
    constexpr std::pair<std::string_view, int> Named[] = {
        {"Default", Default},         {"Boundary", Boundary},
        {"FirstPerson", FirstPerson}, {"Character", Character},
        {"HitZone", HitZone},         {"AutoShootArea", AutoShootArea},
        {"AimTrigger", AimTrigger},   {"Ragdoll", Ragdoll},
        {"Grenade", Grenade},         {"Drop", Drop},
        {"Trigger", Trigger}};
    for (const auto& [known, layer] : Named) {
        if (known == name) return layer;
    }
    // No value is returned after this, so Fail must not come back.
    Fail(fmt::format("There is no layer '{}'.", name));
}

}  // namespace engine::Layers
