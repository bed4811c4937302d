/*
 * Drives tasks, seasons, marathons, contracts and the gift for coming back through the HTTP
 * endpoints of a test server, and checks the replies. Edit puts the stored account straight into
 * the state that a test needs, and server.Clock is moved by hand to bring on midnights and new
 * seasons. A day passes when that clock is advanced, so the order of takes, adverts and advances
 * decides which reward counts as today's.
 */
#include "tests/local_server/server_test.h"

#include "local_server/meta/battle_desk.h"
#include "sdk/local/outside_records.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

class Progression : public ServerTest {
public:
    // Progress and status.
    Json TaskState(const std::string& id) {
        // The list is asked for anew at each call, so the pair shows the state after the latest
        // change or clock step. The id must be one that the list holds.
        const Json list = Ok("get_task_list")["taskList"];
        const Json* task = FindBy(list.Items(), id, [](const Json& each) { return each["contentId"].AsString(); });
        return Literal("[$0,$1]", (*task)["progress"], (*task)["status"]);
    }

    int TakeTask(const std::string& id) {
        return Post("/api/take_task_reward", Text("{'taskContentId':$0}", id), me.Token).Status;
    }
};

TEST_F(Progression, TasksEndStartOverOrResetAtMidnightByTheirCategory) {
    EXPECT_EQ(TaskState("task_daily_battles"), Literal("[0,0]"));
    EXPECT_EQ(TakeTask("task_tutorial"), 409);
    Ok("advance_task", "{'type':'tutorial','increment':1}");
    // The client may report a tutorial step itself, but not victories: a claim of five is a bad
    // request.
    EXPECT_EQ(Refused("advance_task", "{'type':'victories','increment':5}"), 400);

    Edit([](Account& account) { account.model.level = 4; });
    for (int battle = 0; battle < 5; ++battle) Fight();
    for (const char* id : {"task_tutorial", "task_level_5", "task_daily_battles", "task_victories"}) {
        EXPECT_EQ(TakeTask(id), 200) << id;
        EXPECT_EQ(TakeTask(id), 409) << id;
    }
    // Once paid, the tasks part ways: the victories start over at 0 with status 2, while the daily
    // one keeps its 3 with status 1 until the day ends.
    EXPECT_EQ(TaskState("task_victories"), Literal("[0,2]"));
    EXPECT_EQ(TaskState("task_daily_battles"), Literal("[3,1]"));
    // Fourteen hours bring the clock past midnight, which resets the daily task to [0,2] and
    // leaves the tutorial at [1,1].
    server.Clock.Advance(14h);
    EXPECT_EQ(TaskState("task_daily_battles"), Literal("[0,2]"));
    EXPECT_EQ(TaskState("task_tutorial"), Literal("[1,1]"));
}

// A second take of what was paid says so in words that the client knows, as a take whose reply was lost is followed
// by one; what was never earned says otherwise.
TEST_F(Progression, ASecondTakeSaysThatTheRewardIsTakenAlready) {
    Ok("advance_task", "{'type':'tutorial','increment':1}");
    const std::int64_t now = Ok("get_server_time")["time"].AsInt64();
    // Whole days since the marathon began are the index of today's reward: two and a half days in,
    // the division gives 2.
    const std::int64_t today = (now - Ok("get_content")["marathons"][0]["startTime"].AsInt64()) / DayMs;
    const std::pair<std::string, std::string> takes[] = {
        {"take_task_reward", "{'taskContentId':'task_tutorial'}"},
        {"take_marathon_reward", Format("{'marathonCID':'marathon_supply_run','rewardIndex':{0}}", today)},
        {"take_battle_season_reward", "{'seasonId':'season_dust_and_steel','passId':'pass_basic','index':0}"},
        {"open_daily_chest", "{}"}};
    for (const auto& [endpoint, body] : takes) {
        Ok(endpoint, body);
        // The chest opens twice, once free and once for an advert, so the third opening is the one
        // refused as taken.
        if (endpoint == "open_daily_chest") {
            WatchAdvert();
            Ok(endpoint, body);
        }
        const HttpResponse again = Post("/api/" + endpoint, Text(body), me.Token);
        EXPECT_EQ(again.Status, TakenAlreadyCode) << endpoint;
        EXPECT_EQ(again.Body, TakenAlreadyError) << endpoint;
    }
    // A task taken twice is refused with 409 as well, so the body is what tells the two cases
    // apart.
    const HttpResponse unearned = Post("/api/take_task_reward", Text("{'taskContentId':'task_level_5'}"), me.Token);
    EXPECT_EQ(unearned.Status, 409);
    EXPECT_NE(unearned.Body, TakenAlreadyError);
}

