// Opens the daily chest. Whether an advert must come first is the widget's decision.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class ChestSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    bool CanOpenDailyChest() const;
    Task<MetaUniversalResponse> OpenDailyChest();

private:
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
    TimeSystem* timeSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
