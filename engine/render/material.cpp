/*
 * Fills a material's colour slots from JSON by name and works out the colour for a vertex's tint
 * number. Names not found in the file leave their slots at the defaults.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/json_values.h"
#include "engine/scene/resources.h"

namespace engine {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const auto file = FindAsset(path + ".json");
    if (!file) return nullptr;
    auto material = std::make_shared<Material>();
    material->SetColors(Json::ParseFile(*file));
    return material;
}

Material::Slot Material::SlotNamed(std::string_view name) {
    // The position found becomes the Slot, so this order must match the enum.
    static constexpr std::array<std::string_view, 5> Names{"Color", "Primary", "Secondary", "Accent", "_OutlineColor"};
    const auto* const found = std::ranges::find(Names, name);
    if (found == Names.end()) Fail("A material has no colour '" + std::string(name) + "'.");
    return static_cast<Slot>(found - Names.begin());
}

void Material::SetColors(const Json& named) {
    for (const auto& [name, value] : named.Members()) SetColor(SlotNamed(name), ReadColor(value));
}

Color Material::TintOf(int tint) const {
    // Tint 2 gives Color times Secondary. Zero, negative numbers and those past 3 give Color
    // alone, so Outline never tints a vertex.
    const bool tinted = tint > 0 && tint <= static_cast<int>(Slot::Accent);
    return tinted ? GetColor(Slot::Color) * colors[tint] : GetColor(Slot::Color);
}

}  // namespace engine