// A battle against bots, a room's battle, a video the server pays for itself, and what only the client sees.
TEST_F(Progression, EveryKindOfTaskCountsWhatThePlayerDidOnlineAndOffline) {
    Edit([](Account& account) { account.model.level = 9; });
    Ok("get_self_user_battle_model");
    server.Clock.Advance(std::chrono::minutes(5));
    Ok("set_single_battle_result",
       "{'battleResults':[{'kills':4,'isVictory':true,'hasBattleFinished':true,'battleMode':'mode_team',"
       "'battleLocation':'location_desert','events':[{'type':'BattleEvent_Headshot','count':2},"
       "{'type':'BattleEvent_KnifeKill','count':3}]}]}");
    // Credit is called on the server's own BattleDesk, so a room's result is booked without
    // opening a room. It has to add to the result sent over HTTP above.
    BattleDesk(server.Running().Meta())
        .Credit(me.Index, {.kills = 5,
                           .isVictory = true,
                           .battleMode = "mode_team",
                           .battleLocation = "location_desert",
                           .hasBattleFinished = true,
                           .events = {{"BattleEvent_Headshot", 1}, {"BattleEvent_KnifeKill", 1}}});
    EXPECT_EQ(TaskState("task_daily_advert"), Literal("[0,2]"));
    WatchAdvert("'vi':'0001','at':'Battle'");
    EXPECT_EQ(TaskState("task_daily_advert"), Literal("[1,3]"));
    Ok("change_nickname", "{'nickname':'Tasker'}");
    for (const char* type :
         {"tutorial", "openfreechest", "openRating", "facebook", "twitter", "vk", "instagram", "tube"})
        Ok("advance_task", Text("{'type':$0,'increment':1}", type));

    // The two battles add up: kills 4 + 5 = 9, headshots 2 + 1 = 3, knife kills 3 + 1 = 4,
    // victories 1 + 1 = 2. The level task shows the level itself, the 9 set above.
    const std::vector<std::pair<const char*, int>> counted = {
        {"task_first_battle", 1}, {"task_daily_battles", 2}, {"task_daily_kills", 9}, {"task_daily_headshots", 3},
        {"task_knife_kills", 4},  {"task_victories", 2},     {"task_level_10", 9},    {"task_nickname", 1},
        {"task_tutorial", 1},     {"task_open_chest", 1},    {"task_open_rating", 1}, {"task_tube", 1}};
    for (const auto& [id, progress] : counted) EXPECT_EQ(TaskState(id)[0].AsInt(), progress) << id;
}

TEST_F(Progression, ASeasonAndAMarathonRunOnAnyDate) {
    for (int leap = 0; leap < 3; ++leap) {
        // The leaps add up to 1234, 2468 and 3702 days, so the season and the marathon must be
        // placed around the current clock and not on fixed dates.
        server.Clock.Advance(24h * 1234);
        const Json content = Ok("get_content");
        const std::int64_t now = Ok("get_server_time")["time"].AsInt64();
        const Json& season = content["battleseasons"][0];
        EXPECT_THAT(now - season["startTime"].AsInt64(),
                    testing::AllOf(testing::Gt(0), testing::Lt(season["duration"].AsInt64())));
        const std::int64_t today = (now - content["marathons"][0]["startTime"].AsInt64()) / DayMs;
        Ok("take_marathon_reward", Text("{'marathonCID':'marathon_supply_run','rewardIndex':$0}", today));
        // One entry, although earlier rounds took a reward too: takes from a past run do not carry
        // over.
        EXPECT_EQ(Ok("get_active_marathons")["marathons"][0]["rewards"], Literal("[$0]", today));
    }
}

TEST_F(Progression, SeasonRewardsNeedTheirPassAndProgress) {
    const auto position = [](const char* pass, int index) {
        return Text("{'seasonId':'season_dust_and_steel','passId':$0,'index':$1}", pass, index);
    };
    const std::string take = "take_battle_season_reward";
    Edit([](Account& account) { account.model.money[MoneyType::Gold] = 5000; });
    Ok(take, position("pass_basic", 0));
    // Three refusals for three reasons: index 0 is taken, index 1 is not reached yet, and the
    // premium pass is not bought, which gives 402 instead of 409.
    EXPECT_EQ(Refused(take, position("pass_basic", 0)), 409);
    EXPECT_EQ(Refused(take, position("pass_basic", 1)), 409);
    EXPECT_EQ(Refused(take, position("pass_premium", 0)), 402);

    Ok("soft_purchase", "{'storeItemId':'store_pass_premium'}");
    EXPECT_EQ(Refused("soft_purchase", "{'storeItemId':'store_pass_premium'}"), 409);
    EXPECT_EQ(Ok(take, position("pass_premium", 0))["reward"]["newWeaponSkin"][0]["weaponSkinId"], "skin_hornet_ember");
    Ok("soft_purchase", "{'storeItemId':'store_season_stage'}");
    Ok(take, position("pass_basic", 1));

    const std::string shop = "{'battleSeasonId':'season_dust_and_steel','battleStoreItemId':'season_shop_silver'}";
    // Fourteen more stages on top of the one bought above. Taking 11 off the progress then leaves
    // too little for the shop item, and one battle makes up for it.
    for (int stage = 2; stage <= 15; ++stage) Ok("soft_purchase", "{'storeItemId':'store_season_stage'}");
    Edit([](Account& account) { account.seasons.begin()->second.state.progress -= 11; });
    EXPECT_EQ(Refused("battle_soft_purchase", shop), 402);
    Edit([](Account& account) { account.model.level = 4; });
    Fight();
    Ok("battle_soft_purchase", shop);
    EXPECT_EQ(Refused("battle_soft_purchase", shop), 409);

    // Eight weeks on, a new season runs under the same id: progress, takes, shop purchases and the
    // premium pass are gone, and the pass may be bought again.
    server.Clock.Advance(24h * 56);
    EXPECT_EQ(Ok("get_battle_season_list")["seasons"],
              Literal("[{'seasonId':'season_dust_and_steel','passes':[{'contentId':'pass_basic','rewards':[]}],'"
                      "progress':0,'battleStoreItems':[]}]"));
    Ok("soft_purchase", "{'storeItemId':'store_pass_premium'}");
    EXPECT_EQ(Ok(take, position("pass_premium", 0))["reward"]["money"], Literal("{'Silver':1000}"));
}

