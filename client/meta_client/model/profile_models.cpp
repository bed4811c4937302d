/*
 * Replaces parts of the user's profile and signals listeners once the new data is in place.
 * Customization and attributes swap whole collections and signal once per call, while the social
 * accounts forward either value's stream into a single one.
 */
#include "client/meta_client/model/profile_models.h"

#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

void CustomizationModel::Apply(Replacement replacement) {
    bool changed = false;
    // A part that is present counts as a change even when it equals the old value. A present but
    // empty list clears the target, whereas nullopt leaves it alone.
    const auto replace = [&changed](auto& target, auto& source) {
        if (!source) return;
        target = std::move(*source);
        changed = true;
    };
    replace(ActiveItems, replacement.ActiveItems);
    replace(AvailableItems, replacement.AvailableItems);
    replace(ItemColorIndices, replacement.ItemColorIndices);
    replace(AvailableOutfitColors, replacement.AvailableOutfitColors);
    if (changed) StateChanged.Emit();
}

void CustomizationModel::Deinit() {
    ActiveItems.clear();
    AvailableItems.clear();
    ItemColorIndices.clear();
    AvailableOutfitColors.clear();
}

const LeagueContentDataDocument& LeagueModel::Content() const {
    return GetContent<LeagueContentDataCollection>().GetValue(ContentId.Get());
}

void AttributesModel::UpdateModel(OrderedMap<std::string, std::string> attributes) {
    Attributes = std::move(attributes);
    StateChanged.Emit();
}

void SocialAccountModel::Init() {
    for (ObservableValue<std::string>* account : {&Facebook, &Google}) {
        disposable += account->Stream().Subscribe([this] { ModelStream.Emit(this); });
    }
}

}  // namespace Tavrin::Ostra::Client
