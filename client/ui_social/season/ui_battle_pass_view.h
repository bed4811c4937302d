// The card of one battle pass, with its price.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "client/ui_store/widgets/ui_price_button.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Its layout is widgets/battle_pass. A price that cannot be paid leads to the bank, which comes back to the pass
// purchase.
class UIBattlePassView final : public UIWidget<> {
public:
    // A pass that cannot be bought says whether it is the one the player holds.
    void Init(IGameSystemLocator& locator, const BattlePassModel& battlePassModel, bool canBeBought);
    void Deinit();

    UIPriceButton& PriceButton() const { return actionButton; }
    Subject<BattlePassModel> Clicked;

private:
    void UpdateView(const BattlePassModel& battlePassModel, bool canBeBought);

    UIPriceButton& actionButton = Attach<UIPriceButton>("actionButton");
};

}  // namespace Tavrin::Ostra::Client
