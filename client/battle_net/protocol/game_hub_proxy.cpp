/*
 * Matches the room server's replies to the requests that wait for them, and turns its events into
 * typed values. Request numbers an operation, sends it and files the waiter in pending under that
 * number. A reply or the timer takes the entry out, whichever comes first, so a waiter is settled
 * only once. Events bypass pending: OnEvent picks a decoder by the event's code and emits what it
 * decodes.
 */
#include "client/battle_net/protocol/game_hub_proxy.h"

#include <fmt/format.h>

#include "client/core/logging/log_system.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

using EventDecoders = std::map<std::uint8_t, std::function<std::any(const PeerMessage&)>>;

// Each event description is copied into its own decoder, and std::any hides the different payload
// types so that one map can hold them all.
template <class... Events>
EventDecoders DecodersOf(Events... events) {
    return {{events.Code,
             [events](const PeerMessage& message) { return std::any(HubProtocol::ReadEvent(events, message)); }}...};
}

// Built at the first call and shared by all proxies. An event that is not listed here is dropped
// without a log entry, so a new one must be added.
const EventDecoders& Decoders() {
    using namespace HubEvents;
    static const EventDecoders decoders = DecodersOf(
        OnSpawnCharacters, OnChangeRoomState, OnUpdateMovement, OnUpdateRotation, OnUpdateLook, OnRespawn,
        OnShootImpact, OnHit, OnDead, OnSetWeapon, OnSetCrouch, OnJump, OnGrounded, OnDisconnected, OnReloading,
        IsShooting, OnDisableWeapon, OnHeal, OnUsingMedKits, OnUpdateStatsDamage, OnUpdateStatsKills,
        OnUpdateStatsDeath, OnBattleEnd, OnBattleTimer, OnConnectionRepair, OnSyncReconnection, OnPing, OnLeave,
        OnRejectReconnection, OnConsumableItemsChanged, OnTeamPointsChanged, OnBattleEvent, OnUpdateStatsPoints,
        OnConsumableCoolDownTimer, OnStartTimer, OnSpawnCharacter, OnPointStatus, OnStartThrowGrenade, OnThrowGrenade,
        OnDetonateGrenade, OnSpawnPointEngaged, OnShoot, OnDropWeapon, OnPickUpWeapon, OnRemoveDropWeapon);
    return decoders;
}

std::exception_ptr Failure(const char* reason) {
    return std::make_exception_ptr(std::runtime_error(reason));
}

}  // namespace

// Keeps the server's code and result beside the text, for callers that catch this type. Without a
// result in the reply, Value is empty.
HubError::HubError(const PeerMessage& reply)
    : std::runtime_error(reply.Text),
      ReturnCode(reply.ReturnCode),
      Value(reply.Parameters.ValueOr(HubProtocol::ResultKey, {})) {}

GameHubProxy::GameHubProxy() : invoker([this](const PeerMessage& operation) { return Peer.Send(operation); }) {
    disposable += Peer.Received.Subscribe([this](const PeerMessage& message) {
        if (message.Type == PeerMessage::Kind::Reply) return OnReply(message);
        if (message.Type == PeerMessage::Kind::Event) OnEvent(message);
    });
    // No reply is on its way over a link that has closed.
    disposable += Peer.State().Subscribe([this] {
        // Only Work is released. The entry and its timer stay, so the waiter still ends with the
        // time-out.
        for (auto& [messageId, request] : pending) request.Work = nullptr;
    });
}

bool GameHubProxy::Transmit(PeerMessage operation) {
    // The number goes up even if sending then fails, and lastMessageId names this operation until
    // the next Transmit. After 7, the operation carries 8 and Request files it under 8.
    operation.Parameters[HubProtocol::MessageIdKey] = ++lastMessageId;
    return invoker(operation);
}

Task<PeerValue> GameHubProxy::Request(PeerMessage operation, Duration timeout) {
    const CompletionSource<PeerValue> result;
    if (!Transmit(std::move(operation))) {
        result.SetException(Failure("The operation could not be sent."));
        return result.GetTask();
    }
    // The id is copied because lastMessageId moves on with later operations. value() finds an
    // entry, since the timer lives inside that entry and goes with it when a reply takes it out.
    const auto expire = [this, messageId = lastMessageId] {
        TakePending(messageId).value().SetException(Failure("The operation has timed out."));
    };
    pending[lastMessageId] = {result, Timer(std::min(timeout, ReplyTimeout)).Subscribe(expire), Loop::BeginWork()};
    return result.GetTask();
}

std::optional<CompletionSource<PeerValue>> GameHubProxy::TakePending(int messageId) {
    // The extracted entry dies on return, and its timer and Work with it, before the caller
    // settles the result.
    const auto entry = pending.extract(messageId);
    return entry ? std::optional(entry.mapped().Result) : std::nullopt;
}

void GameHubProxy::OnReply(const PeerMessage& reply) {
    // A reply without an id, or with one that is not an int, gives null and is dropped. So is a
    // reply that comes after its time-out, when its id is no longer pending.
    const int* messageId = std::get_if<int>(reply.Parameters.Find(HubProtocol::MessageIdKey));
    const auto result = messageId ? TakePending(*messageId) : std::nullopt;
    if (!result) return;
    if (reply.ReturnCode != 0) return result->SetException(std::make_exception_ptr(HubError(reply)));
    result->SetResult(reply.Parameters.ValueOr(HubProtocol::ResultKey, {}));
}

void GameHubProxy::OnEvent(const PeerMessage& message) const {
    const auto decoder = Decoders().find(message.Code);
    // These checks come before decoding, so no work is spent on an event that nobody listens for.
    if (!events.HasSubscribers() || !HubProtocol::IsForThisHub(message) || decoder == Decoders().end()) return;

    DecodedEvent decoded{message.Code};
    try {
        decoded.Payload = decoder->second(message);
    } catch (const std::exception& fault) {
        return LogSystem::Instance().LogError(
            fmt::format("{}: Event {} was dropped. {}", HubName, message.Code, fault.what()));
    }
    // This stands outside the try, so an exception from a subscriber is not logged as a faulty
    // event.
    events.Emit(std::move(decoded));
}

}  // namespace Tavrin::Ostra::Client
