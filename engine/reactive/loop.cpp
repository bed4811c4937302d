/*
 * Drives the one frame loop: Step runs the phases of a frame in a fixed order, and Draw runs those
 * that put it on screen. Other threads hand in actions through the queue, which Step and Settle
 * run on the loop's side after the network phase. The loop also owns the services and keeps
 * retired objects alive until a set point in the frame. The static functions reach it through
 * `current`.
 */
#include "engine/reactive/loop.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/fault.h"

namespace engine {
namespace {

Loop* current = nullptr;
constexpr Unit Tick;
// How long settling waits before it looks again at the network and at what was posted.
constexpr std::chrono::microseconds BriefWait(200);

std::int64_t ToMillis(std::chrono::nanoseconds time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

}  // namespace

class Loop::Queue final : public Mailbox {
public:
    void Post(std::function<void()> action) override {
        const std::scoped_lock lock(mutex);
        if (closed) return;
        actions.push_back(std::move(action));
        arrived.notify_one();
    }

    void RunAll() {
        // The whole batch is taken out first, so actions run without the lock and may post more,
        // which waits for the next call. Emptying each slot frees what an action holds as soon as
        // it has run.
        for (auto& action : Take()) Guarded(std::exchange(action, nullptr));
    }

    bool IsEmpty() {
        const std::scoped_lock lock(mutex);
        return actions.empty();
    }

    void WaitBriefly() {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, BriefWait, [this] { return !actions.empty(); });
    }

    void Close() {
        {
            const std::scoped_lock lock(mutex);
            closed = true;
        }
        // Take locks the same mutex, so the lock above must be gone by now. The actions are
        // dropped unrun, and outside the lock, in case freeing what they hold posts again.
        Take();
    }

private:
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::function<void()>> actions;
    bool closed = false;
};

Loop::Loop() : queue(std::make_shared<Queue>()) {
    Expect(current == nullptr, "Only one frame loop can exist at a time.");
    current = this;
}

Loop::~Loop() {
    queue->Close();
    FreeRetired();
    closing.Emit(&Tick);
    FreeRetired();
    phases = {};
    // Last added goes first, so a service may still use those added before it while it is
    // destroyed. Its own index is set to null only after its destructor has run.
    while (!services.empty()) {
        auto last = std::move(services.back());
        services.pop_back();
        const void* const address = last.get();
        last.reset();
        std::ranges::replace(servicesByIndex, address, nullptr);
        FreeRetired();
    }
    current = nullptr;
}

void Loop::Step(Duration elapsed) {
    now += std::chrono::round<std::chrono::nanoseconds>(elapsed);
    delta = static_cast<float>(elapsed.count());
    ++frame;

    Run(Phase::Network);
    queue->RunAll();
    for (const Phase phase :
         {Phase::Input, Phase::Update, Phase::Physics, Phase::Animation, Phase::Late, Phase::Layout}) {
        Run(phase);
    }
    Run(Phase::EndOfFrame);
    FreeRetired();
    Run(Phase::Cleanup);
}

void Loop::Draw() {
    hasDrawn = true;
    Run(Phase::Prepare);
    Run(Phase::Render);
    Run(Phase::Overlay);
}

// The loop holds one share of `work` itself; a count above 1 means that a share from BeginWork is
// still held.
bool Loop::IsWorkPending() const {
    // Work is looked at before the queue: a thread posts its answer and only then lets go of its work.
    return work.use_count() > 1 || !queue->IsEmpty();
}

// Only the network phase and the queue run here; time and the frame number stand still. Patience
// is checked between rounds, so a long action can outlast it.
bool Loop::Settle(Duration patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (IsWorkPending()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Posted work is run at once; a wait on sockets is as brief as the other, so that what another thread posts
        // meanwhile is not held up.
        if (queue->IsEmpty() && !(socketWait && socketWait(BriefWait))) queue->WaitBriefly();
        Run(Phase::Network);
        queue->RunAll();
    }
    return true;
}

Subscription Loop::WaitForSocketsWith(std::function<bool(Duration most)> wait) {
    socketWait = std::move(wait);
    return OnDispose([this] { socketWait = nullptr; });
}

// Stores what the clock would have read at loop time 0: 10000 set at 2 seconds stores 8000, and at
// 5 seconds UnixMillis gives 13000.
void Loop::SetWallClock(std::int64_t unixMillis) {
    wallClockAtStart = unixMillis - ToMillis(now);
}

void Loop::Run(Phase phase) {
    phases[static_cast<std::size_t>(phase)].Emit(&Tick);
}

// Freeing an object may retire others. The list is moved aside before it is cleared, and the loop
// goes on until no more arrive.
void Loop::FreeRetired() {
    while (!retired.empty()) std::exchange(retired, {}).clear();
}

Loop& Loop::Current() {
    Expect(current != nullptr, "There is no frame loop.");
    return *current;
}

bool Loop::Exists() {
    return current != nullptr;
}

Observable<> Loop::Closing() {
    return Observable<>(Current().closing.AsSource());
}

void Loop::Post(std::function<void()> action) {
    Current().queue->Post(std::move(action));
}

// The caller shares the queue and may outlive the loop; what it posts after that is dropped.
std::shared_ptr<Mailbox> Loop::GetMailbox() {
    return Current().queue;
}

PendingWork Loop::BeginWork() {
    return Current().work;
}

void Loop::Retire(std::shared_ptr<const void> object) {
    if (current && object) current->retired.push_back(std::move(object));
}

std::size_t Loop::NextServiceIndex() {
    static std::size_t next = 0;
    return next++;
}

void* Loop::FindService(std::size_t index) {
    const auto& all = Current().servicesByIndex;
    return index < all.size() ? all[index] : nullptr;
}

// Indices between the old end of the table and this one stay null, which FindService reports as
// not added.
void* Loop::AddService(std::size_t index, std::shared_ptr<void> service) {
    Loop& loop = Current();
    if (loop.servicesByIndex.size() <= index) loop.servicesByIndex.resize(index + 1);
    return loop.servicesByIndex[index] = loop.services.emplace_back(std::move(service)).get();
}

Observable<> EveryFrame(Phase phase) {
    return Observable<>([phase](Sink sink) {
        return Loop::Current().phases[static_cast<std::size_t>(phase)].Connect(std::move(sink));
    });
}

float Time::Delta() {
    return Loop::Current().delta;
}

double Time::Now() {
    return Seconds(Elapsed()).count();
}

std::chrono::nanoseconds Time::Elapsed() {
    return Loop::Current().now;
}

std::int64_t Time::Frame() {
    return Loop::Current().frame;
}

std::int64_t Time::UnixMillis() {
    if (current && current->wallClockAtStart) return *current->wallClockAtStart + ToMillis(current->now);
    return ToMillis(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace engine
