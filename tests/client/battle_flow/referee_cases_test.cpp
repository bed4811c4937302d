// One table of fights, played against bots and in a room of the server: the battle's one referee must give the same
// answers to both.
#include <gmock/gmock.h>

#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/gateway/battle_proxy_system_model.h"
#include "tests/support/offline_battle.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::Client {

namespace {

using enum BattleEvent;

// Ann and Cat are of one team, Bob of the other; against bots Ann is the local player.
enum Who { Ann, Bob, Cat };

const std::string Smg = CommonWeaponId;
const std::string Knife = "5d5ec1d50d00ac3a9085582a";

// What one action came to.
struct Answer {
    // Set when a hit was told of during the action. While it is false, Damage, Health and Armor
    // keep their zeros, so an expected {} means that nothing happened at all.
    bool Landed = false;
    int Damage = 0;
    int Health = 0;  // The target's, after the blow.
    int Armor = 0;
    bool Killed = false;
    std::vector<BattleEvent> Earned;    // By the attacker.
    std::vector<BattleEvent> Assisted;  // By Cat.
    int Healed = 0;                     // By the medkit's first step.

    // Compares member by member, and the lists in order. Added returns sorted lists, so the events
    // of an expected answer must be written in the ascending order of their enum values.
    bool operator==(const Answer&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints it when answers differ. The
    // lists appear as counts, not as the events themselves.
    friend void PrintTo(const Answer& answer, std::ostream* out) {
        *out << fmt::format("landed {} damage {} health {} armor {} killed {} earned {} assisted {} healed {}",
                            answer.Landed, answer.Damage, answer.Health, answer.Armor, answer.Killed,
                            answer.Earned.size(), answer.Assisted.size(), answer.Healed);
    }
};

// What has been told so far.
struct Told {
    // These lists grow from the start of the fight and are never cleared. Observe finds what is
    // new by comparing two snapshots, so an arena must keep old entries and add new ones at the
    // end.
    std::vector<OnHitData> Hits;
    std::vector<int> Deaths;
    std::vector<OnHealData> Heals;
    // Needs an entry for all three players, even an empty one, because Observe reads it with at(),
    // which throws on a missing key.
    std::map<Who, std::vector<BattleEvent>> Earned;
};

// Takes copies, since set_difference needs both ranges sorted and the caller's lists should stay
// as they are. Repeats are counted: with one Kill before and two after, the result is one Kill.
std::vector<BattleEvent> Added(std::vector<BattleEvent> before, std::vector<BattleEvent> after) {
    std::ranges::sort(before);
    std::ranges::sort(after);
    std::vector<BattleEvent> added;
    std::ranges::set_difference(after, before, std::back_inserter(added));
    return added;
}

// A place where the three fight.
class Arena {
public:
    virtual ~Arena() = default;
    virtual void Shoot(Who attacker, Who target, const std::string& weapon, HitZoneType zone, float distance) = 0;
    virtual void Grenade(Who attacker, Who target, float distance) = 0;
    virtual void Medkit() = 0;  // Ann's.
    virtual void Respawn(Who player) = 0;
    virtual void Wait(std::chrono::milliseconds time) = 0;
    virtual int HealthOfAnn() = 0;
    virtual Told Heard() = 0;

    // Head shots until the target falls; the answer of the last.
    Answer KillOff(Who attacker, Who target) {
        Answer last;
        // The limit ends the loop when blows stop counting, for instance when the attacker is
        // dead; the answer then has Killed false. A fresh player's 100 health and 50 armour last
        // six head shots of 25, well below 20.
        for (int shot = 0; shot < 20 && !last.Killed; ++shot) {
            last = Observe(attacker, [&] { Shoot(attacker, target, Smg, HitZoneType::Head, 1); });
        }
        return last;
    }

