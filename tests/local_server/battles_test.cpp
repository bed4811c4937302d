/*
 * Checks what the local server credits for a reported battle and which reports it turns down. A
 * battle is opened by asking for the battle model, the clock is moved past the countdown and the
 * fighting, and the report is then posted; the reply's status, the stored account and later
 * requests show what came of it. Expected pay is a fixed sum for the outcome plus a share of the
 * points earned. The later tests probe the limits on kills, deaths, events and points that a
 * battle's time allows. Many steps depend on order, because a report closes its battle and a
 * result is handed out once.
 */
#include "local_server/meta/battle_desk.h"
#include "tests/local_server/server_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using namespace std::chrono_literals;

// A battle against bots counts down for seven seconds before anyone fights.
constexpr auto Countdown = 7s;

// Adds to the shared fixture the steps for reporting a battle of a chosen length and for reading
// the state it leaves.
class Battles : public ServerTest {
protected:
    // Opens a battle against bots and reports it after `fought` of fighting; gives the reply's status.
    int Report(std::chrono::milliseconds fought, const std::string& result) {
        // This request opens the battle. A report with none open is answered with 409, so it has
        // to come before the post.
        Ok("get_self_user_battle_model");
        // The countdown is added here so that callers give fighting time only: Report(60s, ...)
        // moves the clock by 67 seconds, and 0s reports at the moment fighting would begin.
        server.Clock.Advance(Countdown + fought);
        // Posts directly and returns the bare status, because callers expect 200 from some reports
        // and 400 from others.
        return Post("/api/set_single_battle_result", Text("{'battleResults':[" + result + "]}"), me.Token).Status;
    }

    // Reads the stored account instead of asking the server, since a request for the battle model
    // would itself open a battle.
    bool IsBattleOpen() const { return server.Stored(me.Index).singleBattleOpened != 0; }

    // Fetches the list on each call, so progress is current; an id that is not in the list gives
    // an empty Json.
    Json Task(const std::string& id) {
        const Json tasks = Ok("get_task_list")["taskList"];
        for (const Json& task : tasks.Items()) {
            if (task["contentId"] == id) return task;
        }
        return {};
    }
};

// A result as the device's referee builds it; `events` are its members after the event list's opening.
std::string Result(int kills, int deaths, bool finished, const std::string& events = "") {
    // $0 fills both the kills and the count of the kill event, so the two always agree. A
    // non-empty `events` must start with a comma, as it is placed straight after that first event.
    return Text(
        "{'kills':$0,'deaths':$1,'isVictory':true,'hasBattleFinished':$2,'battleMode':'mode_team',"
        "'battleLocation':'location_desert','events':[{'type':'BattleEvent_Kill','count':$0}" +
            events + "]}",
        kills, deaths, finished);
}

// What ServerTest::Fight earns with a victory.
constexpr int Experience = 180 + 150;
// The first number is the fixed pay of a finished victory and the second comes from points: 500
// points at 40 percent make 200 here, and at 30 percent the 150 above.
constexpr int Silver = 220 + 200;

TEST_F(Battles, AreCreditedWhenReportedAndHandedOutOnce) {
    EXPECT_EQ(Refused("get_battle_result"), 409);
    Fight();
    // The level-up is there before the battle's result has been fetched, so crediting does not
    // wait for get_battle_result.
    const Json levelUp = Ok("check_level_up");
    EXPECT_EQ(levelUp["update"]["level"], 1);
    EXPECT_EQ(levelUp["reward"]["money"], Literal("{'Silver':500,'Gold':15}"));
    EXPECT_EQ(Ok("check_level_up")["isLevelUp"], false);

    const Json result = Ok("get_battle_result")["body"];
    EXPECT_EQ(result["experience"], Experience);
    EXPECT_EQ(result["money"]["Silver"], Silver);
    // The three replies are packed into one array so that a single comparison covers them.
    EXPECT_EQ(Literal("[$0,$1,$2]", result["grenades"], result["medkits"], result["armor"]), Literal("[8,9,4]"));
    // The rating is kills per death: 10 / 4 = 2.5.
    EXPECT_EQ(result["statistics"],
              Literal("{'kills':10,'deaths':4,'victories':1,'defeats':0,'events':{'BattleEvent_Kill':10},'rating':2.5,"
                      "'consecutiveVictories':1}"));
    EXPECT_EQ(Refused("get_battle_result"), 409);
    // The starting 1500, the battle's 420 and the level-up's 500 make 2420, so neither reward is
    // paid twice by the repeated requests.
    EXPECT_EQ(Ok("after_battle_sync")["money"]["Silver"], 1500 + Silver + 500);
    EXPECT_EQ(Ok("get_history")["history"][0]["isVictory"], true);
}

