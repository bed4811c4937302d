// The content of the arsenal: weapons and their grades, the parameters they are measured in, rarities and skins.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

struct GradeContentData {
    // `parameters` in display order; filled when the content is parsed.
    std::vector<std::pair<ParameterType, float>> sortedParameters;
    // The values as the content states them, and the source of `sortedParameters`. That list is
    // derived, so it is left out of the field list below, and a later change here does not reach
    // it.
    engine::OrderedMap<ParameterType, float> parameters;
    Prices prices;         // of upgrading to this grade
    Prices speedUpPrices;  // of skipping the whole upgrade time
    std::int64_t upgradeTime = 0;
    RECORD_FIELDS(parameters, prices, speedUpPrices, upgradeTime)
};

struct WeaponContentDataDocument : ContentDataDocument {
    int animatorIdKey = 0;
    int animatorTypeKey = 0;
    WeaponType weaponType{};
    QualityType qualityType{};
    // A grade holds the prices of reaching it, so the step from the first grade to the second is
    // paid by the prices in grades[1], not grades[0].
    std::vector<GradeContentData> grades;
    std::string weaponNameKey;
    std::string weaponOrthoPictureId;
    std::string weaponPerspectivePictureId;
    std::string weaponFPResourceId;
    std::string weaponTPResourceId;
    WeaponHandPoint weaponHandPoint{};
    std::string storeItemLink;
    int shellCountPerShot = 0;
    int maxAmmo = 0;
    int weaponChangeTime = 0;
    float slowDownCoeff = 0;
    float critCoeff = 0;
    int drawTime = 0;
    int sortingOrder = 0;
    WeaponReloadType reloadType{};
    int requiredLevelIndex = 0;
    // A factor for each hit zone that the content lists. A zone can be missing, so a reader needs
    // an answer for that case.
    engine::OrderedMap<HitZoneType, float> hitZones_multiplier;
    float xpMultiplier = 0;
    float silverMultiplier = 0;
    bool enabled = false;  // on offer for buying and renting
    // At 0.9 a speed of 5 becomes 4.5, and 1 leaves it unchanged. The default of 0 would leave no
    // speed at all, so it is not a neutral value.
    float speedBuff = 0;   // movement speed factor while it is held
    DERIVED_RECORD_FIELDS(ContentDataDocument, animatorIdKey, animatorTypeKey, weaponType, qualityType, grades,
                          weaponNameKey, weaponOrthoPictureId, weaponPerspectivePictureId, weaponFPResourceId,
                          weaponTPResourceId, weaponHandPoint, storeItemLink, shellCountPerShot, maxAmmo,
                          weaponChangeTime, slowDownCoeff, critCoeff, drawTime, sortingOrder, reloadType,
                          requiredLevelIndex, hitZones_multiplier, xpMultiplier, silverMultiplier, enabled, speedBuff)
};

// Describes one parameter that weapons are measured in. A type used by any weapon grade must have
// such a document, or WeaponContentDataCollection::PostContentInit() throws.
struct ParameterContentDataDocument : ContentDataDocument {
    ParameterType parameterType{};
    std::string parameterNameKey;
    // The bounds describe the parameter as a whole. Loading does not compare the values of the
    // grades with them, so a value can lie outside.
    float parameterMinValue = 0;
    float parameterMaxValue = 0;
    // Not looked at when grades are sorted: a parameter with false here is still in
    // `sortedParameters`, and a display has to leave it out itself.
    bool showInArsenal = false;
    // Sets the place in every grade's `sortedParameters`, lowest first. Give each parameter its
    // own number, since the order of equal ones is not fixed.
    int sortingOrder = 0;
    DERIVED_RECORD_FIELDS(ContentDataDocument, parameterType, parameterNameKey, parameterMinValue, parameterMaxValue,
                          showInArsenal, sortingOrder)
};

struct QualityContentDataDocument : ContentDataDocument {
    QualityType qualityType{};
    std::string qualityColorHex;
    DERIVED_RECORD_FIELDS(ContentDataDocument, qualityType, qualityColorHex)
};

// The resources of a skin for one point of view. A skin document has two of these, so the
// third-person and first-person looks can differ.
struct WeaponSkinData {
    std::string materialResourceId;
    std::string pictureResourceId;
    std::string weaponPictureResourceId;
    RECORD_FIELDS(materialResourceId, pictureResourceId, weaponPictureResourceId)
};

struct WeaponSkinContentDataDocument : ContentDataDocument {
    // The content id of the weapon that the skin belongs to, and the key that GetSkinsForWeapon()
    // groups by.
    std::string weaponLink;
    std::string storeItemLink;
    WeaponSkinData thirdPersonData;
    WeaponSkinData firstPersonData;
    // Read once, when the collection is built. A skin that is off then is missing from
    // GetSkinsForWeapon(), though its document is kept.
    bool enabled = false;
    bool useBattlePass = false;
    DERIVED_RECORD_FIELDS(ContentDataDocument, weaponLink, storeItemLink, thirdPersonData, firstPersonData, enabled,
                          useBattlePass)
};

// Holds the weapons. Until PostContentInit() has run, `sortedParameters` is empty in the grades,
// so readers that need display order must come after it.
class WeaponContentDataCollection final : public ContentDataCollection<WeaponContentDataDocument> {
public:
    using ContentDataCollection::ContentDataCollection;

    // Puts every grade's parameters in display order.
    void PostContentInit(const ContentCollections& content) override;
};

class ParameterContentDataCollection final : public ContentDataCollection<ParameterContentDataDocument> {
public:
    explicit ParameterContentDataCollection(std::vector<ParameterContentDataDocument> list);

    // Null when there is none.
    const ParameterContentDataDocument* GetParameterByType(ParameterType type) const;

private:
    std::map<ParameterType, const ParameterContentDataDocument*> parameterTypeMap;
};

// Finds the document of a rarity by its type, which is also what a weapon stores in `qualityType`.
class QualityContentDataCollection final : public ContentDataCollection<QualityContentDataDocument> {
public:
    explicit QualityContentDataCollection(std::vector<QualityContentDataDocument> list);

    // Null when there is none.
    const QualityContentDataDocument* GetQualityByType(QualityType type) const;

private:
    std::map<QualityType, const QualityContentDataDocument*> qualityTypeMap;
};

class WeaponSkinContentDataCollection final : public ContentDataCollection<WeaponSkinContentDataDocument> {
public:
    explicit WeaponSkinContentDataCollection(std::vector<WeaponSkinContentDataDocument> list);

    // The enabled ones only.
    DocumentList GetSkinsForWeapon(const std::string& weaponContentId) const;

private:
    // From a weapon's content id to its enabled skins, in document order. The pointers lead into
    // the collection's own documents.
    std::map<std::string, DocumentList> weaponToSkinsMap;
};

}  // namespace Tavrin::Ostra::Client
