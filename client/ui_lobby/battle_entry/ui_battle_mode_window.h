// Shows which pools of offline battles the player's level has opened, and starts a battle.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

class UIBattleModeWindowModel final : public UIWindowModelBase {
public:
    explicit UIBattleModeWindowModel(IGameSystemLocator& locator);

    int Level() const;

private:
    const MetaModel& metaModel;
};

class UIBattleModeWindow final : public UIWindow<UIBattleModeWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BattleModeWindow;
    static constexpr std::string_view Layout = "windows/battle_mode";

private:
    void OnWindowOpen(UIBattleModeWindowModel& model) override;
    void ShowLock(std::string_view id, int requiredLevel);
};

}  // namespace Tavrin::Ostra::Client
