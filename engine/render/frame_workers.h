// Threads kept for the work that goes on beside each frame's own: waking a kept thread costs a small part of starting
// a new one, which a frame would otherwise pay for every time.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

class FrameWorkers {
public:
    explicit FrameWorkers(std::size_t count);
    ~FrameWorkers();
    FrameWorkers(const FrameWorkers&) = delete;
    FrameWorkers& operator=(const FrameWorkers&) = delete;

    // Each thread runs the work once, given its place from 0, after the work given before has ended everywhere.
    void Start(std::function<void(std::size_t)> work);
    // Until every thread has ended the work given last.
    void Await() const;

private:
    void Serve(std::size_t place);

    std::function<void(std::size_t)> work;
    // Rises with each start; a thread waits for it to change.
    std::atomic<std::uint32_t> round = 0;
    std::atomic<std::uint32_t> busy = 0;
    std::atomic<bool> stopping = false;
    // Last, so that the threads have ended before the rest goes.
    std::vector<std::jthread> threads;
};

}  // namespace engine
