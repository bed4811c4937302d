/*
 * Writes the colour that goes with an outline type into a named property of the outfit's material.
 */
#include "client/battle_actors/presentation/outline_view.h"

#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {
namespace {

Color ColorOf(OutlineView::OutlineType outlineType) {
    switch (outlineType) {
        case OutlineView::OutlineType::Ally:
            return Color::Hex(0x3eb5f1);
        case OutlineView::OutlineType::Enemy:
            return Color::Hex(0xff0000);
        case OutlineView::OutlineType::None:
            return Color::Hex(0x000000);
    }
    // Reached just by a value cast from outside the enum, since each enumerator returns above.
    return {0, 0, 0, 0};
}

}  // namespace

OutlineView::OutlineView(const Node& outlineHost) : outfit(outlineHost.Require<MeshRenderer>()) {}

void OutlineView::OutlineAs(OutlineType outlineType) {
    outfit->Material.SetColor(Material::SlotNamed(OutlinePropertyName), ColorOf(outlineType));
}

}  // namespace Tavrin::Ostra::Client
