// The card of one battle pass, with its price.
#pragma once

#include "client/meta_features/progression/battle_season_model.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Its layout is widgets/battle_pass.
class UIBattlePassView final : public ui::View {
public:
    void Init(const BattlePassModel& battlePassModel, bool canBeBought);
    void Deinit() { disposable.Clear(); }

    Subject<BattlePassModel> Clicked;

private:
    void UpdateView(const BattlePassModel& battlePassModel, bool canBeBought);

    ui::Button& actionButton = Find<ui::Button>("actionButton");
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
