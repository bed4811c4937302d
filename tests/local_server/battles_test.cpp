#include "local_server/meta/battle_desk.h"
#include "tests/local_server/server_test.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Battles = ServerTest;

// What ServerTest::Fight earns with a victory.
constexpr int Experience = 180 + 150;
constexpr int Silver = 220 + 200;

TEST_F(Battles, AreCreditedWhenReportedAndHandedOutOnce) {
    EXPECT_EQ(Refused("get_battle_result"), 409);
    Fight();
    const Json levelUp = Ok("check_level_up");
    EXPECT_EQ(levelUp["update"]["level"], 1);
    EXPECT_EQ(levelUp["reward"]["money"], Literal("{'Silver':500,'Gold':15}"));
    EXPECT_EQ(Ok("check_level_up")["isLevelUp"], false);

    const Json result = Ok("get_battle_result")["body"];
    EXPECT_EQ(result["experience"], Experience);
    EXPECT_EQ(result["money"]["Silver"], Silver);
    EXPECT_EQ(Literal("[$0,$1,$2]", result["grenades"], result["medkits"], result["armor"]), Literal("[8,9,4]"));
    EXPECT_EQ(result["statistics"],
              Literal("{'kills':10,'deaths':4,'victories':1,'defeats':0,'events':{'BattleEvent_Kill':10},'rating':2.5,"
                      "'consecutiveVictories':1}"));
    EXPECT_EQ(Refused("get_battle_result"), 409);
    EXPECT_EQ(Ok("after_battle_sync")["money"]["Silver"], 1500 + Silver + 500);
    EXPECT_EQ(Ok("get_history")["history"][0]["isVictory"], true);
}

TEST_F(Battles, LeavingEarnsNothingAndAReportCannotAddSupplies) {
    Edit([](Account& account) { account.model.arsenal.consumables[0].amount = 1; });
    Fight(true, false);
    const Json result = Ok("get_battle_result")["body"];
    EXPECT_EQ(result["experience"], 0);
    EXPECT_EQ(result["grenades"], 1);
    EXPECT_EQ(result["statistics"]["victories"], 0);

    Ok("get_self_user_battle_model");
    for (const char* lie : {"'kills':-1", "'kills':2147483647", "'events':[{'type':'Nuke','count':1}]"}) {
        const std::string report =
            std::string("{'battleResults':[{'battleMode':'mode_team','battleLocation':'location_desert',") + lie +
            "}]}";
        EXPECT_EQ(Refused("set_single_battle_result", report), 400) << lie;
    }
}

