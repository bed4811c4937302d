// Countdowns to a moment of server time, in milliseconds.
#pragma once

#include <cstdint>
#include <functional>

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/observable_value.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Attached to a text, which it keeps showing the time left, rounded up to the second.
class UITimeLeftWidget final : public ui::View {
public:
    void Init(TimeSystem& time);
    void Refresh(std::int64_t newFireTime);
    void Deinit() { ticking.Dispose(); }

private:
    ui::Text& leftTimer = GetNode().Require<ui::Text>();
    TimeSystem* timeSystem = nullptr;
    std::int64_t fireTime = 0;
    Subscription ticking;
};

// Attached to a text, which shows the days left and hides when there are none.
class UIDaysLeftWidget final : public ui::View {
public:
    void Init(std::int64_t fireTime, TimeSystem& timeSystem);
    void Deinit() { ticking.Dispose(); }

private:
    ui::Text& leftTimer = GetNode().Require<ui::Text>();
    Subscription ticking;
};

class SimpleTimeCounter {
public:
    explicit SimpleTimeCounter(std::function<std::int64_t()> currentTimeResolver)
        : currentTimeResolver(std::move(currentTimeResolver)) {}

    // Counts every frame, and stops in the first one that is past the finish.
    void Start(std::int64_t finishTime);
    void Stop() { ticking.Dispose(); }

    ObservableValue<std::int64_t> SecondsLeft;

private:
    std::function<std::int64_t()> currentTimeResolver;
    Subscription ticking;
};

}  // namespace Tavrin::Ostra::Client
