/*
 * Checks whether the daily chest can be opened and asks the server to open it. The chest's state
 * comes from the user's model and the server time, and a refused check sends no request.
 */
#include "client/meta_features/progression/chest_system.h"

#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ChestSystem);

void ChestSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
    timeSystem = &locator.GetSystem<TimeSystem>();
}

bool ChestSystem::CanOpenDailyChest() const {
    // Only Unavailable blocks the chest, so a state added to the enum would count as openable
    // unless it is excluded here.
    return metaModel->DailyChestModel.GetState(timeSystem->GetCurrentServerTime()) !=
           DailyChestModel::DailyChestState::Unavailable;
}

Task<MetaUniversalResponse> ChestSystem::OpenDailyChest() {
    return CanOpenDailyChest() ? metaSystem->OpenDailyChest() : Refuse("Can't open daily chest.");
}

}  // namespace Tavrin::Ostra::Client
