// What a battle takes along from the lobby: who the player is, and the gold for the battle's bank.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

struct MetaPackage {
    MetaPackage(std::string userId, int goldAmount) : UserId(std::move(userId)), GoldAmount(goldAmount) {}

    const std::string UserId;
    ObservableValue<int> GoldAmount;
};

class MetaDataGatherer {
public:
    explicit MetaDataGatherer(IGameSystemLocator& locator);

    // A snapshot, which later changes of the user model do not reach.
    std::shared_ptr<MetaPackage> Gather() const;

private:
    const MetaModel& metaModel;
};

}  // namespace Tavrin::Ostra::Client
