// The root of the battle's HUD: it hands every view the battle's objects, and takes them away again.
#pragma once

#include <memory>

#include "client/battle_hud/battle_hud_state_switcher.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleMatchController;
class BattleProxySystem;
class BattleProxySystemModel;
class IGameSystemLocator;
struct SystemBattleConfig;

class BattleHUDController final : public ui::View {
public:
    // It shows nothing until Init.
    static BattleHUDController& Create(Node& parent);

    BattleHUDController();
    ~BattleHUDController() override;

    // The local player's character must exist.
    void Init(IGameSystemLocator& gameSystemLocator, BattleModel& battleModel, BattleProxySystem& battleProxySystem,
              BattleCamera& battleCamera, BattleMatchController& battleMatchController,
              const SystemBattleConfig& battleConfig, BattleProxySystemModel& battleProxySystemModel);
    void Deinit();

private:
    struct Views;

    void InitPresenters(BattleModel& battleModel);
    BattleHUDStateSwitcherDataProvider ViewsOfEachState() const;

    std::unique_ptr<Views> views;
    BattleHUDStateSwitcher battleHUDStateSwitcher;
    // The views' bindings to one battle, ended by Deinit.
    DisposableGroup whileShown;
};

}  // namespace Tavrin::Ostra::Client
