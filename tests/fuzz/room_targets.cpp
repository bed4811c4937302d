// What travels between a client and a room: the packets themselves, operations to the room, and events into a battle.
#include "client/battle_net/connection/game_hub.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "local_server/room/room_server.h"
#include "tests/fuzz/deceived_game.h"
#include "tests/support/guest_battle.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Fuzz {

namespace {

using HubProtocol::WriteEvent;
using HubProtocol::WriteOperation;

// A message as JSON, so that it can be mutated as a tree. An array or an object stands for a packed value.
struct Spelled {
    std::uint8_t code = 0;
    // An argument's place in the list becomes its parameter key in Unspell: the third one is sent
    // under key 2.
    std::vector<Json> arguments;
    // Read only by the room requests target. Spell leaves it false, so seeds speak for the first
    // player until a mutation sets it.
    bool bySecondPlayer = false;
    RECORD_FIELDS(code, arguments, bySecondPlayer)
};

// A packed value tells its kind only by refusing to be another.
Json Spell(MessagePackValue value) {
    // The first reader that does not throw wins, so the order decides for a value that more than
    // one of them would take.
    constexpr std::array<Json (*)(MessagePackValue), 4> Scalars{
        [](MessagePackValue packed) { return Json(packed.AsInt()); },
        [](MessagePackValue packed) { return Json(packed.AsFloat()); },
        [](MessagePackValue packed) { return Json(packed.AsBool()); },
        [](MessagePackValue packed) { return Json(packed.AsText()); }};
    // Nil and arrays can be asked for directly, so they are settled before the trial of readers. A
    // map is what remains when every reader has refused.
    if (value.IsNil()) return {};
    if (value.IsArray()) {
        Json items = Json::Array();
        for (std::size_t index = 0; index < value.ArraySize(); ++index) items.Append(Spell(value.Item(index)));
        return items;
    }
    for (const auto read : Scalars) {
        try {
            return read(value);
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    Json members = Json::Object();
    for (std::size_t index = 0; index < value.MapSize(); ++index) {
        // JSON names its members by text, so a key of another kind is kept as its dump: the key 5
        // becomes "5". Pack turns such a name back into an integer, and does the same to a key
        // that was the text "5" from the start.
        const Json key = Spell(value.KeyAt(index));
        members.Set(key.IsString() ? key.AsString() : key.Dump(), Spell(value.ValueAt(index)));
    }
    return members;
}

Spelled Spell(const PeerMessage& message) {
    // Bytes hold a packed document, so they are opened and spelled as a tree. An empty parameter
    // becomes null, and the other kinds go through the ordinary JSON conversion.
    const auto spell = []<class T>(const T& value) -> Json {
        if constexpr (std::same_as<T, Bytes>) {
            return Spell(MessagePackDocument(value).Root());
        } else if constexpr (std::same_as<T, std::monostate>) {
            return {};
        } else {
            return ToJsonValue(value);
        }
    };
    Spelled spelled{message.Code};
    for (const auto& [key, value] : message.Parameters) {
        // Parameters from ResultKey up are no arguments and are left out. The rest are appended
        // without their keys, so Unspell numbers them from 0 again and relies on there being no
        // gap.
        if (key < HubProtocol::ResultKey) spelled.arguments.push_back(std::visit(spell, value));
    }
    return spelled;
}

// Null, arrays and objects give an empty value here. Unspell sends arrays and objects through Pack
// instead, so in practice only null ends that way.
PeerValue Scalar(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsString()) return value.AsString();
    if (!value.IsNumber()) return {};
    // JSON does not say whether a number is an int or a float, so its printed form decides: 7 is
    // sent as an int, and 2.5 as a float.
    const std::optional<int> whole = ParseNumber<int>(value.Dump());
    return whole ? PeerValue(*whole) : PeerValue(value.AsFloat());
}

// Each header gives the count first and exactly that many items must follow it. [1,{"2":true}] is
// written as an array of two, the integer 1, a map of one, the integer key 2 and the bool true.
void Pack(MessagePackWriter& writer, const Json& value) {
    if (value.IsArray()) {
        writer.ArrayHeader(value.Items().size());
        for (const Json& item : value.Items()) Pack(writer, item);
    } else if (value.IsObject()) {
        writer.MapHeader(value.Members().size());
        for (const auto& [key, member] : value.Members()) {
            // Undoes what Spell did to integer keys. A name that does not parse as a number stays
            // text.
            const std::optional<int> number = ParseNumber<int>(key);
            number ? writer.Int(*number) : writer.Text(key);
            Pack(writer, member);
        }
    } else if (value.IsNumber()) {
        // Scalar chooses between int and float here as well, so a number has the same kind inside
        // a packed value as on its own. For a number it returns one of these two, so std::get
        // cannot throw.
        const PeerValue number = Scalar(value);
        std::holds_alternative<int>(number) ? writer.Int(std::get<int>(number)) : writer.Float(std::get<float>(number));
    } else if (value.IsString()) {
        writer.Text(value.AsString());
    } else {
        value.IsBool() ? writer.Bool(value.AsBool()) : writer.Nil();
    }
}

PeerMessage Unspell(PeerMessage::Kind kind, const Spelled& spelled) {
    PeerMessage message = HubProtocol::WriteMessage(kind, spelled.code);
    // Keys count up in eight bits. After 256 arguments the count is back at 0, and the next
    // argument replaces the first.
    std::uint8_t key = 0;
    for (const Json& argument : spelled.arguments) {
        MessagePackWriter writer;
        Pack(writer, argument);
        // A lone scalar travels as a plain parameter, while an array or an object travels as
        // packed bytes, which is the split that Spell reads back.
        message.Parameters[key++] = argument.IsArray() || argument.IsObject() ? writer.Take() : Scalar(argument);
    }
    return message;
}

// Cut into short runs, so that one bad message does not keep the rest of an input from being understood.
std::vector<std::string> SeedsOf(const std::vector<PeerMessage>& messages, std::size_t length) {
    std::vector<std::string> seeds;
    std::vector<Spelled> run;
    for (const PeerMessage& message : messages) {
        run.push_back(Spell(message));
        // The last message is known by its address, so messages must be walked by reference. The
        // last run may be short: 31 messages in runs of 8 give 8, 8, 8 and 7. The exchange leaves
        // run empty for the next one, and an empty list gives no seeds.
        if (run.size() == length || &message == &messages.back()) seeds.push_back(ToJson(std::exchange(run, {})));
    }
    return seeds;
}

// A little of everything that a player can do, ending with a kill and a return after a lost link.
std::vector<PeerMessage> SoundOperations(const std::string& userId, int enemyId) {
    using namespace HubOperations;
    const Vec3 place(1.5F, 0.5F, 2.5F);
    const Vec3 ahead(0, 0, 1);
    const Quat facing(1, 0, 0, 0);
    const PeerMessage hit = WriteOperation(HitAsync, {1.5F, ahead, place, HitZoneType::Head, enemyId, "weapon_ranger"});
    // The order counts. A weapon is set before the shot, and the grenade is bought and thrown
    // before it is detonated, under the same id "grenade" both times.
    std::vector operations{WriteOperation(MovementSyncAsync, {ahead, 0, place}),
                           WriteOperation(RotationSyncAsync, {0, facing}),
                           WriteOperation(LookSyncAsync, {12.5F}),
                           WriteOperation(DisableWeaponAsync),
                           WriteOperation(SetWeaponAsync, {PlayerWeapon{.WeaponContentId = "weapon_ranger"}}),
                           WriteOperation(ShootAsync),
                           WriteOperation(ShootImpactAsync, {{place, facing, {}}}),
                           WriteOperation(SpawnPointEngagedAsync, 1),
                           WriteOperation(UseMedKitAsync),
                           WriteOperation(PurchaseBattleItemAsync, "store_battle_grenade"),
                           WriteOperation(StartThrowGrenadeAsync),
                           WriteOperation(ThrowGrenadeAsync, ahead, place, facing, "grenade"),
                           WriteOperation(DetonateGrenadeAsync, "grenade"),
                           WriteOperation(GrenadeHitAsync, enemyId, 2.5F, place, ahead)};
    for (const auto& change :
         {SetCrouchAsync, JumpAsync, GroundedAsync, ReloadAsync, IsShootingAsync, InPointStayAsync})
        operations.push_back(WriteOperation(change, true));
    // The hits come after everything that needs a living target, and the respawn comes after the
    // hits.
    operations.insert(operations.end(), 5, hit);
    // Leaving is the last operation, so that the sender is still in the battle for all the others.
    // With these six the list has 31 operations.
    operations.insert(operations.end(),
                      {WriteOperation(CollectDropWeaponAsync, "drop"), WriteOperation(RespawnAsync, place, facing),
                       WriteOperation(GetRoomInfoAsync, userId), WriteOperation(ReconnectToRoomAsync, userId),
                       WriteOperation(RuntimeReconnectAsync, userId, {userId}), WriteOperation(LeaveBattleAsync)});
    return operations;
}

// Any bytes as a packet, and what is packed in it as the largest records.
class RoomFramingTarget final : public Target {
    std::vector<std::string> Seeds() override {
        std::vector<PeerMessage> messages = SoundOperations("ann", 1);
        const PlayerWeapon weapon{1, "skin", {{ParameterType::Damage, 20}}, "weapon"};
        // The operations hold no spawn record, so this event gives mutations a packed one with a
        // map and a list of weapons to start from.
        messages.push_back(
            WriteEvent(HubEvents::OnSpawnCharacter, {.ColorIndices = {{"outfit", 1}}, .Weapons = {weapon}}));
        std::vector<std::string> seeds;
        for (const PeerMessage& message : messages) {
            // Run decodes raw bytes, so these seeds are encoded packets, not JSON as in the other
            // two targets.
            const Bytes packet = message.Encode();
            seeds.emplace_back(packet.begin(), packet.end());
        }
        return seeds;
    }

    bool Run(std::string_view input) override {
        PeerMessage message;
        // Bytes that Decode refuses are no fault; false reports the input as not accepted.
        if (!Accepts([&] { message = PeerMessage::Decode(Bytes(input.begin(), input.end())); })) return false;
        const Bytes packet = message.Encode();
        // The first encoding is compared with the second and not with the input, since different
        // bytes may decode to the same message.
        Insist(PeerMessage::Decode(packet).Encode() == packet, "A message changes on its way.");
        for (const auto& [key, value] : message.Parameters) {
            // Each parameter is tried as both records, whatever its kind and whatever the
            // message's code. Refusal is a fine outcome, so the answers are dropped.
            Accepts([&] { RoomSerializer::Deserialize<SpawnData>(value); });
            Accepts([&] { RoomSerializer::Deserialize<std::vector<ReconnectionData>>(value); });
        }
        return true;
    }

    // Only std::runtime_error counts as a refusal. A std::logic_error, such as the
    // std::out_of_range of a bad at(), passes through and ends the run.
    static bool Accepts(const std::function<void()>& reading) {
        try {
            reading();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
};

// Two players in a new room of the real server. "me" stands for the sender's user id.
class RoomRequestsTarget final : public Target {
public:
    RoomRequestsTarget() {
        // The server restarts before the guests are made, since each of them is tied to it. At 2
        // ms to the second, the 5999 seconds of a battle take about 12 real ones.
        game.server.RestartWith({.Second = 2ms, .BattleSeconds = 5999, .ScoreLimit = 3});
        for (std::optional<RoomGuest>& guest : guests) guest.emplace(game, game.server);
    }

    std::vector<std::string> Seeds() override {
        // The hits name the second guest's player id, so the room must be joined before the
        // operations are written.
        OpenRoom();
        // The 31 operations fit into one run of 100, which gives a single long seed; the runs of 8
        // add four short ones.
        std::vector<std::string> seeds = SeedsOf(SoundOperations("me", guests[1]->PlayerId()), 100);
        std::ranges::copy(SeedsOf(SoundOperations("me", guests[1]->PlayerId()), 8), std::back_inserter(seeds));
        return seeds;
    }

    bool Run(std::string_view input) override {
        // Parsing comes first, so that malformed text costs no new room.
        const auto operations = FromJson<std::vector<Spelled>>(input);
        OpenRoom();
        for (Spelled operation : operations) {
            RoomGuest& guest = *guests.at(operation.bySecondPlayer ? 1 : 0);
            // Only a whole argument equal to "me" is replaced. One inside a list, as in the second
            // argument of RuntimeReconnectAsync, stays as it is. The loop takes each operation by
            // value because of this change.
            std::ranges::replace(operation.arguments, Json("me"), Json(guest.UserId));
            guest.Hub.Peer.Send(Unspell(PeerMessage::Kind::Operation, operation));
        }
        // The pings go out behind the operations, so the input does not end with its messages
        // merely sent.
        for (std::optional<RoomGuest>& guest : guests) guest->Ask(HubOperations::PingAsync);
        return true;
    }

private:
    void OpenRoom() {
        const MatchFoundData match =
            game.server.Running().Rooms().OpenRoom({DesertLocation, {guests[0]->Index, guests[1]->Index}});
        bool hasBegun = false;
        // Listening starts before anyone joins, because a change to Battle that came earlier would
        // be missed and the wait at the end would not finish. The handler writes to a local, so
        // the subscription must not outlive this call.
        const Subscription listening =
            guests[1]->Hub.Receive(HubEvents::OnChangeRoomState).Subscribe([&](const auto& change) {
                hasBegun = change.state == RoomState::Battle;
            });
        for (std::optional<RoomGuest>& guest : guests) {
            // The accounts outlive an input, so their consumables are set back to 5 for each room;
            // otherwise one input could use up what the next one needs.
            game.server.Edit(
                [](LocalServer::Account& account) {
                    for (auto& supply : account.model.arsenal.consumables) supply.amount = 5;
                },
                guest->Index);
            Insist(guest->Join(match), "The room server no longer lets players in.");
        }
        while (!hasBegun) guests[1]->Ask(HubOperations::PingAsync);
    }

    DeceivedGame game;
    // Optional because a guest can be made only after the server has restarted. Declared after
    // game, so the guests are destroyed while it still stands.
    std::array<std::optional<RoomGuest>, 2> guests;
};

// Events into the whole client's battle, with frames running between them. The modes take turns.
class RoomEventsTarget final : public Target {
    std::vector<std::string> Seeds() override {
        using namespace HubEvents;
        Restart();
        RoomGuest& guest = *battle->Guest;
        const int self = battle->Self().PlayerId;
        // A copy of a real spawn record with another player id and user id, so that the rest of it
        // is what the room itself sends.
        SpawnData newcomer = guest.Last(OnSpawnCharacters).spawnData.at(0);
        newcomer.PlayerId = 7;
        newcomer.UserId = "newcomer";
        std::vector events{WriteEvent(OnSpawnCharacter, newcomer),
                           WriteEvent(OnHeal, {self}),
                           WriteEvent(OnUsingMedKits, {self, true}),
                           WriteEvent(OnPointStatus, {}),
                           WriteEvent(OnRespawn, {self, Vec3(1.5F), Quat(1, 0, 0, 0), newcomer.Weapons}),
                           WriteEvent(OnPickUpWeapon, {}),
                           WriteEvent(OnStartTimer, 3),
                           WriteEvent(OnBattleTimer, 60)};
        // Keeps events only, and leaves out the battle timer, since one is in the list already.
        const auto record = [&](const PeerMessage& message) {
            if (message.Type == PeerMessage::Kind::Event && message.Code != OnBattleTimer.Code)
                events.push_back(message);
        };
        DisposableGroup recording;
        // The client and the guest are both listened to, so an event that reaches both is recorded
        // twice.
        recording += battle->Hub().Peer.Received.Subscribe(record);
        recording += guest.Hub.Peer.Received.Subscribe(record);
        // The guest plays against the client's own player. A ping follows each operation, so they
        // are handled one by one with their events between them.
        for (const PeerMessage& operation : SoundOperations(guest.UserId, self)) {
            guest.Hub.Peer.Send(operation);
            guest.Ask(HubOperations::PingAsync);
        }
        game->StepFor(300ms);
        // The recorder holds events by reference, so it stops before the list is finished and the
        // battle is taken down.
        recording.Clear();
        // The end of the battle comes last, since Run stops at the first event that finds no
        // current battle.
        events.push_back(WriteEvent(OnBattleEnd, {{{self, 3, 1}}}));
        // Run finds no battle after this and starts with a fresh one.
        battle.reset();
        return SeedsOf(events, 8);
    }

    bool Run(std::string_view input) override {
        constexpr int InputsPerBattle = 100;
        const auto events = FromJson<std::vector<Spelled>>(input);
        // The count goes up only when a battle is still running, as the tests before it cut it
        // short. If no event ends a battle, the first input starts one and the 101st replaces it.
        if (!battle || !CurrentBattle(*game) || ++inputs % InputsPerBattle == 0) Restart();
        for (const Spelled& event : events) {
            // Any event may have closed the battle, so this is asked again before each one.
            if (!CurrentBattle(*game)) break;
            const PeerMessage message = Unspell(PeerMessage::Kind::Event, event);
            // The message is handed to the subscribers of the client's peer directly, with no
            // encoding on the way. The step after it gives the client a frame to act on this event
            // before the next.
            Guarded([&] { battle->Hub().Peer.Received.Emit(message); });
            game->Step();
        }
        game->Step(4);
        return true;
    }

    void Restart() {
        constexpr std::array Modes{BattleModeType::TeamDM, BattleModeType::CTP, BattleModeType::SoloDM};
        // The old battle goes before the game is replaced, because it was built on that game. The
        // counter gives TeamDM, CTP, SoloDM and then TeamDM again; a call to Seeds uses up one
        // turn.
        battle.reset();
        battle.emplace(game.emplace(), QuickRoom(Modes.at(battles++ % Modes.size())));
        battle->Pace.Dispose();
    }

    // Must stay above battle: members are destroyed in reverse, and the battle has to go first.
    std::optional<DeceivedGame> game;
    std::optional<GuestBattle> battle;
    int inputs = 0;
    std::size_t battles = 0;
};

const Registered<RoomFramingTarget> roomFraming("room_framing");
const Registered<RoomRequestsTarget> roomRequests("room_requests");
const Registered<RoomEventsTarget> roomEvents("room_events");

}  // namespace

}  // namespace Tavrin::Ostra::Fuzz
