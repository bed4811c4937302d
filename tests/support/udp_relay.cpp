/*
 * Relays UDP datagrams over loopback between clients and one server, delaying or dropping them on
 * the way. A single background thread owns the sockets and the queue of held packets: each pass
 * receives what has arrived, drops it or queues it with its due time, then sends what is due.
 * Giving each client its own socket toward the server lets a reply be matched to its client by the
 * socket it arrives on.
 */
#include "tests/support/udp_relay.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <random>
#include <vector>

#include "engine/base/fault.h"

namespace Tavrin::Ostra::Client {

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(std::uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
}

int OpenSocket() {
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_in anyPort = Loopback(0);
    // Port 0 lets the system pick a free port. A failed socket() gives -1, on which bind fails
    // too, so this one check covers both.
    engine::Expect(bind(opened, reinterpret_cast<const sockaddr*>(&anyPort), sizeof anyPort) == 0, "No socket.");
    return opened;
}

// The first socket faces the clients; each client has one more, toward the server.
class Switchboard {
public:
    struct Packet {
        int Socket;
        std::uint16_t To;
        std::vector<char> Data;
    };

    Switchboard(int front, std::uint16_t serverPort) : sockets{{front, POLLIN}}, serverPort(serverPort) {}
    ~Switchboard() {
        for (const pollfd& each : sockets) close(each.fd);
    }

    // Each with the way that it is to go on.
    std::vector<Packet> Receive() {
        // The 2 ms limit also bounds how long a due packet or a stop request waits when no traffic
        // comes.
        poll(sockets.data(), sockets.size(), 2);
        std::vector<Packet> packets;
        std::array<char, 4096> buffer;
        // SocketFor may grow the vector during this loop, so sockets are reached by index and the
        // size is read anew.
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            ssize_t size = 0;
            // The sockets don't block, so -1 ends the drain; an empty datagram gives 0 and is
            // still passed on.
            while ((size = recvfrom(sockets[index].fd, buffer.data(), buffer.size(), 0,
                                    reinterpret_cast<sockaddr*>(&from), &length)) >= 0) {
                packets.push_back(index == 0 ? Packet{SocketFor(ntohs(from.sin_port)), serverPort}
                                             : Packet{sockets[0].fd, clientPorts[index]});
                packets.back().Data.assign(buffer.data(), buffer.data() + size);
            }
        }
        return packets;
    }

    static void Send(const Packet& packet) {
        const sockaddr_in to = Loopback(packet.To);
        sendto(packet.Socket, packet.Data.data(), packet.Data.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }

private:
    int SocketFor(std::uint16_t clientPort) {
        const auto index = static_cast<std::size_t>(std::ranges::find(clientPorts, clientPort) - clientPorts.begin());
        if (index == clientPorts.size()) {
            clientPorts.push_back(clientPort);
            sockets.push_back({OpenSocket(), POLLIN});
        }
        return sockets[index].fd;
    }

    std::vector<pollfd> sockets;
    // Runs parallel to sockets; the 0 fills the front socket's place. If port 5000 is the first
    // client, it gets index 1 in both.
    std::vector<std::uint16_t> clientPorts{0};
    std::uint16_t serverPort;
};

}  // namespace

UdpRelay::UdpRelay(std::uint16_t serverPort, std::chrono::milliseconds delay, double loss) {
    const int front = OpenSocket();
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(front, reinterpret_cast<sockaddr*>(&address), &length);
    // Set before the thread starts, so Port() is valid once the constructor returns.
    port = ntohs(address.sin_port);

    thread = std::jthread([=, this](const std::stop_token& stop) {
        Switchboard board(front, serverPort);
        std::mt19937 dice;
        std::deque<std::pair<Clock::time_point, Switchboard::Packet>> held;
        while (!stop.stop_requested()) {
            for (Switchboard::Packet& packet : board.Receive()) {
                // Tested on arrival only: packets already held still go out after a cut.
                if (IsCut || std::bernoulli_distribution(loss)(dice)) {
                    ++Dropped;
                } else {
                    held.emplace_back(Clock::now() + delay, std::move(packet));
                }
            }
            // The delay is the same for all, so the queue stays in due order and checking its
            // front is enough.
            for (; !held.empty() && held.front().first <= Clock::now(); held.pop_front())
                board.Send(held.front().second);
        }
    });
}

}  // namespace Tavrin::Ostra::Client
