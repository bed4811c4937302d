/*
 * Collects events as they arrive and replays them in order in the loop's input phase. Poll first
 * clears the one-frame key sets, then gives each event to its Deliver overload, which updates the
 * held state and notifies subscribers, and last raises Polled.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/reactive/loop.h"

namespace engine {

Input::Input() : polling(EveryFrame(Phase::Input).Subscribe([this] { Poll(); })) {}

void Input::PressFinger(int finger, Vec2 position) {
    queue.emplace_back(Touch{finger, TouchPhase::Began, position});
}

void Input::MoveFinger(int finger, Vec2 position) {
    // A finger makes one step a frame, however often the device reports it.
    for (auto event = queue.rbegin(); event != queue.rend(); ++event) {
        Touch* const touch = std::get_if<Touch>(&*event);
        if (!touch || touch->Finger != finger) continue;
        // A press or lift in between ends the search, so a move is never merged into one from
        // before it.
        if (touch->Phase != TouchPhase::Moved) break;
        touch->Position = position;
        return;
    }
    queue.emplace_back(Touch{finger, TouchPhase::Moved, position});
}

void Input::LiftFinger(int finger) {
    queue.emplace_back(Touch{finger, TouchPhase::Ended});
}

void Input::PressKey(Key key) {
    queue.emplace_back(KeyChange{key, true});
}

void Input::ReleaseKey(Key key) {
    queue.emplace_back(KeyChange{key, false});
}

void Input::EnterText(std::string text) {
    queue.emplace_back(std::move(text));
}

void Input::MoveCapturedPointer(Vec2 delta) {
    queuedPointerDelta += delta;
}

void Input::TurnWheel(Vec2 position, float notches) {
    queue.emplace_back(Wheel{position, notches});
}

void Input::ReleaseEverything() {
    queue.emplace_back(CancelAll{});
}

void Input::Poll() {
    pressed.reset();
    released.reset();
    pointerDelta = std::exchange(queuedPointerDelta, Vec2(0));
    // The queue is emptied before delivery, so an event that a subscriber queues waits for the
    // next frame.
    for (const Event& event : std::exchange(queue, {})) {
        std::visit([this](const auto& each) { Deliver(each); }, event);
    }
    Polled.Emit();
}

void Input::Deliver(Touch touch) {
    const auto known = std::ranges::find(fingers, touch.Finger, &Touch::Finger);
    if (touch.Phase == TouchPhase::Began) {
        // A second press without a lift cancels the first, so that each finger is listed once.
        if (known != fingers.end()) Deliver(Touch{touch.Finger, TouchPhase::Cancelled});
        fingers.push_back(touch);
    } else if (known == fingers.end()) {
        return;
    } else if (touch.Phase == TouchPhase::Moved) {
        touch.Delta = touch.Position - known->Position;
        if (touch.Delta == Vec2(0)) return;
        *known = touch;
    } else {
        // Lifts and cancels are queued without a position; they report the last known one.
        touch.Position = known->Position;
        fingers.erase(known);
    }
    Touched.Emit(touch);
}

void Input::Deliver(KeyChange change) {
    const size_t bit = Bit(change.Code);
    // A repeated press of a held key does not count as pressed again but is still typed. A press
    // and release within one frame set both flags.
    if (held[bit] != change.Down) (change.Down ? pressed : released).set(bit);
    held[bit] = change.Down;
    if (change.Down) KeyTyped.Emit(change.Code);
}

void Input::Deliver(const std::string& text) {
    TextEntered.Emit(text);
}

void Input::Deliver(Wheel wheel) {
    WheelTurned.Emit(wheel);
}

void Input::Deliver(CancelAll) {
    // Each cancel removes its finger from the list, which is what ends this loop.
    released |= std::exchange(held, {});
    while (!fingers.empty()) Deliver(Touch{fingers.back().Finger, TouchPhase::Cancelled});
}

}  // namespace engine