TEST_F(Progression, TodaysRewardIsFreeAMissedOneTakesAnAdvertAndTomorrowsIsRefused) {
    PayFor("contract_week", "receipt");
    EXPECT_EQ(Ok("check_hard_purchase")["contract"]["contentId"], "contract_week");
    // Index -1 is the part paid at once, apart from the days, which count from 0.
    EXPECT_EQ(Ok("take_contract_reward", "{'index':-1}")["reward"]["money"], Literal("{'Gold':150}"));
    EXPECT_EQ(Refused("take_contract_reward", "{'index':-1}"), 409);

    // Two days on, today is index 2: 3 is still to come, 2 is free once, and 0 was missed.
    server.Clock.Advance(48h);
    for (const char* endpoint : {"take_contract_reward", "take_individual_marathon_reward"}) {
        SCOPED_TRACE(endpoint);
        EXPECT_EQ(Refused(endpoint, "{'index':3}"), 409);
        Ok(endpoint, "{'index':2}");
        EXPECT_EQ(Refused(endpoint, "{'index':2}"), 409);
        EXPECT_EQ(Refused(endpoint, "{'index':0}"), 402);
        // The claim uses the advert up: the second endpoint of the loop gets 402 again until
        // another is watched.
        WatchAdvert();
        Ok(endpoint, "{'index':0}");
    }
    WatchAdvert("'vi':'m1','at':'Marathon','ml':'marathon_supply_run','mi':1");
    EXPECT_EQ(Ok("check_advert_reward", "{'viewId':'m1'}")["marathonRewardAdditionalInfo"],
              Literal("{'marathonCID':'marathon_supply_run','rewardIndex':1}"));
}

TEST_F(Progression, AContractIsSoldAgainOnlyOnceTheRunningOneHasPaidOut) {
    const auto refusedPayment = [this](const std::string& receipt) {
        sdk::PurchaseReport report{receipt, "ostra.contract_month",
                                   Text("{'userId':$0,'bankItemId':'bank_contract_month'}", me.UserId)};
        // The signature is worked out from the report, so the other fields must be filled in
        // before it.
        report.signature = sdk::Signature(server.OutsideSecret(), report);
        return Post(sdk::PurchaseReportPath, ToJson(report)).Status;
    };
    PayFor("contract_week", "first");
    // Paid for and not yet handed over, it runs already.
    EXPECT_EQ(refusedPayment("early"), 409);
    Ok("check_hard_purchase");
    Ok("take_contract_reward", "{'index':-1}");
    // Copied before the next payment, to show that a refused sale does not restart the running
    // contract.
    const auto running = server.Stored(me.Index).model.currentContract.value();
    EXPECT_EQ(refusedPayment("second"), 409);
    EXPECT_EQ(Refused("check_hard_purchase"), 402);
    EXPECT_EQ(server.Stored(me.Index).model.currentContract->startTime, running.startTime);

    // Every day taken, the contract is over and another may be bought.
    for (int day = 0; day < 7; ++day) {
        // The clock moves after the take, so each index is today's when it is asked for and needs
        // no advert. The last one is day 6.
        Ok("take_contract_reward", Text("{'index':$0}", day));
        server.Clock.Advance(24h);
    }
    PayFor("contract_month", "third");
    EXPECT_EQ(Ok("check_hard_purchase")["contract"]["contentId"], "contract_month");
}

TEST_F(Progression, TheGiftForComingBackIsGivenOnceAndNotOnTheFirstDay) {
    EXPECT_EQ(Refused("get_retention_reward"), 409);
    server.Clock.Advance(25h);
    EXPECT_EQ(Ok("get_retention_reward")["update"]["retentionWiseRewarded"], 1);
    EXPECT_EQ(Refused("get_retention_reward"), 409);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
