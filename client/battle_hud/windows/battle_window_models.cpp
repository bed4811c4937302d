/*
 * Gives the battle's windows their data and carries out what their buttons ask for. The loading
 * model looks up its content by id, while the menu and statistics models reach the battle through
 * handles and test them before use, since a window can outlast it. Leaving goes through a
 * confirmation, and the menu's window hears of that through Asking.
 */
#include "client/battle_hud/windows/battle_window_models.h"

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "common/content/battle_content.h"

namespace Tavrin::Ostra::Client {

// The members refer to the entries inside the content collections, so the model holds no copies of
// them.
UIBattleLoadingWindowModel::UIBattleLoadingWindowModel(const std::string& locationId, const std::string& modeId)
    : LocationContent(GetContent<BattleLocationContentDataCollection>().GetValue(locationId)),
      ModeContent(GetContent<BattleModeContentDataCollection>().GetValue(modeId)) {}

UIBattleStartModel::UIBattleStartModel(Client::BattleProxySystemModel& model, bool facesGroupMates)
    : BattleProxySystemModel(model), FacesGroupMates(facesGroupMates) {}

UIBattleMenuWindowModel::UIBattleMenuWindowModel(IGameSystemLocator& locator, BattleProxySystem& gateway)
    : GameSystemLocator(locator), battleProxySystem(gateway) {}

void UIBattleMenuWindowModel::OpenSettings() const {
    UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/false, UISettingsCategoryType::Controls);
}

// The warning depends on the group: with exactly two, leaving ends the friend's battle as well, so
// the text says so; a group of three gets the text about going unpaid. The model must be owned by
// a shared pointer, as shared_from_this is used below.
void UIBattleMenuWindowModel::LeaveBattle() {
    // Captures the handle and not the model, so leaving works even if the menu's model has gone.
    // The gateway is tested at the press, because the battle may end while the question is open.
    const auto leave = [gateway = battleProxySystem] {
        UISystem::Instance().CloseWindow(UIWindowId::BattleMenuWindow);
        if (gateway) gateway->Leave();
    };
    // Held weakly, so the open question does not keep the menu's model alive.
    const auto stay = [menu = std::weak_ptr(std::static_pointer_cast<UIBattleMenuWindowModel>(shared_from_this()))] {
        if (const auto model = menu.lock()) model->Asking.Emit(false);
    };
    // What leaving costs is said before the press: nothing is paid, and a friend alone with him has no battle left.
    const bool endsFriendsBattle = battleProxySystem && battleProxySystem->Model.GroupSize == 2;
    // Sent before the question opens, so the menu is already out of the way when it appears. The
    // same stay callback is passed twice below, so that declining and closing both bring the menu
    // back.
    Asking.Emit(true);
    UISystem::Instance().Open<UIInfoMessageWindow>(
        "item_confirm", endsFriendsBattle ? "leave_btn_description_group" : "leave_btn_description_unpaid", leave, stay,
        stay, "item_yes");
}

UIBattleStatisticsWindowModel::UIBattleStatisticsWindowModel(Client::BattleModel& model, BattleProxySystem& gateway)
    : BattleModel(model), battleProxySystem(gateway) {}

// Does nothing while the battle still runs, so closing the table in mid-battle just returns to it.
// The handles are tested before the room is read.
void UIBattleStatisticsWindowModel::QuitIfFinished() const {
    if (BattleModel && battleProxySystem && BattleModel->Room.HasBattleFinished.Get()) battleProxySystem->Quit(false);
}

}  // namespace Tavrin::Ostra::Client
