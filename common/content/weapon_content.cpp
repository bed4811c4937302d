/*
 * Makes the lookup tables of the arsenal's lists and puts the parameters of weapon grades in
 * display order. The tables are made in the constructors; the ordering waits for
 * PostContentInit(), because it takes its sort numbers from another collection, the parameter
 * list, which must be complete by then.
 */
#include "common/content/weapon_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/content/content_collections.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

namespace {

void SetSortedGradeParameters(WeaponContentDataDocument& weapon, const ParameterContentDataCollection& parameters) {
    for (GradeContentData& grade : weapon.grades) {
        for (const auto& [type, value] : grade.parameters) {
            // Checked for all parameters before the sort, whose key function uses the found
            // document without a null test. An unlisted type therefore stops loading with an
            // exception that names the weapon.
            if (parameters.GetParameterByType(type)) continue;
            throw std::runtime_error(
                fmt::format("weapon '{}' has the unlisted parameter {}", weapon._id, engine::EnumName(type)));
        }
        // The copy is sorted and `parameters` stays as it was. Assigning replaces old contents, so
        // a second run does not double the entries.
        grade.sortedParameters.assign(grade.parameters.begin(), grade.parameters.end());
        // Sorts by the number in the parameter's document: types with 20 and 10 come out as 10,
        // 20. The sort is not stable, so equal numbers leave the order open.
        std::ranges::sort(grade.sortedParameters, {}, [&](const auto& parameter) {
            return parameters.GetParameterByType(parameter.first)->sortingOrder;
        });
    }
}

}  // namespace

void WeaponContentDataCollection::PostContentInit(const ContentCollections& content) {
    for (WeaponContentDataDocument& weapon : documents)
        SetSortedGradeParameters(weapon, content.Get<ParameterContentDataCollection>());
}

ParameterContentDataCollection::ParameterContentDataCollection(std::vector<ParameterContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      parameterTypeMap(IndexBy(&ParameterContentDataDocument::parameterType, "parameterType")) {}

const ParameterContentDataDocument* ParameterContentDataCollection::GetParameterByType(ParameterType type) const {
    return FindIn(parameterTypeMap, type);
}

QualityContentDataCollection::QualityContentDataCollection(std::vector<QualityContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      qualityTypeMap(IndexBy(&QualityContentDataDocument::qualityType, "qualityType")) {}

const QualityContentDataDocument* QualityContentDataCollection::GetQualityByType(QualityType type) const {
    return FindIn(qualityTypeMap, type);
}

WeaponSkinContentDataCollection::WeaponSkinContentDataCollection(std::vector<WeaponSkinContentDataDocument> list)
    : ContentDataCollection(std::move(list)) {
    for (const WeaponSkinContentDataDocument& skin : documents) {
        // A disabled skin stays among the documents but gets no entry here.
        if (skin.enabled) weaponToSkinsMap[skin.weaponLink].push_back(&skin);
    }
}

WeaponSkinContentDataCollection::DocumentList WeaponSkinContentDataCollection::GetSkinsForWeapon(
    const std::string& weaponContentId) const {
    return FindIn(weaponToSkinsMap, weaponContentId);
}

}  // namespace Tavrin::Ostra::Client
