#include "client/meta_client/model/profile_models.h"

#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

void CustomizationModel::UpdateActiveItems(std::vector<std::string> items) {
    ActiveItems = std::move(items);
    StateChanged.Emit();
}

void CustomizationModel::UpdateAvailableItems(std::vector<std::string> items) {
    AvailableItems = std::move(items);
    StateChanged.Emit();
}

void CustomizationModel::UpdateColorIndices(OrderedMap<std::string, int> indices) {
    ItemColorIndices = std::move(indices);
    StateChanged.Emit();
}

void CustomizationModel::UpdateAvailableOutfitColors(std::vector<OutfitColorModel> colors) {
    AvailableOutfitColors = std::move(colors);
    StateChanged.Emit();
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
