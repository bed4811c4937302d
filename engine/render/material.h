// How a mesh is shaded, and the named colours that it is shaded with.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

class Json;

enum class Shading {
    Lit,
    // The light is in the vertex colours already.
    Baked,
    // Baked, and too far away for the fog to apply.
    Sky,
    Blended,
    Additive,
};

// A small value: each renderer has its own copy.
class Material {
public:
    // "Color" multiplies the whole mesh, the next three its tinted vertices. An outline shows unless it is transparent.
    enum class Slot { Color, Primary, Secondary, Accent, Outline };

    // A JSON file of named colours.
    static std::shared_ptr<Material> Load(const std::string& path);
    // Throws for a name other than "Color", "Primary", "Secondary", "Accent" and "_OutlineColor".
    static Slot SlotNamed(std::string_view name);

    engine::Shading Shading = Shading::Lit;

    Color GetColor(Slot slot) const { return colors[static_cast<std::size_t>(slot)]; }
    void SetColor(Slot slot, Color color) { colors[static_cast<std::size_t>(slot)] = color; }
    void SetColors(const Json& named);

    // What a vertex with this tint number is multiplied by.
    Color TintOf(int tint) const;
    bool IsOpaque() const { return Shading != Shading::Blended && Shading != Shading::Additive; }

    bool operator==(const Material&) const = default;

private:
    std::array<Color, 5> colors{Color{}, Color{}, Color{}, Color{}, Color{0, 0, 0, 0}};
};

}  // namespace engine