TEST_F(Battles, LeavingEarnsNothingAndAReportCannotAddSupplies) {
    Edit([](Account& account) { account.model.arsenal.consumables[0].amount = 1; });
    Fight(true, false);
    const Json result = Ok("get_battle_result")["body"];
    EXPECT_EQ(result["experience"], 0);
    EXPECT_EQ(result["grenades"], 1);
    // The report claims a victory, but a battle left before its end does not count as one.
    EXPECT_EQ(result["statistics"]["victories"], 0);

    for (const char* lie : {"'kills':-1", "'kills':2147483647", "'events':[{'type':'Nuke','count':1}]"}) {
        // Each pass opens a battle of its own, because the refused report before it has closed the
        // last. The five minutes of time keep the refusal from being about a battle reported too
        // early.
        Ok("get_self_user_battle_model");
        server.Clock.Advance(5min);
        const std::string report =
            std::string("{'battleResults':[{'battleMode':'mode_team','battleLocation':'location_desert',") + lie +
            "}]}";
        EXPECT_EQ(Post("/api/set_single_battle_result", Text(report), me.Token).Status, 400) << lie;
    }
    // The ten kills are those of the battle that was left: it pays nothing but its kills still
    // count, while the three refused reports add none.
    EXPECT_EQ(Ok("get_model")["statistics"]["kills"], 10);
}

TEST_F(Battles, CountTheRunOfVictoriesThatADefeatOrALeftBattleEnds) {
    const auto run = [&] { return Ok("get_model")["statistics"]["consecutiveVictories"]; };
    EXPECT_EQ(run(), 0);
    // The cases run in order on one account, each continuing the run left by the one before. Only
    // the first element names std::tuple, which fixes the type for the others.
    for (const auto& [victory, finished, expected] : {std::tuple{true, true, 1},
                                                      {true, true, 2},
                                                      {false, true, 0},
                                                      {true, true, 1},
                                                      {true, false, 0},
                                                      {false, false, 0}}) {
        Fight(victory, finished);
        EXPECT_EQ(run(), expected) << victory << finished;
    }
}

