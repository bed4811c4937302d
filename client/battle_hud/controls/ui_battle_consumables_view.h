// The button of one kind of consumable, with how many are in hand and the seconds until the next can be used.
#pragma once

#include <memory>

#include "client/core/ui_framework/ui_widget.h"
#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct PlayerConsumableItem;

class UiBattleConsumablesView final : public UIWidget<> {
public:
    // Without an item the button shows none left.
    void Init(const std::shared_ptr<PlayerConsumableItem>& item);

    Subject<> OnUsed;

private:
    void Show(int left, bool ready);

    ui::Text& count = Find<ui::Text>("count");
    ui::Button& useButton = Find<ui::Button>("useButton");
    ui::Text& timer = Find<ui::Text>("cooldown");
};

}  // namespace Tavrin::Ostra::Client