    // Takes a snapshot, runs the action and takes another; the answer is the difference. Blow
    // figures come from the newest hit alone, whoever dealt it, so an action should hold one blow.
    Answer Observe(Who attacker, const std::function<void()>& action) {
        const Told before = Heard();
        // Must be read before the action, because the healing is measured from this value.
        const int health = HealthOfAnn();
        action();
        const Told after = Heard();
        Answer answer{.Landed = after.Hits.size() > before.Hits.size(),
                      .Killed = after.Deaths.size() > before.Deaths.size(),
                      .Earned = Added(before.Earned.at(attacker), after.Earned.at(attacker)),
                      .Assisted = Added(before.Earned.at(Cat), after.Earned.at(Cat))};
        if (answer.Landed) {
            const OnHitData& hit = after.Hits.back();
            std::tie(answer.Damage, answer.Health, answer.Armor) = std::tuple(hit.Damage, hit.Health, hit.Armor);
        }
        // The index is the old size, so this is the first heal told after the action; later steps
        // of the same medkit are left out. With 50 health before and 65 told, Healed is 15.
        if (after.Heals.size() > before.Heals.size())
            answer.Healed = after.Heals.at(before.Heals.size()).Health - health;
        return answer;
    }
};

struct Case {
    const char* Name;
    // Plays in an arena that keeps the wounds, deaths and kills of the cases before it, so a case
    // cannot be run alone or moved.
    std::function<Answer(Arena&)> Play;
    Answer Expected;
};

// The players have 100 health and 50 armour. The submachine gun deals 16 to the body and 1.6 times that to the head,
// 0.8 times as much from 14 m on; the knife 160; a grenade 160 within 3 m and 72 beyond; a medkit heals 15 a step.
std::vector<Case> Cases() {
    // Builds the action now and plays it later. The outer lambda copies the arguments, the
    // weapon's string included, because they are gone by then; the inner one may refer to them, as
    // Observe runs it at once.
    const auto shot = [](Who attacker, Who target, const std::string& weapon, HitZoneType zone, float distance) {
        return [=](Arena& arena) {
            return arena.Observe(attacker, [&] { arena.Shoot(attacker, target, weapon, zone, distance); });
        };
    };
    const auto grenade = [](Who attacker, Who target, float distance) {
        return
            [=](Arena& arena) { return arena.Observe(attacker, [&] { arena.Grenade(attacker, target, distance); }); };
    };
    // The first part runs outside Observe, so the hits, deaths and events it causes stay out of
    // the answer. It only prepares the arena for the second.
    const auto then = [](std::function<void(Arena&)> first, std::function<Answer(Arena&)> second) {
        return [=](Arena& arena) {
            first(arena);
            return second(arena);
        };
    };
    using enum HitZoneType;
    // Bob's state runs through the list: his armour goes 50, 34, 15, and the next 16 takes the
    // last 15 and one point of health, leaving 99. The knife's 160 is then told in full, though
    // fewer points were left. Ann's kills add up in the same way, from the first blood to the
    // double kill and the spree.
    return {
        {"a team-mate is spared", shot(Ann, Cat, Smg, Body, 1), {}},
        {"armour takes a blow first", shot(Ann, Bob, Smg, Body, 1), {true, 16, 100, 34}},
        {"a head shot from afar", shot(Ann, Bob, Smg, Head, 20), {true, 19, 100, 15}},
        {"armour gives out", shot(Cat, Bob, Smg, Body, 1), {true, 16, 99, 0}},
        {"a knife's strike kills, and a recent wound assists",
         shot(Ann, Bob, Knife, Body, 1.5F),
         {true,
          160,
          0,
          0,
          true,
          {BattleEvent_FirstBlood, BattleEvent_Kill, BattleEvent_KnifeKill},
          {BattleEvent_Assist_Minor}}},
        {"a grenade from afar",
         then([](Arena& arena) { arena.Respawn(Bob); }, grenade(Ann, Bob, 5)),
         {true, 72, 78, 0}},
        {"a grenade close by kills a second time, and shares with nobody",
         grenade(Ann, Bob, 1),
         {true, 160, 0, 0, true, {BattleEvent_DoubleKill, BattleEvent_Kill, BattleEvent_GrenadeKill}}},
        {"the fallen hurt nobody",
         then(
             [](Arena& arena) {
                 // Bob fell to the grenade of the case before, so he must stand up before he can
                 // shoot Cat.
                 arena.Respawn(Bob);
                 arena.KillOff(Bob, Cat);
             },
             shot(Cat, Bob, Smg, Body, 1)),
         {}},
        {"a medkit is not for the healthy",
         then([](Arena& arena) { arena.Respawn(Cat); },
              [](Arena& arena) { return arena.Observe(Ann, [&] { arena.Medkit(); }); }),
         {}},
        {"a medkit heals the wounded",
         then(
             [](Arena& arena) {
                 while (arena.HealthOfAnn() > 70) arena.Shoot(Bob, Ann, Smg, HitZoneType::Head, 1);
             },
             [](Arena& arena) { return arena.Observe(Ann, [&] { arena.Medkit(); }); }),
         {.Healed = 15}},
        {"a wound of long ago assists in nothing, and a third kill is a spree",
         then(
             [](Arena& arena) {
                 // Bob is left with 34 armour and 100 health, 134 points in all, so Ann needs six
                 // head shots of 25. Cat's wound must come before the wait: in the knife case a
                 // wound just dealt did earn Cat an assist.
                 arena.Shoot(Cat, Bob, Smg, HitZoneType::Body, 1);
                 arena.Wait(5100ms);
             },
             [](Arena& arena) { return arena.KillOff(Ann, Bob); }),
         {true,
          25,
          0,
          0,
          true,
          {BattleEvent_Kill, BattleEvent_Headshot, BattleEvent_KillingSpree, BattleEvent_SMGKill}}},
    };
}

// Medkits and grenades to use, and armour.
void Supply(LocalServer::Account& account) {
    // The assignment replaces whatever consumables the account had. The table throws two grenades
    // in each arena, so a further grenade case needs a larger supply.
    account.model.arsenal.consumables = {{"consumable_medkit", 7}, {"consumable_grenade", 2}, {"consumable_armor", 1}};
}

// Turns tallies into single events, the form in which the room's guests hear them. A Kill with a
// count of 2 becomes two Kills, so that Added can notice the second.
std::vector<BattleEvent> Spread(const std::vector<PlayerBattleEvent>& tallies) {
    std::vector<BattleEvent> events;
    for (const PlayerBattleEvent& tally : tallies) events.insert(events.end(), tally.Count, tally.Event);
    return events;
}

// Against bots who hold their fire, with the local player's health and armour.
class BotArena final : public Arena {
public:
    // Starts the battle while the members are initialised, so the account must have its supplies
    // before the arena is built.
    explicit BotArena(GameTest& game) : game(game), battle(StartOfflineBattle(game)) {
        // The expected numbers hold for equal players, so both bots take over Ann's maxima and
        // current values.
        const PlayerHealthModel& own = Player(Ann).HealthModel;
        for (const Who bot : {Bob, Cat}) {
            Player(bot).VisualControllerAs<BotPlayerVisualController>()->DeinitWeapon();
            PlayerHealthModel& health = Player(bot).HealthModel;
            health.MaxHealth.Set(own.MaxHealth.Get());
            health.MaxArmor.Set(own.MaxArmor.Get());
            health.Health.Set(own.Health.Get());
            health.Armor.Set(own.Armor.Get());
        }
        told += battle.Streams->OnHit.Subscribe([this](const OnHitData& hit) { hits.push_back(hit); });
        told += battle.Streams->OnDead.Subscribe([this](const OnDeadData& dead) { deaths.push_back(dead.EntityId); });
        told += battle.Streams->OnHeal.Subscribe([this](const OnHealData& heal) { heals.push_back(heal); });
    }

