// The frame loop: the game's one clock, the order of a frame, and the owner of the engine's services.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/observable.h"

namespace engine {

// The steps of a frame, in order. What was posted to the loop runs between Network and Input.
// Prepare comes first in a drawn frame: what it starts on other threads runs while the world is drawn.
enum class Phase {
    Network,
    Input,
    Update,
    Physics,
    Animation,
    Late,
    Layout,
    EndOfFrame,
    Cleanup,
    Prepare,
    Render,
    Overlay
};

// One ordered queue into the main thread. Any thread may keep it; once the loop is gone, posting does nothing.
class Mailbox {
public:
    virtual ~Mailbox() = default;
    virtual void Post(std::function<void()> action) = 0;
};

// Says that an answer from outside the main thread (a reply, a worker's result) is on its way, for as long as a copy
// of it lives. See Loop::Settle.
using PendingWork = std::shared_ptr<const void>;

// One exists at a time, on the main thread. Its static members act on that one and throw if there is none.
class Loop {
public:
    Loop();
    Loop(const Loop&) = delete;
    ~Loop();

    // Advances game time and runs one frame, all but its drawing.
    void Step(Duration elapsed);
    // Draws the state that the last step left: Prepare, Render, then Overlay.
    void Draw();
    // Whether frames are put on a screen at all: not in a run without a window, where no step is ever drawn.
    bool Draws() const { return hasDrawn; }

    // Runs Network and the posted actions, with the clock standing still, until no work is pending. False if
    // `patience` of real time ran out first.
    bool Settle(Duration patience = 10s);
    // Whether an answer from outside the main thread is on its way or waits to be run.
    bool IsWorkPending() const;
    // Settling waits for what the main thread itself reads from the network through `wait`, which waits at most the
    // time it is given for those sockets to be ready and says whether it had any to wait on: an answer is then taken
    // in as it arrives rather than at the next brief look. One at a time, for as long as the subscription is kept.
    Subscription WaitForSocketsWith(std::function<bool(Duration most)> wait);

    // From now on the calendar starts at this moment and follows game time instead of the system's clock.
    void SetWallClock(std::int64_t unixMillis);

    static Loop& Current();
    static bool Exists();

    // The one T of this loop, made on first use. When the loop ends, `Closing` is raised, and then the services are
    // destroyed, last made first.
    template <class T>
    static T& Service() {
        static const std::size_t index = NextServiceIndex();
        if (void* made = FindService(index)) return *static_cast<T*>(made);
        return *static_cast<T*>(AddService(index, std::make_shared<T>()));
    }
    static Observable<> Closing();

    // Runs the action early in the next frame.
    static void Post(std::function<void()> action);
    static std::shared_ptr<Mailbox> GetMailbox();
    static PendingWork BeginWork();

    // Keeps the object alive to the end of the frame, for one that is dropped from inside its own callback.
    static void Retire(std::shared_ptr<const void> object);

private:
    class Queue;
    friend struct Time;
    friend Observable<> EveryFrame(Phase phase);

    static std::size_t NextServiceIndex();
    static void* FindService(std::size_t index);
    static void* AddService(std::size_t index, std::shared_ptr<void> service);

    void Run(Phase phase);
    void FreeRetired();

    std::array<Signal, static_cast<std::size_t>(Phase::Overlay) + 1> phases;
    Signal closing;
    std::shared_ptr<Queue> queue;
    std::function<bool(Duration)> socketWait;
    PendingWork work = std::make_shared<Unit>();
    std::vector<void*> servicesByIndex;
    std::vector<std::shared_ptr<void>> services;
    std::vector<std::shared_ptr<const void>> retired;
    std::chrono::nanoseconds now{};
    float delta = 0;
    std::int64_t frame = 0;
    bool hasDrawn = false;
    std::optional<std::int64_t> wallClockAtStart;
};

Observable<> EveryFrame(Phase phase = Phase::Update);

// Game time. It stands still within a frame.
struct Time {
    // Seconds that this frame lasts; 0 is possible.
    static float Delta();
    // Seconds since the start.
    static double Now();
    static std::chrono::nanoseconds Elapsed();
    static std::int64_t Frame();
    // The device's calendar, in milliseconds since 1970 UTC.
    static std::int64_t UnixMillis();
};

}  // namespace engine
