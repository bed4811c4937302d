// Levels and experience.
#pragma once

#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/progression_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class UserProgressSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    // The server hands out one level at a time.
    Task<MetaCheckLevelUpResponse> CheckLevelUp();
    // Asks until no level is left or a request fails, and gives every answer, that last one included.
    Task<std::vector<MetaCheckLevelUpResponse>> SettleLevelUps();

    int GetCurrentLevelIndex() const;
    int GetCurrentLevelExperience() const { return GetExperienceByLevelIndex(GetCurrentLevelIndex()); }
    int GetNextLevelExperience() const { return GetExperienceByLevelIndex(GetNextLevelIndex(GetCurrentLevelIndex())); }
    static int GetNextLevelIndex(int currentLevelIndex);
    static int GetExperienceByLevelIndex(int levelIndex);
    static int GetLevelIndexByExperience(int exp);

private:
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
