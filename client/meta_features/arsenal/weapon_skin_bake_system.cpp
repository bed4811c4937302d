/*
 * Replaces the material of a weapon's mesh renderer with the one that its skin names in the
 * content.
 */
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"

#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "common/content/weapon_content.h"
#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(WeaponSkinBakeSystem);

void WeaponSkinBakeSystem::UpdateWeaponSkin(Node& weaponInstance, const std::string& weaponSkinContentId) {
    if (weaponSkinContentId.empty()) return;
    const auto& skin = GetContent<WeaponSkinContentDataCollection>().GetValue(weaponSkinContentId);
    const auto material = ResourceSystem::Instance().LoadResource<Material>(skin.thirdPersonData.materialResourceId);
    // When the material cannot be loaded, the weapon keeps the one it has and stays visible.
    if (material) weaponInstance.Require<MeshRenderer>().Material = *material;
}

}  // namespace Tavrin::Ostra::Client