    // The enumerators serve as player ids. The distance is simply passed on; nobody is moved to
    // stand that far away.
    void Shoot(Who attacker, Who target, const std::string& weapon, HitZoneType zone, float distance) override {
        battle.Gateway->Hit(attacker, target, distance, weapon, zone, Vec3(0), Axis::Forward);
    }
    void Grenade(Who attacker, Who target, float distance) override {
        battle.Gateway->GrenadeHit(attacker, target, distance, Vec3(0), Vec3(0));
    }
    void Medkit() override { battle.Gateway->UseMedKit(Player(Ann)); }
    void Respawn(Who player) override { battle.Gateway->Respawn(Player(player)); }
    void Wait(std::chrono::milliseconds time) override { game.StepFor(time); }
    int HealthOfAnn() override { return Player(Ann).HealthModel.Health.Get(); }
    // Returns copies, so a snapshot taken before an action does not change when the handlers add
    // to the lists.
    Told Heard() override {
        Told now{hits, deaths, heals, {}};
        for (const Who who : {Ann, Bob, Cat}) now.Earned[who] = Spread(Player(who).StatisticsModel.Events);
        return now;
    }

private:
    PlayerModelBase& Player(Who who) const { return *battle.Model->Players.At(who); }

    GameTest& game;
    RoomBattle& battle;
    std::vector<OnHitData> hits;
    std::vector<int> deaths;
    std::vector<OnHealData> heals;
    // Declared last and so destroyed first, before the lists that the handlers write to. The
    // handlers also hold this, so the arena must stay where it was built.
    DisposableGroup told;
};

// Three guests of a room, in the order of their ids.
class RoomArena final : public Arena {
public:
    // The server is restarted with its room settings before any guest is made, and each guest's
    // account is supplied before the room opens. All three must join before the wait for the
    // battle.
    RoomArena(LoopTest& test, TestServer& server) : test(test) {
        server.RestartWith(QuickRoom(BattleModeType::TeamDM));
        for (auto& guest : guests) {
            guest.emplace(test, server);
            server.Edit(Supply, guest->Index);
        }
        // The order of this list has to match Who, because the same enumerators index the guests,
        // the spawn data and the targets of hits.
        const MatchFoundData match = server.Running().Rooms().OpenRoom(
            {"location_desert", {Guest(Ann).Index, Guest(Bob).Index, Guest(Cat).Index}});
        for (auto& guest : guests) Expect(guest->Join(match), "A guest was not let in.");
        Guest(Ann).WaitForBattle();
        const std::vector<SpawnData> spawned = Guest(Ann).Last(HubEvents::OnSpawnCharacters).spawnData;
        // Hits and heals tell of health only when it changes, so the value to begin with comes
        // from the spawn data.
        annHealth = spawned.at(Ann).MaxHealth;
    }

