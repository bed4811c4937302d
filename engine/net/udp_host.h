// One end of reliable, ordered links over UDP. A link that stays silent for some seconds closes by itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/message_pack.h"

struct _ENetHost;
struct _ENetPeer;

namespace engine {

// Links are numbered from 1, and a number is never used again.
using LinkId = int;

// For one thread at a time. Nothing moves between calls of Service.
class UdpHost {
public:
    struct Event {
        enum class Kind { Opened, Received, Closed };

        Kind Type;
        LinkId Link;
        Bytes Packet{};
        std::uint32_t Address = 0;  // Of the other end of an opened link, in network order.
    };

    // Accepts links on the address (loopback unless told); port 0 takes a free one. Throws when the port is taken.
    explicit UdpHost(std::uint16_t port, const std::string& listenAddress = "127.0.0.1");
    // Starts the one link of a client, whose number is 1. Throws for a name that does not resolve.
    UdpHost(const std::string& serverName, std::uint16_t port);
    UdpHost(const UdpHost&) = delete;
    ~UdpHost();

    std::uint16_t Port() const;

    // Sends what is queued, and gives what has happened, waiting that long if nothing has.
    std::vector<Event> Service(std::chrono::milliseconds wait);
    // Both ignore a link that is gone. Closing delivers what was sent before it.
    void Send(LinkId link, const Bytes& packet);
    void Close(LinkId link);
    // Ends the link at once, without waiting for the other end, and frees its place. No closing event follows.
    void Drop(LinkId link);

private:
    void Adopt(_ENetHost* created);
    LinkId IdOf(_ENetPeer* peer);

    std::shared_ptr<_ENetHost> host;
    std::map<LinkId, _ENetPeer*> links;
    LinkId lastLink = 0;
    bool isClient = false;
};

}  // namespace engine
