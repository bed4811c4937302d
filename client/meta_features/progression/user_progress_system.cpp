/*
 * Asks the server for level-ups and translates between level indices and experience. The static
 * look-ups work from the level content alone, while the current level is read from the meta model.
 * SettleLevelUps repeats CheckLevelUp and collects the answers for the caller.
 */
#include "client/meta_features/progression/user_progress_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(UserProgressSystem);

void UserProgressSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
    metaModel = &locator.GetSystem<MetaModel>();
}

Task<MetaCheckLevelUpResponse> UserProgressSystem::CheckLevelUp() {
    return metaSystem->CheckLevelUp();
}

Task<std::vector<MetaCheckLevelUpResponse>> UserProgressSystem::SettleLevelUps() {
    // A server that never says no must not keep the player on the loading screen.
    const std::size_t levels = GetContent<LevelContentDataCollection>().SortedItems().size();
    std::vector<MetaCheckLevelUpResponse> answers;
    // Asks at least once, then stops at the first failure, the first answer without a level-up, or
    // the level count: with 3 levels in the content, at most 3 requests go out.
    do {
        answers.push_back(co_await CheckLevelUp());
    } while (answers.back().Success() && answers.back().isLevelUp && answers.size() < levels);
    co_return answers;
}

int UserProgressSystem::GetCurrentLevelIndex() const {
    return metaModel->UserLevel.Get();
}

int UserProgressSystem::GetNextLevelIndex(int currentLevelIndex) {
    const int last = static_cast<int>(GetContent<LevelContentDataCollection>().SortedItems().size()) - 1;
    // The last level is its own next one: with 10 levels, 8 gives 9 and 9 gives 9.
    return currentLevelIndex < last ? currentLevelIndex + 1 : last;
}

int UserProgressSystem::GetExperienceByLevelIndex(int levelIndex) {
    return GetContent<LevelContentDataCollection>().GetLevelByIndex(levelIndex).exp;
}

int UserProgressSystem::GetLevelIndexByExperience(int exp) {
    const auto& levels = GetContent<LevelContentDataCollection>().SortedItems();
    Expect(!levels.empty(), "The content has no levels.");
    for (const LevelContentDataDocument* level : levels) {
        // The first level that costs more than exp is not reached yet, so the answer is the one
        // before it, and never below 0. With levels 0, 1 and 2 at 0, 100 and 250, exp 100 stops at
        // level 2 and gives 1. This relies on the costs rising along the sorted list.
        if (level->exp > exp) return std::max(level->level, 1) - 1;
    }
    return levels.back()->level;
}

}  // namespace Tavrin::Ostra::Client
