// Reports what the player does outside a battle to the tasks that count it.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class AttributesSystem final : public IGameSystem {
public:
    static constexpr char FacebookTaskType[] = "facebook";
    static constexpr char TwitterTaskType[] = "twitter";
    static constexpr char VkTaskType[] = "vk";
    static constexpr char InstagramTaskType[] = "instagram";
    static constexpr char TubeTaskType[] = "tube";

    void Init(IGameSystemLocator& locator) override;

    // A failure is not reported.
    Task<> AdvanceTask(std::string type, int increment);

    // A task counted what the player did: what shows its progress asks for the list again.
    Subject<> TaskAdvanced;

private:
    MetaSystem* metaSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
