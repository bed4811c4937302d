/*
 * Decides from the level and settings content which features are open or visible, and from a local
 * record per feature whether the player has seen it. Requests to point at a feature are held in
 * one slot, so a later request replaces an earlier one that nobody took.
 */
#include "client/meta_features/guidance/feature_highlighter_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/persistence/local_record.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "common/content/settings_content.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(FeatureHighlighterSystem);

void FeatureHighlighterSystem::Init(IGameSystemLocator& locator) {
    // Kept because a LocalRecord is built from the locator on each use.
    gameSystemLocator = &locator;
    metaModel = &locator.GetSystem<MetaModel>();
}

bool FeatureHighlighterSystem::CheckByLevel(FeatureType featureType) const {
    return CheckByLevel(featureType, metaModel->UserLevel.Get());
}

bool FeatureHighlighterSystem::CheckByLevel(FeatureType featureType, int currentLevel) {
    // Each level lists only what it opens, so all levels up to the current one are searched: a
    // feature listed at level 5 is open to a player at level 7.
    return std::ranges::any_of(GetContent<LevelContentDataCollection>().GetValues(),
                               [&](const LevelContentDataDocument& level) {
                                   return level.level <= currentLevel && Contains(level.features, featureType);
                               });
}

std::optional<int> FeatureHighlighterSystem::UnlockLevel(FeatureType featureType) {
    std::optional<int> lowest;
    for (const LevelContentDataDocument& level : GetContent<LevelContentDataCollection>().GetValues()) {
        // For the first match value_or supplies the level itself, so it is compared with itself.
        // Matches at 8 and then 3 give 8, then 3, whatever order the levels come in.
        if (Contains(level.features, featureType)) lowest = std::min(lowest.value_or(level.level), level.level);
    }
    return lowest;
}

bool FeatureHighlighterSystem::CheckVisibility(FeatureType featureType) {
    return Contains(GetContent<MetaSettingsContentDataCollection>().VisibileFeatures(), featureType);
}

bool FeatureHighlighterSystem::CheckNew(FeatureType featureType) const {
    return !LocalRecord<bool>(EnumName(featureType), *gameSystemLocator).Validate();
}

void FeatureHighlighterSystem::ToggleFeatureLight(FeatureType featureType, bool isLighten) {
    LocalRecord<bool>(EnumName(featureType), *gameSystemLocator).Save(isLighten);
}

void FeatureHighlighterSystem::PointAt(FeatureType featureType) {
    // Stored before the signal, so a listener that calls TakePointed at once finds it.
    pointed = featureType;
    Pointed.Emit();
}

}  // namespace Tavrin::Ostra::Client
