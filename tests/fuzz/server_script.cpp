/*
 * Plays scripted requests of three players into a meta service and a push service, and returns
 * what the first player heard and which requests went through. A text table is parsed into
 * scripts, and each script gets a Performance of its own, which copies a database prepared once,
 * connects the players, takes the steps in turn and at the end decodes the recorded frames. A step
 * that begins with a slash goes to the meta service; any other goes to the push service through
 * sockets that only record. The fuzz target runs the same path with scripts read from JSON.
 */
#include "tests/fuzz/server_script.h"

#include <fmt/format.h>

#include "common/meta_records/meta_api.h"
#include "engine/data/text.h"
#include "local_server/accounts/secrets.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/progress.h"
#include "local_server/push/push_service.h"
#include "sdk/local/outside_records.h"
#include "tests/support/engine/temporary_folder.h"
#include "tests/support/real_content.h"
#include "tests/support/test_server.h"

namespace Tavrin::Ostra::Fuzz {

using namespace LocalServer;

namespace {

// A line is the player's number (with +N when it waits N seconds first), what it says, and a body in which ' stands for
// ". A blank line ends a script.
constexpr std::string_view SoundLines = R"(0 /api/get_model
0 /api/get_content
0 /api/get_server_time
0 /api/get_active_marathons
0 /api/get_task_list
0 /api/get_battle_season_list
0 /api/get_custom_offer_list
0 /api/get_self_user_battle_model

0 /api/get_slave_info
0 /api/register
0 /api/ping
0 /api/auth {'authToken':'ann','authType':'Game'}
1 /api/bind {'authToken':'social','authType':'Google'}
0 /api/bind {'authToken':'social','authType':'Google'}
0 /api/choose {'chosenUserId':'ann','resetUserId':'bob','authToken':'social','authType':'Google'}
0 /api/unbind {'authType':'Google'}

0 /api/change_nickname {'nickname':'Annie'}
0 /api/set_attribute {'key':'seen','value':'1'}
0 /api/get_attribute {'key':'seen'}
0 /api/set_server_timer {'timerId':'timer_lobby_advert'}
0 /api/register_rate_us_event
0 /api/client_log {'index':1,'log':'text'}
0 /api/send_problem_description {'problemDescription':'text'}

0 /api/upgrade_weapon {'weaponId':'weapon_ranger'}
0 /api/speedup_weapon {'weaponId':'weapon_ranger'}
0 /api/set_current_bag {'currentBagIndex':0}
0 /api/set_weapon_slot {'bagIndex':0,'slotIndex':0,'weaponId':'weapon_ranger'}
0 /api/soft_purchase {'storeItemId':'store_wren_dune'}
0 /api/set_weapon_skin {'weaponContentId':'weapon_wren','weaponSkinContentId':'skin_wren_dune'}
0 /api/update_customization_active_items {'activeItems':['5cb9cf28180b06286ce9c260','5cc1a2244f2a8a3aac80e758','5cc059dc93b1f20afc3d3f4b'],'colorindices':{'5cb9cf28180b06286ce9c260':0}}

0 /api/rent_weapon {'weaponContentId':'weapon_mastiff'}
0 /api/equip_weapon {'weaponContentId':'weapon_mastiff'}
0 /api/get_self_user_battle_model
0 /api/single_battle_purchase {'storeItemId':'store_battle_grenade'}
0+300 /api/set_single_battle_result {'battleResults':[{'medkits':9,'grenades':8,'kills':10,'deaths':4,'assists':1,'place':1,'isVictory':true,'hasBattleFinished':true,'battleMode':'mode_team','battleLocation':'location_desert','events':[{'type':'BattleEvent_Kill','count':10}]}]}
0 /api/check_level_up
0 /api/get_battle_result
0 /api/after_battle_sync
0 /api/league_reward_sync
0 /api/get_history
0 /api/get_league_rating {'leagueId':'league_bronze','limit':10}
0 /api/get_active_ratings
0 /api/check_rating_reward
0 /outside/store_products
0 /outside/purchase {'receipt':'1','sku':'ostra.booster_1','developerPayload':'{\'userId\':\'ann\',\'bankItemId\':\'bank_booster_1\'}'}
0 /api/check_hard_purchase
0 /api/check_delayed_booster
0 /api/confirm_delayed_booster {'accepted':true,'boosterId':'booster_1'}
0 /api/double_last_battle_reward

0 /api/purchase_item {'storeItemId':'store_mastiff'}
0 /api/soft_purchase {'storeItemId':'store_offer_medic'}
0 /api/take_custom_offer_reward {'customOfferId':'offer_medic'}
0 /api/open_chest {'chestIID':'chest_field'}
0 /api/open_daily_chest
0 /api/battle_soft_purchase {'battleStoreItemId':'season_shop_gold','battleSeasonId':'season_dust_and_steel'}

0 /outside/advert_view {'receipt':'2','payload':'{\'uid\':\'ann\',\'vi\':\'v\',\'at\':\'Marathon\',\'aid\':\'advert_lobby\',\'ig\':false,\'ml\':\'marathon_supply_run\',\'mi\':0}'}
0 /api/check_advert_reward {'viewId':'v'}
0 /api/get_advert_reward {'advertItemId':'advert_bank'}

0 /api/advance_task {'type':'tutorial','increment':1}
0 /api/take_task_reward {'taskContentId':'task_tutorial'}
0 /api/take_battle_season_reward {'seasonId':'season_dust_and_steel','passId':'pass_basic','index':0}
0 /api/take_marathon_reward {'marathonCID':'marathon_supply_run','rewardIndex':1}
0 /api/take_individual_marathon_reward {'index':0}
0 /api/take_contract_reward {'index':-1}
0 /api/get_retention_reward

0 registerIndex {'index':1001}
2 sendFriendRequest {'senderIndex':1003,'approverIndex':1001}
0 rejectFriendRequest {'senderIndex':1003,'approverIndex':1001}
0 sendFriendRequest {'senderIndex':1001,'approverIndex':1001}
0 sendFriendRequest {'senderIndex':1001,'approverIndex':1002}
1 approveFriendRequest {'senderIndex':1001,'approverIndex':1002}
1 41
1 3
1 removeFriendRequest {'senderIndex':1002,'approverIndex':1001}

1 sendFriendRequest {'senderIndex':1002,'approverIndex':1001}
0 approveFriendRequest {'senderIndex':1002,'approverIndex':1001}
0 group_addUser {'senderIndex':1001,'approverIndex':1002}
0 group_start {'senderIndex':1001}
1 group_ready {'senderIndex':1002,'ready':true}
0 group_start {'senderIndex':1001}
1 group_removeUser {'senderIndex':1002,'approverIndex':1002}

0 enterMatchmaker {'id':'ann'}
0 leaveMatchmaker {'id':'ann'}
0 enterMatchmaker {'id':'ann'}
2 enterMatchmaker {'id':'cid'})";

// That the store and the advert network sign their reports with.
constexpr std::string_view OutsideSecret = "outside";

// A report is signed as its sender signs it, so that what it says gets past the signature; one that is no report is
// sent as it is.
template <class Report>
std::string Signed(const Json& body) {
    try {
        auto report = FromJsonValue<Report>(body);
        // Whatever signature the body carried is replaced, so a mutated report still arrives with
        // one that matches its fields.
        report.signature = sdk::Signature(OutsideSecret, report);
        return ToJson(report);
    } catch (const JsonError&) {
        return body.Dump();
    }
}

// Only the two outside reports carry a signature; every other body is sent as the script has it.
std::string BodyOf(const ScriptStep& step) {
    if (step.say == sdk::PurchaseReportPath) return Signed<sdk::PurchaseReport>(step.body);
    if (step.say == sdk::AdvertViewReportPath) return Signed<sdk::AdvertViewReport>(step.body);
    return step.body.Dump();
}

// Gives an account enough of everything for the sound scripts to pass the server's checks. The
// grants come first, because the loops at the end rename the chests and weapons that the account
// has by then.
void MakeVeteran(const UserCall& call) {
    Ledger(call).Grant(Products{{"gold", 10'000}, {"silver", 100'000}, {"chest_field", 1}, {"contract_week", 1}});
    call.Model.level = 12;
    // One point below the threshold of level 13, so that the next experience earned can raise the
    // level. For a threshold of 1000 this gives 999.
    call.Model.experience = call.Content.Get<LevelContentDataCollection>().GetLevelByIndex(13).exp - 1;
    call.Model.creationTime -= 30 * DayMs;
    call.Model.individualMarathon.startTime -= DayMs;
    call.Model.league.points = 35;
    SeasonProgress(call, call.Content.Lists().battleseasons->front()).progress = 100'000;
    call.User.unspentAdverts = 5;
    // Ids become content ids, so that a script can name a chest or a weapon without asking for its
    // id first, as open_chest does with 'chest_field'.
    for (auto& chest : call.Model.chests) chest._id = chest.contentId;
    for (auto& weapon : call.Model.arsenal.weapons) {
        for (auto& slot : call.Model.arsenal.bags.front().slots) {
            // Slots are matched by the weapon's old id, so they must be moved before the id itself
            // is changed below. Only the first bag is followed.
            if (slot.weaponId == weapon._id) slot.weaponId = weapon.contentId;
        }
        weapon._id = weapon.contentId;
    }
}

// Keeps each frame in the order it was sent. Close only lowers the flag, so the owner must tell
// the push service of the closing, as Emit does.
struct RecordingSocket final : TextSocket {
    void Send(std::string text) override { Frames.push_back(std::move(text)); }
    void Close() override { IsOpen = false; }
    bool Admit(const PlayerStanding&) override { return true; }

