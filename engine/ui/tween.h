// A value eased from 0 to 1 over game time, for motion that the theme's animations cannot describe.
#pragma once

#include <functional>

#include "engine/reactive/subject.h"

namespace engine::ui {

enum class Ease { Linear, In, Out, InOut, OutBack };

float Eased(Ease ease, float time);

// Calls `step` at once with 0 and then every frame, the last time with exactly 1, and `done` after that.
[[nodiscard]] Subscription Tween(float seconds, Ease ease, std::function<void(float)> step,
                                 std::function<void()> done = {});

}  // namespace engine::ui
