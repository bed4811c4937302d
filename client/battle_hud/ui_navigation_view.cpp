/*
 * Opens the battle menu from the HUD's button and lets a tap hide given groups of the HUD.
 */
#include "client/battle_hud/ui_navigation_view.h"

#include "client/battle_hud/windows/battle_windows.h"
#include "client/core/ui_framework/ui_stack.h"

namespace Tavrin::Ostra::Client {

void UINavigationView::Init(IGameSystemLocator& gameSystemLocator, BattleProxySystem& battleProxySystem) {
    // The locator and the gateway are captured by reference, so both must outlive this binding.
    disposable += menuButton.Clicked.Subscribe([&gameSystemLocator, &battleProxySystem] {
        UIStack::Instance().Open<UIBattleMenuWindow>(gameSystemLocator, battleProxySystem);
    });
}

HideBattleUI::HideBattleUI(std::vector<ui::Element*> groups) : canvasGroups(std::move(groups)) {
    whileAlive += Root().Pointer().Tapped.Subscribe([this] { Show(false); });
}

void HideBattleUI::Show(bool val) {
    // Tapping only hides; bringing the groups back takes a call with true.
    for (ui::Element* group : canvasGroups) group->SetAlpha(val ? 1 : 0);
}

}  // namespace Tavrin::Ostra::Client
