/*
 * Keeps a list of the weapon drops in the scene, adding a view for each drop and removing it by
 * its DropGuid. Nothing is created while no scene is set.
 */
#include "client/battle_flow/drops/drop_items_factory.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

namespace {

const std::string& GuidOf(const Handle<WeaponDropItemView>& view) {
    return view->WeaponDropItemModel.DropGuid;
}

}  // namespace

void DropItemsFactory::Deinit() {
    scene = nullptr;
    // The exchange empties the member before the loop, so a call back into the factory could not
    // alter the list being walked.
    for (const auto& view : std::exchange(weaponDrops, {})) {
        if (view) view->DestroyDropItem();
    }
}

void DropItemsFactory::CreateWeaponDropItem(const WeaponDropItemData& data) {
    if (!scene) return;
    const auto& content = GetContent<WeaponContentDataCollection>().GetValue(data.WeaponContentId);
    weaponDrops.emplace_back(scene->AddChild("WeaponDrop").Add<WeaponDropItemView>(data, content));
}

void DropItemsFactory::RemoveDrop(const std::string& dropGuid) {
    const auto found = std::ranges::find(weaponDrops, dropGuid, GuidOf);
    if (found == weaponDrops.end()) return;

    // Taken before the erase, which invalidates found. Only the first view with this DropGuid is
    // removed.
    WeaponDropItemView& view = **found;
    weaponDrops.erase(found);
    view.QueueDestroy();
}

std::vector<std::string> DropItemsFactory::GetDropsGuids() const {
    std::vector<std::string> guids;
    for (const auto& view : weaponDrops) guids.push_back(GuidOf(view));
    return guids;
}

}  // namespace Tavrin::Ostra::Client