    std::vector<std::string> Frames;
    // False until Connect opens it, and false again once the server closes it.
    bool IsOpen = false;
};

// Accepts every order and echoes its location. It offers no vacancy and no pending match, so a
// match can come only from opening a new room.
class AnyRoom final : public RoomHost {
    MatchFoundData OpenRoom(const RoomOrder& order) override { return {"room", order.LocationId, "mode_team"}; }
    bool CanOpenRoom() override { return true; }
    std::optional<MatchFoundData> ReserveVacancy(int /*userIndex*/) override { return std::nullopt; }
    std::optional<MatchFoundData> PendingMatch(int /*userIndex*/) override { return std::nullopt; }
};

// A database that holds the cast, made once and copied for each script.
struct Original {
    Original() {
        ServerClock clock;
        clock.Set(TestServer::StartTime);
        // The service lives only as long as this constructor, so it has let go of the database
        // before the first Copy. The clock is set beforehand, to the same start as in each
        // Performance, so that the stored times agree with the replayed ones.
        MetaService meta(RealCatalog(), clock, Folder.Path / "original.db", 0, std::string(OutsideSecret));
        Tokens = RegisterCast(meta);
    }

    std::filesystem::path Copy() const {
        // Every copy has the same name and overwrites the last, so one Performance must be gone
        // before the next is made.
        std::filesystem::copy_file(Folder.Path / "original.db", Folder.Path / "copy.db",
                                   std::filesystem::copy_options::overwrite_existing);
        return Folder.Path / "copy.db";
    }