TEST_F(Battles, CountTheRunOfVictoriesThatADefeatOrALeftBattleEnds) {
    const auto run = [&] { return Ok("get_model")["statistics"]["consecutiveVictories"]; };
    EXPECT_EQ(run(), 0);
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

TEST_F(Battles, ARewardIsDoubledOnceByAdvertOrBooster) {
    const auto watch = [&] { WatchAdvert("'vi':'b1','at':'Battle'"); };
    Fight();
    // A battle left before its end pays nothing, and the one before it can still be doubled.
    Fight(true, false);
    EXPECT_EQ(Refused("double_last_battle_reward"), 402);
    watch();
    EXPECT_EQ(Ok("check_advert_reward", "{'viewId':'b1'}")["experience"], 2 * Experience);
    // The history shows what the doubled battle paid in the end.
    const Json history = Ok("get_history")["history"];
    EXPECT_EQ(history[0]["experience"], 0);
    EXPECT_EQ(history[1]["experience"], 2 * Experience);
    EXPECT_EQ(history[1]["money"], Literal("{'Silver':$0}", 2 * Silver));
    watch();
    EXPECT_EQ(Refused("check_advert_reward", "{'viewId':'b1'}"), 409);

    Fight();
    PayFor("booster_1", "receipt");
    Ok("check_hard_purchase");
    Ok("confirm_delayed_booster", "{'accepted':true,'boosterId':'booster_1'}");
    EXPECT_EQ(Ok("double_last_battle_reward")["update"]["experience"], 4 * Experience);
    EXPECT_EQ(Refused("double_last_battle_reward"), 409);

    Ok("get_battle_result");
    Fight();
    EXPECT_EQ(Ok("get_battle_result")["body"]["experience"], 2 * Experience);
    EXPECT_EQ(Refused("double_last_battle_reward"), 409);
}

TEST_F(Battles, TheMissedBonusIsOfferedAndPaidOnlyWithABooster) {
    const std::string accept = "{'accepted':true,'boosterId':'booster_1'}";
    Edit([](Account& account) { account.model.level = 3; });
    for (int battle = 0; battle < 6; ++battle) {
        EXPECT_EQ(Ok("check_delayed_booster")["status"], false);
        Fight();
    }
    const Json offer = Ok("check_delayed_booster");
    EXPECT_EQ(offer["status"], true);
    EXPECT_EQ(offer["rewards"], Literal("{'experience':$0,'silver':$1}", 5 * Experience, 5 * Silver));
    EXPECT_EQ(Refused("confirm_delayed_booster", accept), 402);

    PayFor("booster_1", "receipt");
    Ok("check_hard_purchase");
    EXPECT_EQ(Ok("confirm_delayed_booster", accept)["reward"]["experience"], 5 * Experience);
    EXPECT_EQ(Ok("confirm_delayed_booster", accept)["reward"]["experience"], -1);
}

TEST_F(Battles, ALeagueStagePaysOnceHoweverOftenItIsReached) {
    Edit([](Account& account) { account.model.league.points = 35; });
    Fight();
    EXPECT_EQ(Ok("get_battle_result")["body"]["rewardLeague"],
              Literal("{'contentId':'league_bronze','stageIndex':1,'points':60}"));
    EXPECT_EQ(Ok("league_reward_sync")["reward"]["money"], Literal("{'Silver':300}"));
    Fight(false);
    EXPECT_EQ(Ok("get_battle_result")["body"]["updateLeague"]["stageIndex"], 0);
    Fight();
    EXPECT_EQ(Ok("league_reward_sync")["reward"]["money"], Literal("{}"));
}

TEST_F(Battles, RatingsHideOtherPlayersIdsAndPayWhenThePeriodEnds) {
    Fight();
    Fight();
    const Player rival = std::exchange(me, Register());
    Fight(false);

    const Json ratings = Ok("get_active_ratings");
    EXPECT_THAT(ratings.Dump(), testing::Not(testing::HasSubstr(rival.UserId)));
    EXPECT_EQ(ratings["ratings"][0]["ratingItems"][0]["kills"], 20);
    EXPECT_EQ(ratings["ratings"][0]["ratingItems"][1]["userId"], me.UserId);
    EXPECT_EQ(Ok("get_league_rating", "{'limit':1}")["rating"],
              Literal("[{'contentId':'league_bronze','stageIndex':0,'nickname':'Recruit1001','points':50,'level':0,'"
                      "userIndex':1001}]"));
    EXPECT_EQ(Ok("get_league_rating", "{'leagueId':'league_gold','limit':10}")["rating"], Literal("[]"));

    EXPECT_EQ(Ok("check_rating_reward")["isReward"], false);
    server.Clock.Advance(24h * 7);
    for (const bool due : {true, true, false}) EXPECT_EQ(Ok("check_rating_reward")["isReward"], due);
    EXPECT_EQ(Balance("Gold"), 300);
}

TEST_F(Battles, ARoomServerEquipsChargesAndCreditsThroughTheDesk) {
    BattleDesk desk(server.Running().Meta());
    EXPECT_FALSE(desk.FindPlayer("nobody"));
    const BattlePlayer player = desk.FindPlayer(me.UserId).value();
    EXPECT_NE(player.Alias, me.UserId);
    EXPECT_EQ(desk.Purchase(player.Index, "store_battle_medkit").GoldAmount(), 96);
    EXPECT_FALSE(desk.Purchase(player.Index, "store_armor").Success());

    desk.Credit(player.Index, {.isVictory = true,
                               .battleMode = "mode_capture",
                               .battleLocation = "location_harbor",
                               .hasBattleFinished = true});
    const Json result = Ok("get_battle_result")["body"];
    EXPECT_EQ(result["experience"], 180);
    EXPECT_EQ(result["singlePlayerPoints"], 0);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
