/*
 * Turns pointer events into movement and turning of the character. The movement stick publishes a
 * vector and the look surfaces write their last drag step into a view model; PresentMoveAndLook
 * passes both on to CharacterControl. The views themselves know nothing of the character, so
 * steering ends when the caller's group drops its subscriptions.
 */
#include "client/battle_hud/controls/movement_and_look.h"

#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_model/model/player_self_model.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float KnobReach = 120;
constexpr float OnDownScale = 1.15F;
// A drag step of (20, 10) pixels becomes a turn of (2, -1).
constexpr Vec2 TurnPerPixel{0.1F, -0.1F};

}  // namespace

void UIRotationViewModel::SetStep(Vec2 step) {
    AxisX.Set(step.x);
    AxisY.Set(step.y);
}

void UIBattleMovementJoystickView::Init() {
    const ui::PointerEvents& pointer = Root().Pointer();
    // While no finger holds the stick the optional is empty and equals no event's finger, so drags
    // and releases are ignored.
    const auto isOurs = [this](const ui::PointerEvent& event) { return finger == event.Finger; };
    disposable += pointer.Pressed.Subscribe([this](const ui::PointerEvent& event) {
        if (finger) return;
        finger = event.Finger;
        joystick.CenterOnScreenPoint(event.Position);
    });
    disposable +=
        pointer.Dragged.Where(isOurs).Subscribe([this](const ui::PointerEvent& event) { OnDrag(event.Position); });
    disposable += pointer.Released.Where(isOurs).Subscribe([this] { OnRelease(); });
}

void UIBattleMovementJoystickView::OnDrag(Vec2 screenPoint) {
    const Vec2 point = joystick.ScreenToLocal(screenPoint);
    stick.SetOffset(ClampMagnitude(point, KnobReach));
    // At 57.5 from the middle the value's length is 0.5, at 115 it is 1, and from 230 on it stays
    // 2, though the knob already stops at 120.
    JoystickAxis.Set(ClampMagnitude(point, FullReach) / UnitReach);
}

void UIBattleMovementJoystickView::OnRelease() {
    finger.reset();
    joystick.SetOffset(Vec2(0));
    stick.SetOffset(Vec2(0));
    JoystickAxis.Set(Vec2(0));
}

void UIRotationView::Init(std::shared_ptr<UIRotationViewModel> uiRotationViewModel) {
    // The subscription shares ownership of the model, which therefore lives as long as the view
    // listens.
    disposable += Root().Pointer().Dragged.Subscribe(
        [model = std::move(uiRotationViewModel)](const ui::PointerEvent& event) { model->SetStep(event.Delta); });
}

void UIRotationJoystickView::Init(std::shared_ptr<UIRotationViewModel> uiRotationViewModel) {
    const ui::PointerEvents& pointer = Root().Pointer();
    disposable +=
        pointer.Dragged.Subscribe([this, model = std::move(uiRotationViewModel)](const ui::PointerEvent& event) {
            model->SetStep(event.Delta);
            stick.SetOffset(ClampMagnitude(joystick.ScreenToLocal(event.Position), KnobReach));
        });
    disposable += pointer.Pressed.Subscribe([this](const ui::PointerEvent& event) {
        stick.SetScale(OnDownScale);
        stick.SetOffset(joystick.ScreenToLocal(event.Position));
    });
    disposable += pointer.Released.Subscribe([this] {
        stick.SetScale(1);
        stick.SetOffset(Vec2(0));
    });
}

// The stick is captured by reference, so it must outlive the group's subscriptions.
void PresentMoveAndLook(const std::shared_ptr<PlayerSelfModel>& player, const UIBattleMovementJoystickView& stick,
                        const UIRotationViewModel& look, DisposableGroup& group) {
    const Handle<CharacterControl> control = player->SelfVisualController()->CharacterControl();
    const auto move = [control, &stick] {
        if (control) control->Move(stick.JoystickAxis.Get());
    };
    group += stick.JoystickAxis.Subscribe(move);
    // Death stops the character, but a thumb that is still on the stick moves the next life too.
    group += player->HealthModel.IsDead.Stream().Where(std::logical_not()).Delay(0s).Subscribe(move);

    const auto steps = CombineLatest(look.AxisX, look.AxisY, [](float x, float y) { return Vec2(x, y); });
    group += steps.Subscribe([control](Vec2 step) {
        if (control) control->Rotate(step * TurnPerPixel);
    });
}

}  // namespace Tavrin::Ostra::Client
