// The card of one battle pass, with its price.
#pragma once

#include "client/core/ui_framework/ui_widget.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Its layout is widgets/battle_pass.
class UIBattlePassView final : public UIWidget<> {
public:
    void Init(const BattlePassModel& battlePassModel, bool canBeBought);

    Subject<BattlePassModel> Clicked;

private:
    void UpdateView(const BattlePassModel& battlePassModel, bool canBeBought);

    ui::Button& actionButton = Find<ui::Button>("actionButton");
};

}  // namespace Tavrin::Ostra::Client
