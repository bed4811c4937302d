// The typed face of a peer that talks to the game hub: operations go out with a message id and are matched with their
// replies, and events come in as one stream for each kind.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>

#include "common/hub_protocol/hub_protocol.h"
#include "engine/async/task.h"
#include "engine/net/peer.h"

namespace Tavrin::Ostra::Client {

// The room has answered with a return code other than 0.
struct HubError : std::runtime_error {
    explicit HubError(const PeerMessage& reply);

    std::int16_t ReturnCode;
    PeerValue Value;
};

class GameHubProxy {
public:
    static constexpr std::int16_t HubId = HubProtocol::HubId;
    static constexpr char HubName[] = "GameHub";
    static constexpr Duration ReplyTimeout = 2s;

    struct DecodedEvent {
        std::uint8_t Code = 0;
        std::any Payload;
    };

    // Hands an operation to the peer; false if it was refused.
    using Invoker = std::function<bool(const PeerMessage&)>;
    using Receiver = Observable<DecodedEvent>;

    GameHubProxy();

    engine::Peer Peer;

    // Fails at once while the peer is not connected, and after the shorter of the two time-outs without a reply.
    template <class Result, class... Arguments>
    Task<Result> Invoke(Duration timeout, HubOperation<Result, Arguments...> operation,
                        const std::type_identity_t<Arguments>&... arguments) {
        return Decode<Result>(Request(HubProtocol::WriteOperation(operation, arguments...), timeout));
    }

    // For an operation whose outcome nobody waits for. Nothing is kept of it, so its reply matches nothing.
    template <class Result, class... Arguments>
    void Send(HubOperation<Result, Arguments...> operation, const std::type_identity_t<Arguments>&... arguments) {
        Transmit(HubProtocol::WriteOperation(operation, arguments...));
    }

    // An event that does not decode is logged and dropped.
    template <class Payload, bool IsSpread>
    Observable<Payload> Receive(HubEvent<Payload, IsSpread> event) const {
        return Observable<Payload>([source = receiver, code = event.Code](Sink sink) {
            return source.Subscribe([code, sink = std::move(sink)](const DecodedEvent& decoded) {
                if (decoded.Code == code) sink(&std::any_cast<const Payload&>(decoded.Payload));
            });
        });
    }

    // Delivers an event as if the room had sent it.
    template <class Payload, bool IsSpread>
    void Publish(HubEvent<Payload, IsSpread> event, std::type_identity_t<Payload> payload) const {
        events.Emit({event.Code, std::move(payload)});
    }

    Subscription RegisterListener(std::function<void(const DecodedEvent&)> listener) const {
        return receiver.Subscribe(std::move(listener));
    }

    // A filter wraps what is in place. One for events holds for the streams that are taken after it.
    void AttachInvokeFilter(const std::function<Invoker(Invoker)>& filter) { invoker = filter(invoker); }
    void AttachReceiveFilter(const std::function<Receiver(Receiver)>& filter) { receiver = filter(receiver); }

private:
    struct PendingRequest {
        CompletionSource<PeerValue> Result;
        Subscription Timeout;
        PendingWork Work;
    };

    template <class Result>
    static Task<Result> Decode(Task<PeerValue> reply) {
        co_return RoomSerializer::Deserialize<Result>(co_await reply);
    }

    bool Transmit(PeerMessage operation);
    Task<PeerValue> Request(PeerMessage operation, Duration timeout);
    std::optional<CompletionSource<PeerValue>> TakePending(int messageId);
    void OnReply(const PeerMessage& reply);
    void OnEvent(const PeerMessage& message) const;

    Subject<DecodedEvent> events;
    Invoker invoker;
    Receiver receiver = events;
    int lastMessageId = 0;
    std::map<int, PendingRequest> pending;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
