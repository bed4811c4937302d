/*
 * Runs each attempt to connect on a thread of its own and carries what it brings back to the main
 * thread. Connect makes a Session, whose thread repeats Serve; packets go out through a locked
 * outbox, and events come back as closures in the mailbox that call OnOpened, OnPacket and
 * OnClosed. The link's opening sends the greeting, and the server's greeting in return makes the
 * peer Connected. Disconnect cuts the session off from the peer and leaves its thread to finish
 * alone.
 */
#include "engine/net/peer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/net/udp_host.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr auto ServicePeriod = 10ms;
constexpr LinkId OnlyLink = 1;

}  // namespace

// One attempt to connect, and the life of its link.
class Peer::Session {
public:
    Session(Peer& peer, Url server)
        : listener(std::make_shared<Handle<Peer>>(peer)),
          thread([this, server](const std::stop_token& stop) { Run(server, stop); }) {}

    void Send(Bytes packet) {
        const std::scoped_lock lock(mutex);
        outbox.push_back(std::move(packet));
    }

    // Clearing the listener silences reports that are already posted but have not run yet; the
    // flag then lets the thread wind up by itself.
    void Close() {
        *listener = nullptr;
        closing = true;
    }

    bool HasEnded() const { return ended; }

private:
    void Run(const Url& server, const std::stop_token& stop) {
        std::string complaint;
        try {
            UdpHost host(server.Host, static_cast<std::uint16_t>(server.Port));
            while (!stop.stop_requested() && Serve(host)) {
            }
        } catch (const std::exception& fault) {
            complaint = fault.what();
        }
        // Reported however the loop ended; the complaint is empty unless something threw.
        Report([complaint](Peer& peer) { peer.OnClosed(complaint); });
        // Set last, because Disconnect destroys sessions that have ended, and joining their thread
        // must not hold up a frame.
        ended = true;
    }

    bool Serve(UdpHost& host) {
        // Read before the outbox, so that everything sent before the close is in it.
        const bool isClosing = closing;
        // A link that never opened has nothing to say goodbye to, so the thread ends without
        // waiting for a Closed event.
        if (isClosing && !isOpen) return false;
        for (const Bytes& packet : TakeOutbox()) host.Send(OnlyLink, packet);
        // After the outbox, so that the last packets are handed over before the goodbye. The loop
        // then goes on until the Closed event.
        if (isClosing) host.Close(OnlyLink);

        for (UdpHost::Event& event : host.Service(ServicePeriod)) {
            if (event.Type == UdpHost::Event::Kind::Closed) return false;
            if (event.Type == UdpHost::Event::Kind::Opened) {
                isOpen = true;
                Report([](Peer& peer) { peer.OnOpened(); });
            } else {
                Report([packet = std::move(event.Packet)](Peer& peer) { peer.OnPacket(packet); });
            }
        }
        return true;
    }

    std::vector<Bytes> TakeOutbox() {
        const std::scoped_lock lock(mutex);
        // Swapped out under the lock, so that the main thread is not kept waiting while the
        // packets are handed to the host.
        return std::exchange(outbox, {});
    }

    void Report(std::function<void(Peer&)> report) {
        // The closure shares the listener and not the session, so it may run after the session is
        // gone. The peer is looked up when the closure runs, as it may have disconnected
        // meanwhile.
        mailbox->Post([peer = listener, report = std::move(report)] {
            if (*peer) report(**peer);
        });
    }

    const std::shared_ptr<Mailbox> mailbox = Loop::GetMailbox();
    const std::shared_ptr<Handle<Peer>> listener;  // Looked into on the main thread only.
    std::mutex mutex;
    std::vector<Bytes> outbox;
    std::atomic<bool> closing = false;
    std::atomic<bool> ended = false;
    bool isOpen = false;
    // Declared last: it starts when the members above exist, and is stopped and joined before they
    // are destroyed.
    std::jthread thread;
};

// They outlive their peers, so that no frame waits for a goodbye to be acknowledged.
struct Peer::ClosingSessions {
    std::vector<std::unique_ptr<Session>> Sessions;
};

Peer::Peer() = default;

Peer::~Peer() = default;

bool Peer::Connect(std::string address, std::string application, std::string pass) {
    const std::optional<Url> server = Url::TryParse("udp://" + address);
    if (!server || session) {
        Diagnostics.Emit(session ? "The peer is not disconnected" : "Can't connect to \"" + address + "\"");
        return false;
    }
    // Reached only by an attempt that starts, so a refused call leaves the previous address,
    // application and pass in place.
    lastAddress = std::move(address);
    lastApplication = std::move(application);
    lastPass = std::move(pass);
    connecting = Loop::BeginWork();
    session = std::make_unique<Session>(*this, *server);
    state.Set(PeerState::Connecting);
    return true;
}

void Peer::Disconnect() {
    if (!session) return;
    session->Close();
    auto& closing = Loop::Service<ClosingSessions>().Sessions;
    std::erase_if(closing, [](const auto& each) { return each->HasEnded(); });
    // The session is moved away before the states change, so an observer that calls Connect on
    // Disconnected is not refused.
    closing.push_back(std::move(session));
    connecting = nullptr;
    state.Set(PeerState::Disconnecting);
    state.Set(PeerState::Disconnected);
}

bool Peer::Send(const PeerMessage& message) {
    if (state.Get() != PeerState::Connected) return false;
    session->Send(message.Encode());
    return true;
}

void Peer::OnOpened() {
    PeerMessage greeting{.Type = PeerMessage::Kind::Greeting, .Text = lastApplication};
    if (!lastPass.empty()) greeting.Parameters[PeerMessage::PassKey] = lastPass;
    session->Send(greeting.Encode());
    state.Set(PeerState::InitializingApplication);
}

void Peer::OnPacket(const Bytes& packet) {
    PeerMessage message;
    try {
        message = PeerMessage::Decode(packet);
    } catch (const std::exception& fault) {
        return Diagnostics.Emit(fault.what());
    }
    // A greeting from the server completes the handshake; other messages go straight to the
    // subscribers. A packet that cannot be decoded was dropped above, and the link stays up.
    if (message.Type != PeerMessage::Kind::Greeting) return Received.Emit(std::move(message));
    connecting = nullptr;
    state.Set(PeerState::Connected);
}

void Peer::OnClosed(const std::string& complaint) {
    Disconnect();
    if (!complaint.empty()) Diagnostics.Emit(complaint);
}

}  // namespace engine
