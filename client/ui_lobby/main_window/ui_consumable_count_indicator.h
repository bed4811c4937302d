// How much armour and how many medkits and grenades the player takes into battle.
#pragma once

#include <memory>

#include "client/core/ui_framework/ui_widget.h"
#include "common/prelude.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class UIMainWindowModel;
struct ConsumableModel;

class UILobbyConsumableView final : public UIWidget<> {
public:
    void Init(std::shared_ptr<ConsumableModel> consumableModel);

    // The buy button was pressed.
    Subject<std::shared_ptr<ConsumableModel>> Clicked;
    // At or below this amount the low-stock mark shows.
    int notificationAmount = 5;

private:
    void UpdateAmount(int amount);

    ui::Button& buyButton = Find<ui::Button>("buyButton");
    ui::Text& amountText = Find<ui::Text>("amountText");
    ui::Element& notificationImage = Find("notificationImage");
    ui::Element& infinityImage = Find("infinityImage");
};

class UIConsumableCountIndicator final : public ui::View {
public:
    void Init(UIMainWindowModel& windowModel);
    void Deinit();

private:
    DisposableGroup disposables;
    UILobbyConsumableView& armorView = Attach<UILobbyConsumableView>("armorView");
    UILobbyConsumableView& medkitView = Attach<UILobbyConsumableView>("medkitView");
    UILobbyConsumableView& grenadeView = Attach<UILobbyConsumableView>("grenadeView");
};

}  // namespace Tavrin::Ostra::Client
