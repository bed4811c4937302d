/*
 * Reads the user's id from the MetaModel at each Gather, so the data holds the id of that moment.
 */
#include "client/meta_client/battle_payloads.h"

#include "client/meta_client/model/meta_model.h"

namespace Tavrin::Ostra::Client {

BattleRelayDataGatherer::BattleRelayDataGatherer(IGameSystemLocator& locator)
    : metaModel(locator.GetSystem<MetaModel>()) {}

BattleRelayData BattleRelayDataGatherer::Gather() const {
    return {metaModel.UserId.Get()};
}

}  // namespace Tavrin::Ostra::Client