// Won, drawn and lost battles each count as what they were, in the history, the counts and the league.
TEST_F(Battles, ADrawIsRecordedAsNeitherVictoryNorDefeat) {
    // Expected pay is read from the real catalog's rules, so changing the content's numbers does
    // not break this test.
    const auto& rules = RealCatalog().Rules();
    struct Case {
        const char* outcome;
        bool isVictory, isDraw;
        int victories, defeats;
        // Held by reference into the rules, which have to outlive the table of cases.
        const ServerRules::BattleOutcome& pays;
    };
    for (const Case& each : {Case{"'isVictory':true", true, false, 1, 0, rules.wonBattle},
                             Case{"'isDraw':true", false, true, 0, 0, rules.drawnBattle},
                             Case{"'isVictory':false", false, false, 0, 1, rules.finishedBattle}}) {
        // Reset before each case so that the counts are 0 or 1 and the points can be compared with
        // 100 plus the outcome's own; starting at 100 leaves room for a loss to take points away.
        Edit([](Account& account) {
            account.model.statistics = {};
            account.model.league.points = 100;
        });
        // Stops the test on failure, since the history entry read next would otherwise belong to
        // an earlier case.
        ASSERT_EQ(
            Report(5min, std::string("{") + each.outcome +
                             ",'hasBattleFinished':true,'battleMode':'mode_team','battleLocation':'location_desert'}"),
            200)
            << each.outcome;
        const Json history = Ok("get_history")["history"][0];
        EXPECT_EQ(history["isVictory"], each.isVictory) << each.outcome;
        EXPECT_EQ(history["isDraw"], each.isDraw) << each.outcome;
        const Account stored = server.Stored(me.Index);
        EXPECT_EQ(stored.model.statistics.victories, each.victories) << each.outcome;
        EXPECT_EQ(stored.model.statistics.defeats, each.defeats) << each.outcome;
        EXPECT_EQ(stored.model.league.points, 100 + each.pays.leaguePoints) << each.outcome;
        // The report lists no kills or events, so the experience is the outcome's fixed pay alone.
        EXPECT_EQ(history["experience"], each.pays.experience) << each.outcome;
    }
    // A battle cannot be both won and drawn, so a report that claims both is refused outright.
    EXPECT_EQ(Report(5min,
                     "{'isVictory':true,'isDraw':true,'hasBattleFinished':true,'battleMode':'mode_team',"
                     "'battleLocation':'location_desert'}"),
              400);
}

TEST_F(Battles, ARewardIsDoubledOnceByAdvertOrBooster) {
    const auto watch = [&] { WatchAdvert("'vi':'b1','at':'Battle'"); };
    Fight();
    // A battle left before its end pays nothing, and the one before it can still be doubled.
    Fight(true, false);
    EXPECT_EQ(Refused("double_last_battle_reward"), 402);
    watch();
    // The advert's view id links this check to the advert just watched; the doubling brings 330
    // experience to 660.
    EXPECT_EQ(Ok("check_advert_reward", "{'viewId':'b1'}")["experience"], 2 * Experience);
    // The history shows what the doubled battle paid in the end.
    const Json history = Ok("get_history")["history"];
    // The history runs from newest to oldest, so the battle that was left comes first and the
    // doubled one second.
    EXPECT_EQ(history[0]["experience"], 0);
    EXPECT_EQ(history[1]["experience"], 2 * Experience);
    EXPECT_EQ(history[1]["money"], Literal("{'Silver':$0}", 2 * Silver));
    watch();
    // A further advert does not help: this battle has been doubled already, hence 409 and not the
    // 402 for having nothing to pay with.
    EXPECT_EQ(Refused("check_advert_reward", "{'viewId':'b1'}"), 409);

    Fight();
    PayFor("booster_1", "receipt");
    Ok("check_hard_purchase");
    Ok("confirm_delayed_booster", "{'accepted':true,'boosterId':'booster_1'}");
    // This is the account's total: 660 from the doubled battle, 330 from the second and 330 more
    // for doubling it make 1320, four times one battle's pay.
    EXPECT_EQ(Ok("double_last_battle_reward")["update"]["experience"], 4 * Experience);
    EXPECT_EQ(Refused("double_last_battle_reward"), 409);

    Ok("get_battle_result");
    Fight();
    // With the booster already active the battle is paid double from the start, which leaves
    // nothing for the request below to double.
    EXPECT_EQ(Ok("get_battle_result")["body"]["experience"], 2 * Experience);
    EXPECT_EQ(Refused("double_last_battle_reward"), 409);
}

