/*
 * Publishes a battle request with the button's mode on each click, leaving the answer to whoever
 * listens for the event.
 */
#include "client/ui_shared/widgets/battle_button.h"

#include "client/core/events/events_system.h"
#include "client/meta_client/battle_payloads.h"

namespace Tavrin::Ostra::Client {

void RequestBattle(BattleModeType battleMode) {
    EventsSystem::Instance().Publish(BattleRequestArgs{battleMode});
}

void BattleButton::Init() {
    ActiveBattleBtn(true);
    disposable += button.Clicked.Subscribe([this] { RequestBattle(battleMode); });
}

void BattleButton::ActiveBattleBtn(bool isActive) {
    buttonEnabledSwitcher.Enable(isActive);
    // The opposite of the button: the tooltip shows exactly while the button is disabled.
    serverNotAvalibleTooltip.SetActive(!isActive);
}

}  // namespace Tavrin::Ostra::Client