    void Shoot(Who attacker, Who target, const std::string& weapon, HitZoneType zone, float distance) override {
        Guest(attacker).Ask(HubOperations::HitAsync,
                            {.Distance = distance, .HitZone = zone, .TargetId = target, .WeaponContentId = weapon});
    }
    void Grenade(Who attacker, Who target, float distance) override {
        // A new name for every throw, "grenade 1" and then "grenade 2", ties the throw to its
        // detonation.
        const std::string guid = fmt::format("grenade {}", ++grenades);
        RoomGuest& thrower = Guest(attacker);
        thrower.Ask(HubOperations::StartThrowGrenadeAsync);
        thrower.Ask(HubOperations::ThrowGrenadeAsync, {}, {}, {}, guid);
        thrower.Ask(HubOperations::DetonateGrenadeAsync, guid);
        thrower.Ask(HubOperations::GrenadeHitAsync, target, distance, {}, {});
    }
    void Medkit() override { Guest(Ann).Ask(HubOperations::UseMedKitAsync); }
    void Respawn(Who player) override { Guest(player).Ask(HubOperations::RespawnAsync, {}, {}); }
    void Wait(std::chrono::milliseconds time) override { test.StepFor(time); }
    // Pieced together from messages: the last hit on Ann gives her health, or the spawn value if
    // there was none, and the last heal may raise it. With 50 after the hits and 65 after a heal,
    // the result is 65. The two kinds of message are kept apart, so this holds only while Ann is
    // not hurt after a heal, as in the table.
    int HealthOfAnn() override {
        int health = annHealth;
        for (const OnHitSync& hit : Guest(Ann).Heard(HubEvents::OnHit)) {
            if (hit.TargetId == Ann) health = hit.Health;
        }
        const auto heals = Guest(Ann).Heard(HubEvents::OnHeal);
        return heals.empty() ? health : std::max(health, heals.back().health);
    }
    Told Heard() override {
        Told now;
        for (const OnHitSync& hit : Guest(Ann).Heard(HubEvents::OnHit)) {
            now.Hits.push_back({.AttackerId = hit.AttackerId,
                                .TargetId = hit.TargetId,
                                .Health = hit.Health,
                                .Armor = hit.Armor,
                                .Damage = hit.Damage});
        }
        for (const auto& dead : Guest(Ann).Heard(HubEvents::OnDead)) now.Deaths.push_back(dead.entityId);
        for (const auto& heal : Guest(Ann).Heard(HubEvents::OnHeal)) now.Heals.push_back({heal.entityId, heal.health});
        // Hits, deaths and heals are read from what Ann hears, but battle events from each
        // player's own guest, since they go to the one who earned them.
        for (const Who who : {Ann, Bob, Cat}) {
            // The index operator creates the entry even when the player has earned nothing, which
            // Observe relies on.
            std::vector<BattleEvent>& earned = now.Earned[who];
            for (const auto& told : Guest(who).Heard(HubEvents::OnBattleEvent)) {
                for (const BattleEventData& event : told) earned.push_back(event.Event);
            }
        }
        return now;
    }

private:
    RoomGuest& Guest(Who who) { return *guests.at(who); }

    LoopTest& test;
    // Optional, because the guests can be made only in the constructor's body, after the server
    // has restarted.
    std::array<std::optional<RoomGuest>, 3> guests;
    int annHealth = 0;
    int grenades = 0;
};

class OneReferee : public GameTest {};

// The room's fights are played to the end first and their answers kept, so that the room and its
// guests are gone before the lobby and the offline battle start on the same server.
TEST_F(OneReferee, GivesTheSameAnswersAgainstBotsAndInARoom) {
    const std::vector<Case> cases = Cases();
    std::vector<Answer> inARoom;
    {
        const Subscription pace = KeepRealTime();
        RoomArena room(*this, server);
        for (const Case& each : cases) inARoom.push_back(each.Play(room));
    }
    StartInLobby();
    server.Edit(Supply);
    BotArena againstBots(*this);
    // Expectations that do not stop the test let the later cases run after a mismatch; a changed
    // blow can then make the cases that build on it differ as well.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(inARoom[i], cases[i].Expected) << "in a room";
        EXPECT_EQ(cases[i].Play(againstBots), cases[i].Expected) << "against bots";
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
