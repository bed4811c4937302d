/*
 * Turns dice rolls into input, one frame per call of Act. Fingers already down are moved or lifted
 * first; then, once the idle frames have run out, one weighted action is drawn. Touch actions go
 * through Press, which takes a slot that later calls of Act work off, so a touch outlasts the
 * action that began it.
 */
#include "tests/tools/soak/monkey.h"

#include "engine/device/device.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/touch/touch_router.h"

namespace Tavrin::Ostra::Client {

namespace {

void GatherTargets(ui::Element& element, std::string_view shunned, std::vector<ui::Element*>& targets) {
    // Cuts off the whole branch, so the children of a hidden or shunned element are not aimed at
    // either.
    if (!element.IsShown() || (!shunned.empty() && element.Id() == shunned)) return;
    if (element.GetBox().Pointer) targets.push_back(&element);
    for (ui::Element* child : element.Children()) GatherTargets(*child, shunned, targets);
}

}  // namespace

std::optional<Vec2> TouchPoint(ui::Element& element) {
    if (!element.IsInteractable()) return std::nullopt;
    return Loop::Service<ui::Interface>().Touches().FindFreePoint(element);
}

void Monkey::Act() {
    MoveFingers();
    if (--idleFrames > 0) return;

    static constexpr std::pair<int, void (Monkey::*)()> Shares[]{
        {44, &Monkey::TapTarget},  {10, &Monkey::TapTwoTargets}, {6, &Monkey::TapTwice},
        {6, &Monkey::TapAnywhere}, {14, &Monkey::Drag},          {5, &Monkey::PressBack},
        {12, &Monkey::WorkAnyKey}, {2, &Monkey::Type},           {1, &Monkey::LookAway}};
    int percent = dice.Roll(1, 100);
    // The shares add up to 100, so a roll always lands on one action. A roll of 50 leaves 6 after
    // the first share and -4 after the second, which picks TapTwoTargets.
    for (const auto& [share, action] : Shares) {
        percent -= share;
        if (percent > 0) continue;
        (this->*action)();
        break;
    }
    ++Actions;
    idleFrames = dice.Roll(1, dice.OneIn(3) ? 25 : 4);
}

void Monkey::LetGo() {
    // Without this, MoveFingers would go on moving and lifting fingers that the input has already
    // released.
    fingers = {};
    input.ReleaseEverything();
}

void Monkey::MoveFingers() {
    for (int id = 0; id < std::ssize(fingers); ++id) {
        Contact& finger = fingers[id];
        if (finger.FramesLeft == 0) continue;
        if (finger.Speed != Vec2(0)) input.MoveFinger(id, finger.Position += finger.Speed);
        if (--finger.FramesLeft == 0) input.LiftFinger(id);
    }
}

void Monkey::Press(Vec2 point, Vec2 speed, int frames) {
    // The slot's index is the finger's id. With all four down the press is dropped. A new press
    // needs at least 1 frame, as 0 marks a free slot that is never lifted.
    const auto free = std::ranges::find(fingers, 0, &Contact::FramesLeft);
    if (free == fingers.end()) return;
    *free = {point, speed, frames};
    input.PressFinger(static_cast<int>(free - fingers.begin()), point);
}

Vec2 Monkey::AnyPoint() {
    return Screen::Size() * Vec2{dice.Roll(0, 1000), dice.Roll(0, 1000)} / 1000.0F;
}

Vec2 Monkey::AnyTarget() {
    std::vector<ui::Element*> targets;
    for (ui::Canvas* canvas : Loop::Service<ui::Interface>().Canvases()) GatherTargets(*canvas, Shunned, targets);
    // Each target that cannot be pressed is struck out, so the loop ends, at worst with a random
    // point.
    while (!targets.empty()) {
        ui::Element* const target = dice.Pick(targets);
        if (const auto point = TouchPoint(*target)) return *point;
        std::erase(targets, target);
    }
    return AnyPoint();
}

void Monkey::TapTarget() {
    const Vec2 point = AnyTarget();
    Press(point, Vec2(0), dice.Roll(1, dice.OneIn(8) ? 90 : 3));
}

void Monkey::TapTwoTargets() {
    for (int tap = 0; tap < 2; ++tap) Press(AnyTarget(), Vec2(0), 1);
}

void Monkey::TapTwice() {
    const Vec2 point = AnyTarget();
    Press(point, Vec2(0), 1);
    Press(point, Vec2(0), dice.Roll(1, 4));
}

void Monkey::TapAnywhere() {
    Press(AnyPoint(), Vec2(0), 1);
}

void Monkey::Drag() {
    const Vec2 from = dice.OneIn(3) ? AnyPoint() : AnyTarget();
    const Vec2 to = AnyPoint();
    const int frames = dice.Roll(2, 60);
    // From x 100 to 400 in 60 frames is 5 a frame; the last move precedes the lift.
    Press(from, (to - from) / static_cast<float>(frames), frames);
}

void Monkey::PressBack() {
    input.PressKey(Key::Escape);
    input.ReleaseKey(Key::Escape);
}

void Monkey::WorkAnyKey() {
    const auto key = static_cast<Key>(dice.Roll(0, static_cast<int>(Key::Count) - 1));
    input.IsHeld(key) ? input.ReleaseKey(key) : input.PressKey(key);
    // Otherwise a key just pressed stays held until it is drawn again or LetGo releases it.
    if (dice.OneIn(2)) input.ReleaseKey(key);
}

void Monkey::Type() {
    static constexpr std::array Texts{"Ann", "Жук", "<b>", "{0}%s", " ", "漢字漢字漢字漢字漢字漢字漢字漢字漢字"};
    input.EnterText(dice.Pick(Texts));
}

void Monkey::LookAway() {
    LetGo();
    auto& device = Loop::Service<Device>();
    device.Focused.Emit(false);
    device.Paused.Emit(true);
    device.Paused.Emit(false);
    device.Focused.Emit(true);
}

}  // namespace Tavrin::Ostra::Client
