/*
 * Maps each hub operation's code to a handler and runs it against the room and player that the
 * link holds. Answer looks up the route, the wrappers made by On, OnInRoom and OnInBattle decode
 * the arguments and check the room's state, and the result goes back as the reply. Entry
 * operations tie a link to a player, and later ones find that player by the link alone. Ended
 * rooms stay in the list until the next Update, so lookups pass over them.
 */
#include "local_server/room/room_service.h"

#include "local_server/log/refusal_log.h"

namespace Tavrin::Ostra::LocalServer {

using namespace HubOperations;

RoomService::RoomService(const Catalog& catalog, const RoomRules& rules, MetaService& meta, PeerServer& server)
    : catalog(catalog), rules(rules), desk(meta), server(server) {
    // A link that greets with a player's user id gives way after those that prove nothing, until it joins a battle;
    // a joined one, once its player plays no more.
    server.SetVouch([this](const std::string& userId) { return desk.IsPlayer(userId); });
    // A link without a seat counts as idle, so it can give way at once when links run short.
    server.SetIdleness([this](LinkId link) {
        const Seat seat = FindSeat(link, &RoomPlayer::Link);
        return !seat || seat.In->IsIdle(*seat.Player, this->rules.IdleGrace);
    });
    server.SetNotice([](const std::string& address, const std::string& line) {
        RefusalLog::Server().Refused("room link", address, line);
    });
    RouteEntry();
    RouteRelays();
    RouteCombat();
}

void RoomService::Open(MatchFoundData match, const RoomOrder& order) {
    // A list keeps its rooms in place as others come and go, so a Seat's pointers stay good while
    // its room is there.
    rooms.emplace_back(catalog, rules, desk, server, std::move(match), order);
}

void RoomService::Invite(const std::string& roomId, int userIndex) {
    if (Room* room = FindRoom(roomId)) room->Invite(userIndex);
}

std::vector<MatchFoundData> RoomService::Vacancies() const {
    std::vector<MatchFoundData> matches;
    for (const Room& room : rooms) {
        if (room.HasVacancy()) matches.push_back(room.Match);
    }
    return matches;
}

std::map<int, MatchFoundData> RoomService::Pending() const {
    std::map<int, MatchFoundData> pending;
    for (const Room& room : rooms) {
        // An ended room would otherwise still call its absent players back until it is removed.
        if (room.State() == RoomState::End) continue;
        for (const int userIndex : room.Invited()) pending[userIndex] = room.Match;
    }
    return pending;
}

void RoomService::Answer(LinkId link, const PeerMessage& operation) {
    using namespace HubProtocol;
    // The message id is echoed, so that the client can match the reply to its call.
    PeerMessage reply{
        PeerMessage::Kind::Reply, operation.Code, {{MessageIdKey, operation.Parameters.ValueOr(MessageIdKey, {})}}};
    try {
        const auto route = routes.find(operation.Code);
        Expect(IsForThisHub(operation) && route != routes.end(), "There is no such operation.");
        PeerValue result = route->second(link, operation);
        // A handler without a result leaves the key out, so success then shows only in the return
        // code.
        if (!std::holds_alternative<std::monostate>(result)) reply.Parameters[ResultKey] = std::move(result);
    } catch (const std::exception& fault) {
        // Whatever standard exception the reading or the handler throws ends here, so one bad
        // operation costs its sender an error reply and the loop goes on.
        reply.ReturnCode = ServerError;
        reply.Text = fault.what();
    }
    server.Send(link, reply);
}

void RoomService::OnClosed(LinkId link, bool gaveWay) {
    const Seat seat = FindSeat(link, &RoomPlayer::Link);
    if (!seat) return;
    // A link gives way only when its player has stopped playing.
    gaveWay ? seat.In->DropForIdling(*seat.Player) : seat.In->LoseLink(*seat.Player);
}

void RoomService::Update() {
    for (Room& room : rooms) Guarded([&] { room.Update(); });
    // Removed only after the loop has gone through them all. Pointers to such a room and its
    // players end here, so no Seat may be kept from one call to the next.
    rooms.remove_if([](const Room& room) { return room.State() == RoomState::End; });
}

// Hides the operation's own types behind one signature, so that a single map can hold every route.
// A second handler for the same code would replace the first.
template <class Result, class... Arguments, class Handler>
void RoomService::On(HubOperation<Result, Arguments...> operation, Handler handler) {
    routes[operation.Code] = [operation, handler](LinkId link, const PeerMessage& message) -> PeerValue {
        // The link is put before the decoded arguments, which is why each handler takes it first.
        const auto arguments = std::tuple_cat(std::tuple(link), HubProtocol::ReadOperation(operation, message));
        if constexpr (std::same_as<Result, Unit>) {
            std::apply(handler, arguments);
            return {};
        } else {
            return RoomSerializer::Serialize<Result>(std::apply(handler, arguments));
        }
    };
}

template <class... Arguments, class Handler>
void RoomService::OnInRoom(HubCommand<Arguments...> operation, Handler handler) {
    On(operation, [this, handler](LinkId link, const Arguments&... arguments) {
        const Seat seat = FindSeat(link, &RoomPlayer::Link);
        // A link with no seat, or in a room still waiting to begin, is passed over without an
        // error: the client gets an ordinary empty reply.
        if (!seat || seat.In->State() == RoomState::Open) return;
        // Stamped before the handler runs, so input that the handler then ignores, such as a shot
        // at a rival during the countdown, still counts against idling.
        seat.Player->LastInput = RoomClock::now();
        handler(*seat.In, *seat.Player, arguments...);
    });
}

template <class... Arguments, class Action>
void RoomService::OnInBattle(HubCommand<Arguments...> operation, Action action) {
    OnInRoom(operation, [action](Room& room, RoomPlayer& player, const Arguments&... arguments) {
        if (room.State() == RoomState::Battle) (room.Referee.*action)(player, arguments...);
    });
}

void RoomService::RouteEntry() {
    // The trailing pack swallows any further arguments, so one handler serves both ways of
    // joining.
    const auto join = [this](LinkId link, const UserId& userId, const RoomId& roomId, const auto&...) {
        return Join(link, userId, roomId);
    };
    On(JoinBattleAsync, join);
    On(JoinToRoomRuntimeAsync, join);
    On(ReconnectToRoomAsync, std::bind_front(&RoomService::Rejoin, this));
    On(RuntimeReconnectAsync, std::bind_front(&RoomService::Resume, this));
    On(LeaveBattleAsync, [this](LinkId link) {
        if (const Seat seat = FindSeat(link, &RoomPlayer::Link)) seat.In->Leave(*seat.Player);
    });
    // Goes through On and leaves LastInput alone, so a client that only pings still becomes idle.
    On(PingAsync, [](LinkId) { return true; });
    On(CheckRoomAsync, [this](LinkId, const RoomId& roomId) { return FindRoom(roomId) != nullptr; });
    On(CheckAwaitingRoomAsync,
       [this](LinkId, const UserId& userId) { return static_cast<bool>(FindSeat(userId, &RoomPlayer::UserId)); });
    On(GetRoomInfoAsync, [this](LinkId, const UserId& userId) -> std::optional<RoomInfoSync> {
        const Seat seat = FindSeat(userId, &RoomPlayer::UserId);
        if (!seat) return std::nullopt;
        return RoomInfoSync{seat.In->Match.locationId, seat.In->Match.modeId, seat.In->Match.roomId};
    });
}

// Whatever player a record names, it is passed on as the sender's.
void RoomService::RouteRelays() {
    OnInRoom(MovementSyncAsync, [](Room& room, RoomPlayer& player, const MovementSync& sync) {
        // Kept as well as passed on, since Snapshot shows it to those who come back.
        player.Position = sync.Position;
        room.Roster.TellOthers(player, HubEvents::OnUpdateMovement, {{sync.Direction, player.Id, sync.Position}});
    });
    OnInRoom(RotationSyncAsync,
             [](Room& room, RoomPlayer& player, const RotationSync& sync) { room.Turn(player, sync.Rotation); });
    OnInRoom(LookSyncAsync, [](Room& room, RoomPlayer& player, const LookSync& sync) {
        player.LookAngle = sync.Angle;
        room.Roster.TellOthers(player, HubEvents::OnUpdateLook, {{sync.Angle, player.Id}});
    });
    OnInRoom(SetWeaponAsync, [](Room& room, RoomPlayer& player, const WeaponSync& sync) {
        // Only the content id is taken from the client. Grade, skin and parameters come from the
        // player's own list, so others are never shown a weapon that he does not carry.
        const PlayerWeapon* carried =
            sync.playerWeapon ? player.FindWeapon(sync.playerWeapon->WeaponContentId) : nullptr;
        if (!carried) return;
        player.Held = {*carried};
        room.Roster.TellOthers(player, HubEvents::OnSetWeapon, {player.Id, player.Held});
    });
    OnInRoom(DisableWeaponAsync, [](Room& room, RoomPlayer& player) {
        player.Held = {};
        room.Roster.TellOthers(player, HubEvents::OnDisableWeapon, player.Id);
    });
    OnInRoom(SetCrouchAsync, [](Room& room, RoomPlayer& player, bool val) {
        player.IsCrouching = val;
        room.Roster.TellOthers(player, HubEvents::OnSetCrouch, {player.Id, val});
    });
    OnInRoom(ShootAsync,
             [](Room& room, RoomPlayer& player) { room.Roster.TellOthers(player, HubEvents::OnShoot, player.Id); });
    OnInRoom(SpawnPointEngagedAsync, [](Room& room, RoomPlayer& player, int index) {
        room.Roster.TellOthers(player, HubEvents::OnSpawnPointEngaged, index);
    });

    // For operations whose event is just the player's id and one value. Nothing is stored, so a
    // later Snapshot does not show them.
    const auto relay = [this](auto operation, auto event) {
        OnInRoom(operation, [event](Room& room, RoomPlayer& player, const auto& value) {
            room.Roster.TellOthers(player, event, {player.Id, value});
        });
    };
    relay(JumpAsync, HubEvents::OnJump);
    relay(GroundedAsync, HubEvents::OnGrounded);
    relay(ReloadAsync, HubEvents::OnReloading);
    relay(IsShootingAsync, HubEvents::IsShooting);
    relay(ShootImpactAsync, HubEvents::OnShootImpact);
}

void RoomService::RouteCombat() {
    OnInBattle(HitAsync, &Referee::Hit);
    OnInBattle(GrenadeHitAsync, &Referee::GrenadeHit);
    OnInBattle(RespawnAsync, &Referee::Respawn);
    OnInBattle(UseMedKitAsync, &Referee::UseMedKit);
    OnInBattle(StartThrowGrenadeAsync, &Referee::StartThrowGrenade);
    OnInBattle(ThrowGrenadeAsync, &Referee::ThrowGrenade);
    OnInBattle(DetonateGrenadeAsync, &Referee::DetonateGrenade);
    OnInBattle(CollectDropWeaponAsync, &Referee::CollectDrop);
    // Not tied to the battle's state, so a player who reports standing in the point during the
    // countdown is already marked when the fight begins.
    OnInRoom(InPointStayAsync, [](Room&, RoomPlayer& player, bool stay) { player.IsInPoint = stay; });
    On(PurchaseBattleItemAsync, std::bind_front(&RoomService::Purchase, this));
    // Only the referee makes drops.
    On(DropWeaponAsync, [](const auto&...) {});
}

// All the refusals come before TakeOver, which may close the user's earlier link, so a join
// refused by them leaves his present battle as it was.
bool RoomService::Join(LinkId link, const std::string& userId, const std::string& roomId) {
    Room* room = FindRoom(roomId);
    std::optional<BattlePlayer> account = room ? desk.FindPlayer(userId) : std::nullopt;
    // An account is looked up only when the room was found, so having one also proves that room is
    // not null.
    if (!account || !room->IsInvited(account->Index)) return false;
    const Seat own = FindSeat(link, &RoomPlayer::Link);
    if (own && own.Player->UserId != userId) return false;

    // A battle that the user gave up without a word is settled first, so that the new one starts from what it left.
    if (const Seat old = TakeOver(link, userId)) {
        old.In->Leave(*old.Player);
        // Read again because leaving may have changed the account since it was fetched above.
        account = desk.FindPlayer(userId);
    }
    room->Join(link, userId, std::move(account.value()));
    server.Admit(link);
    return true;
}

// Gives false when the user has no seat in a live room or the link already plays for someone else;
// the client must then join anew.
bool RoomService::Rejoin(LinkId link, const std::string& userId) {
    const Seat seat = TakeOver(link, userId);
    if (!seat) return false;
    seat.In->Rejoin(*seat.Player, link);
    server.Admit(link);
    return true;
}

// The outcome reaches the client as events, since the operation itself has no result. A room that
// is not in battle is refused like a missing one.
void RoomService::Resume(LinkId link, const std::string& userId, const std::vector<std::string>& knownPlayers) {
    const Seat seat = TakeOver(link, userId);
    if (seat && seat.In->State() == RoomState::Battle) {
        server.Admit(link);
        return seat.In->Resume(*seat.Player, link, knownPlayers);
    }
    server.Send(link, HubProtocol::WriteEvent(HubEvents::OnRejectReconnection, {}));
}

RoomService::Seat RoomService::TakeOver(LinkId link, const std::string& userId) {
    const Seat seat = FindSeat(userId, &RoomPlayer::UserId);
    const Seat own = FindSeat(link, &RoomPlayer::Link);
    // A link that holds a seat may ask only for that one. If link 7 plays as A, asking for A gives
    // A's seat, while asking for B gives an empty one and closes nothing.
    if (own) return own.Player == seat.Player ? seat : Seat();
    // The player's Link still names the old one afterwards; the caller has to seat the new link or
    // make the player leave.
    if (seat) server.Close(seat.Player->Link);
    return seat;
}

// What is bought goes to the bag, and reaches the hand with the next life.
BattlePurchaseResponse RoomService::Purchase(LinkId link, const std::string& storeItemId) {
    const Seat seat = FindSeat(link, &RoomPlayer::Link);
    if (!seat) return BattlePurchaseResponse::CreateErrorResponse("The player is in no battle");
    seat.Player->LastInput = RoomClock::now();
    const MetaBattlePurchaseResponse receipt = desk.Purchase(seat.Player->Account.Index, storeItemId);
    if (!receipt.Success()) return BattlePurchaseResponse::CreateErrorResponse(receipt.error);

    const auto& [contentId, amount] = receipt.reward.consumable;
    const ConsumableType type = catalog.Get<ConsumableContentDataCollection>().GetValue(contentId).consumableType;
    seat.Player->Supplies.at(type).InBag += amount;
    seat.In->Referee.TellSupplies(*seat.Player);
    return {.GoldAmount = receipt.GoldAmount()};
}

// The field is a pointer to a RoomPlayer member, so one search serves both links and user ids. The
// first match in the order of the rooms wins. Absent players all have link 0, so 0 must not be
// used as a key.
template <class Key, class Field>
RoomService::Seat RoomService::FindSeat(const Key& key, Field field) {
    for (Room& room : rooms) {
        RoomPlayer* player = room.State() == RoomState::End ? nullptr : room.Roster.Find(key, field);
        if (player) return {&room, player};
    }
    return {};
}

Room* RoomService::FindRoom(const std::string& roomId) {
    const auto found = std::ranges::find(rooms, roomId, [](const Room& room) { return room.Match.roomId; });
    return found == rooms.end() || found->State() == RoomState::End ? nullptr : &*found;
}

}  // namespace Tavrin::Ostra::LocalServer