    TemporaryFolder Folder;
    std::vector<std::string> Tokens;
};

class Performance {
public:
    // The tokens were issued into the original database, so they are good for its copy as well.
    // All the cast is connected before the first step, and so the first player also hears events
    // that others cause.
    explicit Performance(const Original& original)
        : tokens(original.Tokens), meta(RealCatalog(), clock, original.Copy(), 0, std::string(OutsideSecret)) {
        clock.Set(TestServer::StartTime);
        for (std::size_t player = 0; player < Cast.size(); ++player) Connect(player);
    }

    void Take(const ScriptStep& step) {
        // Any number is brought into the cast, so a mutated player stays in range: 7 becomes 1,
        // which is bob.
        const std::size_t player = step.player % Cast.size();
        clock.Advance(std::chrono::seconds(step.waitSeconds));
        // The tick follows the wait and precedes the step, so whatever fell due in the meantime is
        // handled before the player speaks.
        push.OnTick();
        step.say.starts_with('/') ? Post(player, step) : Emit(player, step);
    }

    Transcript End() {
        // Only the first player's frames are decoded and returned. Each must be well formed, but
        // those without an event name are left out.
        for (const std::string& frame : sockets.front().Frames) {
            const std::optional<SocketIOPacket> packet = SocketIOPacket::Decode(frame);
            Insist(packet.has_value(), "The server sends a malformed frame.");
            if (!packet->Name.empty()) heard.Events.push_back({packet->Name, Json::Parse(packet->Data)});
        }
        return heard;
    }

    void Connect(std::size_t player) {
        sockets.at(player).IsOpen = true;
        push.OnOpen(sockets.at(player));
        // The credentials follow the opening at once, so that the player is signed in before any
        // event is sent for it.
        push.OnText(sockets.at(player), "40" + ToJson(PushCredentials{tokens.at(player)}));
    }

    // Uses the same spelling as Reached, paths and bare event names, so that the two can be
    // compared.
    std::vector<std::string> Requests() const {
        std::vector<std::string> requests = meta.Paths();
        std::ranges::copy(push.Events(), std::back_inserter(requests));
        return requests;
    }

private:
    void Post(std::size_t player, const ScriptStep& step) {
        const HttpReply reply = meta.Answer({step.say, tokens.at(player), BodyOf(step)});
        // A status below 500 is an answer, even when it refuses; from 500 up it is a fault of the
        // server.
        Insist(reply.Status < 500, "The server fails at " + step.say);
        // Reached counts a success of any player, while Replies keeps only those of the first.
        if (reply.Status == 200) heard.Reached.insert(step.say);
        // The content is fed to the client by a target of its own.
        if (reply.Status == 200 && player == 0 && step.say != MetaApiContent)
            heard.Replies.push_back({step.say, Json::Parse(reply.Body)});
    }

