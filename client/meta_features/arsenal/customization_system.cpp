/*
 * Decides from the user's model and the content what may be bought or worn, and asks the server
 * only when the rule allows it. Each action first calls the matching Can method and returns Refuse
 * when that says no, so a screen that uses the same Can methods gets the same answer. A purchase
 * goes out as a SoftPurchase of a store item link, and the model itself is not changed here.
 */
#include "client/meta_features/arsenal/customization_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(CustomizationSystem);

void CustomizationSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
}

std::vector<UICustomizationItemModel> CustomizationSystem::GetCustomizationItems(CustomizationType customizationType) {
    auto documents = GetContent<CustomizationItemContentDataCollection>().GetItemsByType(customizationType);
    // The list holds pointers and the projection reads through them, so only the pointers move and
    // the content keeps its own order.
    std::ranges::sort(documents, {}, &Content::sortingOrder);
    std::vector<UICustomizationItemModel> items;
    items.reserve(documents.size());
    for (const Content* document : documents) items.push_back({customizationType, document});
    return items;
}

bool CustomizationSystem::IsEnoughMoneyToBuy(const Content& content) const {
    return CanAffordStoreItem(*metaModel, content.storeItemLink);
}

bool CustomizationSystem::CanBuyOutfitColor(const Content& outfitContent, int index) const {
    const auto& materials = outfitContent.thirdPersonModel.customizationMaterials;
    // A colour is sold only to a user who has the outfit. The range test protects materials[index]
    // below: with 3 materials, 0 to 2 pass while -1 and 3 do not.
    if (!IsOwned(outfitContent._id) || index < 0 || index >= std::ssize(materials)) return false;
    // An owned colour is the pair of outfit and position, so owning position 1 of one outfit says
    // nothing about position 1 of another.
    const CustomizationModel::OutfitColorModel color{outfitContent._id, index};
    return !Contains(metaModel->CustomizationModel.AvailableOutfitColors, color) &&
           CanAffordStoreItem(*metaModel, materials[index].storeItemLink);
}

bool CustomizationSystem::CanUpdateCustomizationActiveItems(const std::vector<std::string>& activeItems) const {
    // One item that is not owned refuses the whole set; an empty list passes, as all_of is true
    // for no items.
    return std::ranges::all_of(activeItems, [this](const std::string& itemId) { return IsOwned(itemId); });
}

Task<MetaUniversalResponse> CustomizationSystem::BuyCustomizationItem(const Content& content) {
    if (!CanBuyCustomizationItem(content)) return Refuse(fmt::format("Can't buy customization: {}.", content._id));
    return metaSystem->SoftPurchase(content.storeItemLink);
}

Task<MetaUniversalResponse> CustomizationSystem::BuyOutfitColor(const Content& outfitContent, int index) {
    if (!CanBuyOutfitColor(outfitContent, index))
        return Refuse(fmt::format("Can't buy customization color: {} {}.", outfitContent._id, index));
    // CanBuyOutfitColor has already proved the index to be in range.
    return metaSystem->SoftPurchase(outfitContent.thirdPersonModel.customizationMaterials[index].storeItemLink);
}

Task<MetaUniversalResponse> CustomizationSystem::UpdateCustomizationActiveItems(
    const std::vector<std::string>& activeItems, const OrderedMap<std::string, int>& colorIndices) {
    if (!CanUpdateCustomizationActiveItems(activeItems)) return Refuse("Can't update customization active items.");
    return metaSystem->UpdateCustomizationActiveItems(activeItems, colorIndices);
}

bool CustomizationSystem::IsOwned(const std::string& itemId) const {
    return Contains(metaModel->CustomizationModel.AvailableItems, itemId);
}

}  // namespace Tavrin::Ostra::Client
