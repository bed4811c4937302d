/*
 * Hands one job at a time to a fixed set of threads. `Start` publishes the job by raising `round`,
 * each thread lowers `busy` when done, and `Await` sleeps until it reaches zero.
 */
#include "engine/render/frame_workers.h"

namespace engine {

FrameWorkers::FrameWorkers(std::size_t count) {
    threads.reserve(count);
    for (std::size_t place = 0; place < count; ++place) threads.emplace_back([this, place] { Serve(place); });
}

FrameWorkers::~FrameWorkers() {
    Await();
    // Set before the round rises, so woken threads see it and don't call `work` again.
    stopping.store(true, std::memory_order_release);
    round.fetch_add(1, std::memory_order_release);
    round.notify_all();
    threads.clear();
}

void FrameWorkers::Start(std::function<void(std::size_t)> next) {
    Await();
    work = std::move(next);
    // Must precede the new round, or a quick thread would lower the count before it was set.
    busy.store(static_cast<std::uint32_t>(threads.size()), std::memory_order_relaxed);
    round.fetch_add(1, std::memory_order_release);
    round.notify_all();
}

void FrameWorkers::Await() const {
    for (std::uint32_t left = busy.load(std::memory_order_acquire); left != 0;
         left = busy.load(std::memory_order_acquire)) {
        busy.wait(left, std::memory_order_acquire);
    }
}

void FrameWorkers::Serve(std::size_t place) {
    std::uint32_t seen = 0;
    while (true) {
        round.wait(seen, std::memory_order_acquire);
        seen = round.load(std::memory_order_acquire);
        if (stopping.load(std::memory_order_acquire)) return;
        work(place);
        if (busy.fetch_sub(1, std::memory_order_acq_rel) == 1) busy.notify_all();
    }
}

}  // namespace engine
