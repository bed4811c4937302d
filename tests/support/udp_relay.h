// Stands between clients and a UDP server on the loopback address, and makes the way between them slow, lossy or dead.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace Tavrin::Ostra::Client {

class UdpRelay {
public:
    // Each packet, in either direction, is held for the delay or else dropped with that chance.
    explicit UdpRelay(std::uint16_t serverPort, std::chrono::milliseconds delay = {}, double loss = 0);

    std::uint16_t Port() const { return port; }

    // While set, nothing gets through.
    std::atomic<bool> IsCut = false;
    std::atomic<int> Dropped = 0;

private:
    std::uint16_t port = 0;
    std::jthread thread;
};

}  // namespace Tavrin::Ostra::Client
