/*
 * Builds the pools of list rows from one source's templates, all of them parking their items under
 * its anchor, and fills them one after another while the game loads.
 */
#include "client/core/ui_framework/ui_pool_system.h"

namespace Tavrin::Ostra::Client {

ui::View& UIPoolBase::CreateInstance() {
    Expect(HasTemplate(), "The pool has no item template.");
    return prefab(parent);
}

UIPoolSystem::UIPoolSystem(const UIPoolSource& source)
    : UITaskViewPool(source.taskView, source.anchor),
      UIMarathonBonusViewPool(source.uiMarathonBonusView, source.anchor),
      UILeagueRatingPool(source.uiLeagueRatingItemView, source.anchor),
      UILeagueLeaguePool(source.uiLeagueStageView, source.anchor),
      UILeagueFamePool(source.uiLeagueFameItemView, source.anchor),
      UIContractRewardPool(source.uiContractRewardView, source.anchor) {}

void UIPoolSystem::Deinit() {
    ClearInstance();
    for (const Stock& stock : stocks) stock.Pool.Clear();
}

// The stocks add up to 150 items (30 + 30 + 30 + 15 + 15 + 30), so a full preload is spread over
// about that many frames.
Task<> UIPoolSystem::Preload() {
    for (const Stock& stock : stocks) co_await stock.Pool.Preload(stock.Count, 1);
}

}  // namespace Tavrin::Ostra::Client