TEST_F(Battles, TheMissedBonusIsOfferedAndPaidOnlyWithABooster) {
    const std::string accept = "{'accepted':true,'boosterId':'booster_1'}";
    Edit([](Account& account) { account.model.level = 3; });
    for (int battle = 0; battle < 6; ++battle) {
        // Asked before each battle, so there is no offer after none to five battles; it appears
        // after the sixth.
        EXPECT_EQ(Ok("check_delayed_booster")["status"], false);
        Fight();
    }
    const Json offer = Ok("check_delayed_booster");
    EXPECT_EQ(offer["status"], true);
    // Six battles were fought but the offer is worth five: 5 * 330 = 1650 experience and 5 * 420 =
    // 2100 silver.
    EXPECT_EQ(offer["rewards"], Literal("{'experience':$0,'silver':$1}", 5 * Experience, 5 * Silver));
    EXPECT_EQ(Refused("confirm_delayed_booster", accept), 402);

    PayFor("booster_1", "receipt");
    Ok("check_hard_purchase");
    EXPECT_EQ(Ok("confirm_delayed_booster", accept)["reward"]["experience"], 5 * Experience);
    // Accepting again still succeeds as a request, but -1 shows that nothing more is paid.
    EXPECT_EQ(Ok("confirm_delayed_booster", accept)["reward"]["experience"], -1);
}

TEST_F(Battles, ALeagueStagePaysOnceHoweverOftenItIsReached) {
    // A victory is worth 25 league points, so 35 becomes 60 and this one battle reaches the next
    // stage.
    Edit([](Account& account) { account.model.league.points = 35; });
    Fight();
    EXPECT_EQ(Ok("get_battle_result")["body"]["rewardLeague"],
              Literal("{'contentId':'league_bronze','stageIndex':1,'points':60}"));
    EXPECT_EQ(Ok("league_reward_sync")["reward"]["money"], Literal("{'Silver':300}"));
    // The defeat drops the player back to stage 0, so that the next victory climbs to a stage
    // whose reward was already given.
    Fight(false);
    EXPECT_EQ(Ok("get_battle_result")["body"]["updateLeague"]["stageIndex"], 0);
    Fight();
    EXPECT_EQ(Ok("league_reward_sync")["reward"]["money"], Literal("{}"));
}

TEST_F(Battles, RatingsHideOtherPlayersIdsAndPayWhenThePeriodEnds) {
    Fight();
    Fight();
    // Registers a second player and makes it `me`, while `rival` keeps the first. Requests from
    // here on are sent by the newcomer.
    const Player rival = std::exchange(me, Register());
    Fight(false);

    const Json ratings = Ok("get_active_ratings");
    EXPECT_THAT(ratings.Dump(), testing::Not(testing::HasSubstr(rival.UserId)));
    // Two battles of ten kills each put the rival first; the entry below carries the asking
    // player's own id, which need not be hidden.
    EXPECT_EQ(ratings["ratings"][0]["ratingItems"][0]["kills"], 20);
    EXPECT_EQ(ratings["ratings"][0]["ratingItems"][1]["userId"], me.UserId);
    // Two victories give the 50 points. The level is still 0 because the rival never asked for
    // check_level_up.
    EXPECT_EQ(Ok("get_league_rating", "{'limit':1}")["rating"],
              Literal("[{'contentId':'league_bronze','stageIndex':0,'nickname':'Recruit1001','points':50,'level':0,'"
                      "userIndex':1001}]"));
    EXPECT_EQ(Ok("get_league_rating", "{'leagueId':'league_gold','limit':10}")["rating"], Literal("[]"));

    EXPECT_EQ(Ok("check_rating_reward")["isReward"], false);
    server.Clock.Advance(24h * 7);
    // Two rewards are waiting when the period ends and each call hands out one, so the third finds
    // nothing.
    for (const bool due : {true, true, false}) EXPECT_EQ(Ok("check_rating_reward")["isReward"], due);
    EXPECT_EQ(Balance("Gold"), 300);
}

