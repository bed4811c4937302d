// The content a character wears: outfits, heads, hair, helmets and backpacks with their colours.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

// One colour of an item.
struct CustomizationItemMaterial {
    std::string materialResourceId;
    std::string pictureResourceId;
    std::string storeItemLink;
    RECORD_FIELDS(materialResourceId, pictureResourceId, storeItemLink)
};

struct CustomizationItemModel {
    std::string modelResourceId;
    std::vector<CustomizationItemMaterial> customizationMaterials;
    RECORD_FIELDS(modelResourceId, customizationMaterials)
};

struct CustomizationItemContentDataDocument : ContentDataDocument {
    CustomizationType type{};
    std::vector<std::string> dependencies;  // items that must be worn for this one to be available
    CustomizationItemModel thirdPersonModel;
    CustomizationItemModel firstPersonModel;
    std::string iconResourceId;
    std::string flagResourceId;
    std::string storeItemLink;
    std::string itemNameCode;
    QualityType qualityType{};
    int sortingOrder = 0;
    bool useBattlePass = false;
    DERIVED_RECORD_FIELDS(ContentDataDocument, type, dependencies, thirdPersonModel, firstPersonModel, iconResourceId,
                          flagResourceId, storeItemLink, itemNameCode, qualityType, sortingOrder, useBattlePass)
};

struct SkinVariant {
    SkinViewType viewType{};
    std::string resourceId;
    RECORD_FIELDS(viewType, resourceId)
};

struct SkinContentDataDocument : ContentDataDocument {
    std::vector<SkinVariant> variants;
    DERIVED_RECORD_FIELDS(ContentDataDocument, variants)
};

class CustomizationItemContentDataCollection final
    : public ContentDataCollection<CustomizationItemContentDataDocument> {
public:
    explicit CustomizationItemContentDataCollection(std::vector<CustomizationItemContentDataDocument> list);

    DocumentList GetItemsByType(CustomizationType type) const;
    // Both follow links to any depth, list an item once for each path to it, and give null for an unknown item.
    const std::vector<std::string>* GetTotalDependencies(const std::string& itemId) const;
    const std::vector<std::string>* GetTotalDependents(const std::string& itemId) const;

private:
    std::vector<std::string> CalculateTotalDependencies(const std::string& itemId, std::size_t depth) const;
    std::vector<std::string> CalculateTotalDependents(const std::string& itemId) const;

    std::map<CustomizationType, DocumentList> customizationItemMap;
    std::map<std::string, std::vector<std::string>> totalDependenciesMap;
    std::map<std::string, std::vector<std::string>> totalDependentsMap;
};

using SkinContentDataCollection = ContentDataCollection<SkinContentDataDocument>;

}  // namespace Tavrin::Ostra::Client
