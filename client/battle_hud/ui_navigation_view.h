// The HUD's menu button, and a button that clears the HUD from the screen.
#pragma once

#include <vector>

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/core/ui_framework/ui_widget.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystem;
class IGameSystemLocator;

class UINavigationView final : public UIWidget<BattleHUDViewBase> {
public:
    void Init(IGameSystemLocator& gameSystemLocator, BattleProxySystem& battleProxySystem);

private:
    ui::Button& menuButton = Find<ui::Button>("menuButton");
};

// Attach it to the button. The groups become invisible, but still take touches.
class HideBattleUI final : public ui::View {
public:
    explicit HideBattleUI(std::vector<ui::Element*> groups);

    void Show(bool val);

private:
    std::vector<ui::Element*> canvasGroups;
};

}  // namespace Tavrin::Ostra::Client