    void Emit(std::size_t player, const ScriptStep& step) {
        RecordingSocket& socket = sockets.at(player);
        // The server may have closed this socket at an earlier step. Connecting again lets the
        // player's later steps be heard.
        if (!socket.IsOpen) Connect(player);
        // Something that starts with a digit, such as 41, is sent as a bare frame; anything else
        // is wrapped as an event with the body as its argument.
        const bool isFrame = step.say.find_first_of("0123456789") == 0;
        // Taken after a possible reconnection, so that frames from connecting are not counted as
        // answers to this step.
        const std::size_t before = socket.Frames.size();
        push.OnText(socket, isFrame ? step.say : SocketIOPacket::TextEvent(step.say, step.body.Dump()).Encode());
        // A refusal shows only as an event whose name ends in "_error" among the sender's new
        // frames. With 5 frames before and 7 after, the frames at 5 and 6 are looked at.
        const bool refused = std::any_of(socket.Frames.begin() + static_cast<std::ptrdiff_t>(before),
                                         socket.Frames.end(), [](const std::string& frame) {
                                             const auto packet = SocketIOPacket::Decode(frame);
                                             return packet && packet->Name.ends_with("_error");
                                         });
        // A bare frame names no event, so it never counts as reached, and neither does an event
        // that made the server close the socket.
        if (!isFrame && !refused && socket.IsOpen) heard.Reached.insert(step.say);
        // The service hears of the closing only after its own call has returned and the frames
        // have been examined.
        if (!socket.IsOpen) push.OnClose(socket);
    }

    std::vector<std::string> tokens;
    // The order of these members matters: meta is built on clock, and push on meta, clock and
    // rooms. The sockets also stand above push, so that they outlive it.
    ServerClock clock;
    MetaService meta;
    AnyRoom rooms;
    std::array<RecordingSocket, Cast.size()> sockets;
    PushService push{meta, clock, rooms};
    Transcript heard;
};

class ServerRequestsTarget final : public Target {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const Script& script : SoundScripts()) seeds.push_back(ToJson(script));
        return seeds;
    }

    bool Run(std::string_view input) override {
        const Transcript heard = Play(FromJson<Script>(input));
        // A script that parses but gives the first player neither a kept reply nor an event is
        // reported as not accepted.
        return !heard.Replies.empty() || !heard.Events.empty();
    }
};

const Registered<ServerRequestsTarget> registered("server_requests");

}  // namespace

std::vector<std::string> RegisterCast(MetaService& meta) {
    std::vector<std::string> tokens;
    for (const char* userId : Cast) {
        meta.Answer({MetaApiRegister, {}, "{}"});
        // Each account is changed before the next one registers, so the newest is the one just
        // made. Its id is replaced by the name from the cast, and the token is issued last, when
        // the account is complete.
        meta.Transact([&](const Call& call) {
            Account& account = *call.Accounts.Newest();
            account.model._id = userId;
            MakeVeteran({call, account});
            tokens.push_back(IssueToken(account));
        });
    }
    return tokens;
}

std::vector<Script> SoundScripts() {
    std::vector<Script> scripts(1);
    // Quotes are replaced before any parsing. A \' inside a body becomes \", so a payload that is
    // itself JSON stays an escaped string within the outer one.
    const std::string text = ReplaceAll(SoundLines, "'", "\"");
    for (const std::string_view line : Split(text, '\n')) {
        if (line.empty()) {
            scripts.emplace_back();
            continue;
        }
        // Every space splits, and only the third word is read as the body, so a body in the table
        // must contain no spaces.
        const auto words = Split(line, ' ');
        const auto who = Split(words.at(0), '+');
        // The line "0+300 /api/set_single_battle_result {...}" gives player 0 and a wait of 300
        // seconds. Without a plus the wait is 0, and without a body an empty object is sent.
        scripts.back().push_back({static_cast<unsigned>(std::stoul(std::string(who.at(0)))), std::string(words.at(1)),
                                  Json::Parse(words.size() > 2 ? words[2] : "{}"),
                                  who.size() > 1 ? static_cast<unsigned>(std::stoul(std::string(who[1]))) : 0U});
    }
    return scripts;
}

const Original& TheOriginal() {
    // Made at the first call and kept until the program ends, so the cast is registered once
    // however many scripts are played.
    static const Original original;
    return original;
}

std::vector<std::string> ServerRequests() {
    // No step is played; a fresh server is only asked for its lists.
    return Performance(TheOriginal()).Requests();
}

Transcript Play(const Script& script) {
    // Each script starts from the same accounts and the same time, so its result does not depend
    // on the scripts played before it.
    Performance performance(TheOriginal());
    for (const ScriptStep& step : script) performance.Take(step);
    return performance.End();
}

}  // namespace Tavrin::Ostra::Fuzz
