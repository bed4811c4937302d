// The fixture of tests that run frames: a seeded loop at 45 Hz in which a logged error fails the test.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/reactive/loop.h"

namespace engine {

class LoopTest : public testing::Test {
public:
    static constexpr Duration FrameTime{1.0 / 45};

    LoopTest();
    ~LoopTest() override;

    // Frames are not drawn, and before each one the clock waits for replies that are on their way.
    void Step(int frames = 1);
    void StepFor(Duration time);
    // False if the condition does not come true within that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Duration limit = 30s);
    // Steps until the interface's prepared pictures, which are decoded on a thread of their own in real time, are in.
    void WaitForPictures();

    template <class T>
    T Await(const Task<T>& task, Duration limit = 30s) {
        Expect(StepUntil([&] { return task.IsDone(); }, limit), "The task did not end in time.");
        return task.Result();
    }

    // The errors logged so far; taking them says that they were expected.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    Subscription listening;

public:
    Loop loop;
};

}  // namespace engine