TEST_F(Battles, ARoomServerEquipsChargesAndCreditsThroughTheDesk) {
    // The desk works on the running server's own data, so what it credits is visible to requests
    // made through the API.
    BattleDesk desk(server.Running().Meta());
    EXPECT_FALSE(desk.FindPlayer("nobody"));
    const BattlePlayer player = desk.FindPlayer(me.UserId).value();
    // The desk gives out an alias in place of the account's user id.
    EXPECT_NE(player.Alias, me.UserId);
    EXPECT_EQ(desk.Purchase(player.Index, "store_battle_medkit").GoldAmount(), 96);
    EXPECT_FALSE(desk.Purchase(player.Index, "store_armor").Success());

    // Credited without a battle being opened or any time passing, unlike a device's report. No
    // kills or events are given, so the experience below is the fixed 180 alone.
    desk.Credit(player.Index, {.isVictory = true,
                               .battleMode = "mode_capture",
                               .battleLocation = "location_harbor",
                               .hasBattleFinished = true});
    const Json result = Ok("get_battle_result")["body"];
    EXPECT_EQ(result["experience"], 180);
    EXPECT_EQ(result["singlePlayerPoints"], 0);
}

// Opened and reported at once, over and over, a battle gives nothing: nobody fights in its countdown, and each report
// closes its battle, refused or not.
TEST_F(Battles, ReportedByTheSecondGiveNothingAndEachReportClosesItsBattle) {
    Edit([](Account& account) { account.model.level = 3; });
    const std::string knifeKill = Result(1, 0, false, ",{'type':'BattleEvent_KnifeKill','count':1}");
    // No battle has been opened yet, so the report is refused for that before its content matters.
    EXPECT_EQ(Post("/api/set_single_battle_result", Text("{'battleResults':[" + knifeKill + "]}"), me.Token).Status,
              409);
    const Json before = Ok("get_model")["statistics"];
    int refused = 0;
    constexpr int Reports = 300;
    // Report opens a new battle on every pass, so each 400 is about a kill with no time to make
    // it, not about a closed battle.
    for (int report = 0; report < Reports; ++report) refused += Report(0s, knifeKill) == 400 ? 1 : 0;
    EXPECT_EQ(refused, Reports);
    EXPECT_FALSE(IsBattleOpen());
    // Compares the whole statistics object, so a change to any count would show, not only to
    // kills.
    EXPECT_EQ(Ok("get_model")["statistics"], before);
    EXPECT_EQ(Task("task_knife_kills")["progress"], 0);

    // A refused report cannot be sent again for the same battle to try a smaller lie.
    Ok("get_self_user_battle_model");
    // Ten seconds of fighting cannot hold nine kills. The report of one kill that follows gets
    // 409, not 400, because the first report has already closed the battle.
    server.Clock.Advance(Countdown + 10s);
    EXPECT_EQ(
        Post("/api/set_single_battle_result", Text("{'battleResults':[" + Result(9, 0, false) + "]}"), me.Token).Status,
        400);
    EXPECT_EQ(
        Post("/api/set_single_battle_result", Text("{'battleResults':[" + Result(1, 0, false) + "]}"), me.Token).Status,
        409);

    // Fought for a minute, the same kills count, and the knife task is done by what the minute allowed.
    EXPECT_EQ(Report(60s, Result(10, 1, false, ",{'type':'BattleEvent_KnifeKill','count':10}")), 200);
    const Json statistics = Ok("get_model")["statistics"];
    EXPECT_EQ(statistics["kills"], 10);
    // Knife kills are a way of making the ten kills, not an addition to them, so both counts are
    // 10.
    EXPECT_EQ(statistics["events"]["BattleEvent_KnifeKill"], 10);
    EXPECT_EQ(Task("task_knife_kills")["status"], 3) << "Completed";
}

// One row of the table below: how long the battle was fought after its countdown, what was
// reported, the status expected and the reason printed on failure.
struct Claim {
    std::chrono::seconds Fought;
    std::string Result;
    int Status;
    const char* Why;
};

