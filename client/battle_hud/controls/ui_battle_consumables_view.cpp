/*
 * Redraws the button from the item's current count and readiness whenever either of them changes.
 */
#include "client/battle_hud/controls/ui_battle_consumables_view.h"

#include "client/battle_model/model/player_character_models.h"

namespace Tavrin::Ostra::Client {

void UiBattleConsumablesView::Init(const std::shared_ptr<PlayerConsumableItem>& item) {
    if (!item) return Show(0, false);
    disposable += useButton.Pointer().Pressed.Subscribe([this] { OnUsed.Emit(); });
    disposable +=
        Merge(item->Count, item->Ready).Subscribe([this, item] { Show(item->Count.Get(), item->Ready.Get()); });
    disposable += item->CoolDownTimer.Subscribe([this](int seconds) { timer.SetText(std::to_string(seconds)); });
}

// With 2 left and not ready, the button is disabled and the countdown shows; with 0 left, the
// button stays disabled and the countdown hides.
void UiBattleConsumablesView::Show(int left, bool ready) {
    count.SetText(std::to_string(left));
    useButton.SetInteractable(left > 0 && ready);
    timer.SetActive(left > 0 && !ready);
}

}  // namespace Tavrin::Ostra::Client
