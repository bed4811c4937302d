// The models of the battle's windows. The window stack keeps them after the battle, so they hold it by handles.
#pragma once

#include <string>

#include "client/battle_model/gateway/battle_proxy_system_data.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class BattleModel;
class BattleProxySystem;
class BattleProxySystemModel;
class IGameSystemLocator;
struct BattleLocationContentDataDocument;
struct BattleModeContentDataDocument;

class UIBattleLoadingWindowModel final : public UIWindowModelBase {
public:
    UIBattleLoadingWindowModel(const std::string& locationId, const std::string& modeId);

    const BattleLocationContentDataDocument& LocationContent;
    const BattleModeContentDataDocument& ModeContent;
};

class UIBattleStartModel final : public UIWindowModelBase {
public:
    UIBattleStartModel(Client::BattleProxySystemModel& model, bool facesGroupMates = false);

    const Handle<Client::BattleProxySystemModel> BattleProxySystemModel;
    // Some of the player's group are on the other side: the room had nobody else to set against it.
    const bool FacesGroupMates;
};

class UIBattleMenuWindowModel final : public UIWindowModelBase {
public:
    UIBattleMenuWindowModel(IGameSystemLocator& locator, BattleProxySystem& gateway);

    void OpenSettings() const;
    // Asks first. While the question is up, the menu gives it the screen: only the question shows over the battle.
    void LeaveBattle();

    IGameSystemLocator& GameSystemLocator;
    // True from the question's opening until it is declined or closed.
    Subject<bool> Asking;

private:
    Handle<BattleProxySystem> battleProxySystem;
};

class UIBattleStatisticsWindowModel : public UIWindowModelBase {
public:
    UIBattleStatisticsWindowModel(Client::BattleModel& model, BattleProxySystem& gateway);

    // What closing the table means once the battle is over.
    void QuitIfFinished() const;

    const Handle<Client::BattleModel> BattleModel;

private:
    Handle<BattleProxySystem> battleProxySystem;
};

class UIBattleFinishedStatisticsWindowModel final : public UIBattleStatisticsWindowModel {
public:
    UIBattleFinishedStatisticsWindowModel(Client::BattleModel& model, BattleProxySystem& gateway,
                                          BattleFinishedEventArgs args)
        : UIBattleStatisticsWindowModel(model, gateway), Args(std::move(args)) {}

    const BattleFinishedEventArgs Args;
};

}  // namespace Tavrin::Ostra::Client