// What the battle's time, its limit and the referees' rules let one report hold.
TEST_F(Battles, AReportHoldsNoMoreThanItsFightingItsLimitAndItsKillsCouldGive) {
    // Adds the comma that Result needs before further events.
    const auto events = [](const std::string& list) { return "," + list; };
    // Result always writes the team mode, so the tutorial is put in by replacing the text.
    const auto asTutorial = [](const std::string& result) { return ReplaceAll(result, "mode_team", "mode_tutorial"); };
    // Many rows come in pairs on either side of a bound, such as 12 and 13 kills in a minute.
    // Events are bounded by the kills they need: eight double kills use all 16, while nine would
    // need 18. Sprees are bounded by lives, which are deaths plus one, so two deaths allow three.
    const Claim claims[] = {
        {0s, Result(0, 0, false), 200, "left in the countdown"},
        {0s, Result(1, 0, false), 400, "a kill before anyone could fight"},
        {0s, Result(0, 1, false), 400, "a death before anyone could fight"},
        {60s, Result(12, 1, false), 200, "a minute at the richest pace, with the margin and the head start"},
        {60s, Result(13, 1, false), 400, "more kills than that"},
        {300s, Result(40, 3, true), 200, "a whole battle of kills to the team's limit"},
        {300s, Result(41, 3, true), 400, "more kills than the limit, which ends the battle"},
        {60s, Result(10, 1, true), 400, "finished sooner than a team can reach the limit"},
        {95s, Result(10, 1, true), 200, "finished as the limit is reached"},
        {120s, Result(16, 2, false, events("{'type':'BattleEvent_FirstBlood','count':16}")), 400, "16 first bloods"},
        {120s, Result(16, 2, false, events("{'type':'BattleEvent_FirstBlood','count':1}")), 200, "one first blood"},
        {120s, Result(16, 2, false, events("{'type':'BattleEvent_DoubleKill','count':8}")), 200, "8 pairs in 16"},
        {120s, Result(16, 2, false, events("{'type':'BattleEvent_DoubleKill','count':9}")), 400, "9 pairs in 16"},
        {120s, Result(16, 2, false, events("{'type':'BattleEvent_Pentakill','count':4}")), 400, "4 fives in 16"},
        {120s, Result(9, 0, false, events("{'type':'BattleEvent_KillingSpree','count':2}")), 400, "2 sprees in 1 life"},
        {120s, Result(9, 2, false, events("{'type':'BattleEvent_KillingSpree','count':3}")), 200, "3 in 3 lives"},
        {120s, Result(16, 2, false, events("{'type':'BattleEvent_KnifeKill','count':16}")), 200, "all by knife"},
        {120s,
         Result(16, 2, false,
                events("{'type':'BattleEvent_KnifeKill','count':16},{'type':'BattleEvent_PistolKill','count':1}")),
         400, "a kill by two weapons"},
        {120s, Result(1, 0, false, events("{'type':'BattleEvent_Capture','count':1}")), 400, "no kill captures"},
        {120s, Result(0, 0, false, events("{'type':'BattleEvent_Assist_Major','count':21}")), 200, "assists"},
        {120s,
         Result(0, 0, false, events("{'type':'BattleEvent_Assist_Major','count':22}")) + "," + Result(0, 0, false), 400,
         "two results"},
        {60s,
         Result(11, 0, false,
                events("{'type':'BattleEvent_Headshot','count':11},{'type':'BattleEvent_KnifeKill','count':11},"
                       "{'type':'BattleEvent_CrossFireKill','count':11},{'type':'BattleEvent_FirstBlood','count':1}")),
         400, "more points than a minute at the richest pace"},
        {600s, asTutorial(Result(0, 35, false)), 400, "a battle against bots lasts as long as its own clock"},
        {3h, Result(0, 34, false), 200, "however long ago it began, a battle is fought for five minutes at most"},
        {3h, Result(0, 35, false), 400, "more deaths than five minutes at the richest pace"},
        {120s,
         Result(10, 2, false,
                events("{'type':'BattleEvent_Pentakill','count':1},{'type':'BattleEvent_Pentakill','count':2}")),
         400, "an event listed twice is counted together"},
        {120s, Result(1, 0, false, events("{'type':'BattleEvent_Legendary','count':1}")), 400, "a streak of 10 in 1"},
    };
    for (const Claim& claim : claims) {
        // A new player for each claim keeps one report's kills out of the next one's count.
        me = Register();
        EXPECT_EQ(Report(claim.Fought, claim.Result), claim.Status) << claim.Why;
        EXPECT_FALSE(IsBattleOpen()) << claim.Why;
        // The brackets make the text an array, so the row with two results parses too and its
        // first one is used.
        const Json claimed = Json::Parse("[" + claim.Result + "]")[0];
        // A refused report leaves zero kills: it is dropped whole and not cut down to what would
        // have been allowed.
        EXPECT_EQ(Ok("get_model")["statistics"]["kills"], claim.Status == 200 ? claimed["kills"].AsInt() : 0)
            << claim.Why;
    }
}

