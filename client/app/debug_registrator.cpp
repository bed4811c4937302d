/*
 * A countdown that is refilled whenever fewer than four fingers touch; at zero it emits and
 * refills, so an unbroken hold emits again.
 */
#include "client/app/debug_registrator.h"

#include "engine/input/input.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void DebugRegistrator::Update() {
    timeLeft = Loop::Service<Input>().TouchCount() < DebugTouchCount ? DebugHoldTime : timeLeft - Time::Delta();
    if (timeLeft > 0) return;
    timeLeft = DebugHoldTime;
    DebugGestureDetected.Emit();
}

}  // namespace Tavrin::Ostra::Client
