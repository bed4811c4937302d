/*
 * Runs a loop by hand, one fixed frame at a time. Errors gather in a list and turn into test
 * failures when the log subscription ends, and each waiting helper advances the game through Step.
 * StepUntil measures its limit in game time, WaitForPictures in real time.
 */
#include "tests/support/engine/loop_test.h"

#include <chrono>
#include <thread>

#include "engine/math/random.h"
#include "engine/ui/draw/pictures.h"

namespace engine {

LoopTest::LoopTest() {
    Random::Seed(1);
    const LogHandlers previous = SetLogHandlers({.Message = [this](LogType type, std::string_view message) {
        if (type != LogType::Log && type != LogType::Warning) errors.emplace_back(message);
    }});
    // Ends after the loop does, so that what goes wrong in the teardown counts too.
    listening = OnDispose([this, previous] {
        SetLogHandlers(previous);
        for (const std::string& error : errors) ADD_FAILURE() << "Logged: " << error;
    });
}

LoopTest::~LoopTest() = default;

void LoopTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        loop.Settle();
        loop.Step(FrameTime);
    }
}

void LoopTest::StepFor(Duration time) {
    // Rounds up to whole frames: 300 ms is 13.5 frames at 45 Hz, so 14 run.
    Step(static_cast<int>(std::ceil(time / FrameTime)));
}

void LoopTest::WaitForPictures() {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (ui::Pictures::Get().IsPreparing()) {
        Expect(std::chrono::steady_clock::now() < giveUp, "The pictures were not decoded in time.");
        Step();
        std::this_thread::sleep_for(1ms);
    }
}

bool LoopTest::StepUntil(const std::function<bool()>& condition, Duration limit) {
    const double end = Time::Now() + limit.count();
    while (!condition()) {
        // Checked after the condition, so what comes true in the last frame still counts.
        if (Time::Now() >= end) return false;
        Step();
    }
    return true;
}

}  // namespace engine
