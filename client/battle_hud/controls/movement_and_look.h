// The floating stick that moves the character, the surfaces that turn it, and what passes their values on to it.
#pragma once

#include <memory>
#include <optional>

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/core/ui_framework/ui_widget.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class PlayerSelfModel;

// The last step of a drag, in screen pixels.
struct UIRotationViewModel {
    ObservableValue<float> AxisX;
    ObservableValue<float> AxisY;

    void SetStep(Vec2 step);
};

class UIBattleMovementJoystickView final : public UIWidget<BattleHUDViewBase> {
public:
    // Distances from the base's middle at which the value is 1, and at which it stops growing.
    static constexpr float UnitReach = 115;
    static constexpr float FullReach = 230;

    ObservableValue<Vec2> JoystickAxis;

    void Init();

private:
    void OnDrag(Vec2 screenPoint);
    void OnRelease();

    ui::Element& joystick = Find("joystick");
    ui::Element& stick = Find("stick");
    // A second finger on the surface must not take the stick from the first.
    std::optional<int> finger;
};

class UIRotationView final : public UIWidget<BattleHUDViewBase> {
public:
    void Init(std::shared_ptr<UIRotationViewModel> uiRotationViewModel);
};

class UIRotationJoystickView final : public UIWidget<> {
public:
    void Init(std::shared_ptr<UIRotationViewModel> uiRotationViewModel);

private:
    ui::Element& joystick = Find("joystick");
    ui::Element& stick = Find("stick");
};

// Steers the player's character for as long as the group holds the subscriptions.
void PresentMoveAndLook(const std::shared_ptr<PlayerSelfModel>& player, const UIBattleMovementJoystickView& stick,
                        const UIRotationViewModel& look, DisposableGroup& group);

}  // namespace Tavrin::Ostra::Client