// The richest battle of the seeded ones, as the device's referee reported it, is paid in full; the richest report
// that the bound lets through earns about as much a minute, and a point more is refused.
TEST_F(Battles, AFakeEarnsAboutWhatTheRichestSeededBattleEarnsAMinute) {
    const std::string seeded =
        Result(21, 4, true,
               ",{'type':'BattleEvent_CrossFireKill','count':7},{'type':'BattleEvent_SMGKill','count':20},"
               "{'type':'BattleEvent_PistolKill','count':1},{'type':'BattleEvent_DoubleKill','count':5},"
               "{'type':'BattleEvent_TripleKill','count':2},{'type':'BattleEvent_Quadrakill','count':1},"
               "{'type':'BattleEvent_Pentakill','count':1},{'type':'BattleEvent_KillingSpree','count':3},"
               "{'type':'BattleEvent_Unstoppable','count':3},{'type':'BattleEvent_Massacre','count':1},"
               "{'type':'BattleEvent_Assist_Minor','count':2},{'type':'BattleEvent_Assist_Normal','count':5},"
               "{'type':'BattleEvent_Assist_Major','count':2}");
    ASSERT_EQ(Report(171s, seeded), 200);
    const Json honest = Ok("get_battle_result")["body"];
    // Multiplying before dividing keeps the share in whole numbers, as 40 / 100 alone would be 0.
    // Here 2130 points give 852, and 1072 Silver with the fixed 220.
    EXPECT_EQ(honest["money"]["Silver"], 220 + 2130 * 40 / 100);
    EXPECT_EQ(honest["experience"], 180 + 2130 * 30 / 100);

    // Only the assists vary between the two reports below, which makes them the fine adjustment of
    // the points. The three killing sprees are the most that two deaths allow.
    const auto richest = [](const char* assists) {
        return Result(40, 2, true,
                      ",{'type':'BattleEvent_Headshot','count':40},{'type':'BattleEvent_KnifeKill','count':40},"
                      "{'type':'BattleEvent_CrossFireKill','count':40},{'type':'BattleEvent_FirstBlood','count':1},"
                      "{'type':'BattleEvent_DoubleKill','count':20},{'type':'BattleEvent_TripleKill','count':8},"
                      "{'type':'BattleEvent_KillingSpree','count':3}," +
                          std::string(assists));
    };
    me = Register();
    // 6,010 points in 293 s of fighting, the most that the pace allows; ten more are refused.
    EXPECT_EQ(Report(293s, richest("{'type':'BattleEvent_Assist_Minor','count':1},"
                                   "{'type':'BattleEvent_Assist_Normal','count':1},"
                                   "{'type':'BattleEvent_Assist_Major','count':5}")),
              400);
    me = Register();
    // Differs from the refused report in one assist, Minor in place of Normal, which takes off the
    // ten points that were too many.
    ASSERT_EQ(Report(293s, richest("{'type':'BattleEvent_Assist_Minor','count':2},"
                                   "{'type':'BattleEvent_Assist_Major','count':5}")),
              200);
    const Json fake = Ok("get_battle_result")["body"];
    // 40 percent of 6010 is 2404, so the Silver comes to 2624; the experience is 180 + 1803 =
    // 1983.
    EXPECT_EQ(fake["money"]["Silver"], 220 + 6010 * 40 / 100);
    EXPECT_EQ(fake["experience"], 180 + 6010 * 30 / 100);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
