// Notices the gesture that asks for the log: four fingers held on the screen for six seconds.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class DebugRegistrator {
public:
    static constexpr int DebugTouchCount = 4;
    static constexpr float DebugHoldTime = 6;

    void Update();

    Subject<> DebugGestureDetected;

private:
    float timeLeft = DebugHoldTime;
};

}  // namespace Tavrin::Ostra::Client
