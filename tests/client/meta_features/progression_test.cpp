/*
 * Covers what a player earns over time: levels, the daily chest, tasks, two marathons and the
 * battle season with its store. Most tests act through the client's systems against a local
 * server, moving time on with Wait where a reward depends on the day or hour. Tasks and seasons
 * are fetched as snapshots, so a test fetches again after a change, or keeps an old one to see the
 * server refuse it. The stage figures are worked out on a season built by hand.
 */
#include "client/core/content/content_system.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/chest_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/task_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/meta_features/store/battle_store_system.h"
#include "tests/support/engine/canned_http_server.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

class ProgressionTest : public MetaTest {
protected:
    // Asks the server for the list on each call and returns a copy, which does not follow later
    // changes. Fail must not return, as no task is left to give back.
    TaskData FetchTask(const std::string& id) {
        for (const TaskData& task : Await(Get<TaskSystem>().GetTaskList())) {
            if (task.ServerData().contentId == id) return task;
        }
        Fail("No such task: " + id);
    }
    // Throws when no season is running, so a test for the end of a season calls GetActiveSeason
    // itself.
    BattleSeasonModel Season() { return Await(Get<BattleSeasonSystem>().GetActiveSeason()).value(); }
};

TEST_F(ProgressionTest, LevelsAreSettledOneByOneAndUnlockFeatures) {
    const int thirdLevel = UserProgressSystem::GetExperienceByLevelIndex(3);
    // One point short of the threshold still belongs to the level before, and negative experience
    // counts as level 0.
    EXPECT_EQ(UserProgressSystem::GetLevelIndexByExperience(thirdLevel - 1), 2);
    EXPECT_EQ(UserProgressSystem::GetLevelIndexByExperience(-5), 0);
    Given([&](LocalServer::Account& account) { account.model.experience = thirdLevel; });
    auto& features = Get<FeatureHighlighterSystem>();
    EXPECT_FALSE(features.CheckUsability(FeatureType::Marathon));

    // Indices start at 0, so ending at index 3 gives four entries.
    EXPECT_EQ(Await(Get<UserProgressSystem>().SettleLevelUps()).size(), 4U);
    EXPECT_EQ(Model().UserLevel.Get(), 3);
    ExpectBalancesMatchTheServer();
    EXPECT_TRUE(features.CheckUsability(FeatureType::Marathon) && features.CheckNew(FeatureType::Marathon));
    // Turning the light off ends only the "new" mark; whether the feature can be used depends on
    // the level.
    features.ToggleFeatureLight(FeatureType::Marathon, false);
    EXPECT_FALSE(features.CheckNew(FeatureType::Marathon));
}

TEST_F(ProgressionTest, AServerThatNeverEndsTheLevelUpsIsAskedOnceForEachLevel) {
    const std::size_t levels = GetContent<LevelContentDataCollection>().SortedItems().size();
    CannedHttpServer endless;
    // Twice as many answers are ready as there are levels, so a client that stopped only when the
    // server did would return too many entries.
    for (std::size_t answer = 0; answer < 2 * levels; ++answer) endless.Answer(200, R"({"isLevelUp":true})");
    Get<RuntimeConfigurationSystem>().MetaServerAddress = Url::Parse(endless.Address());
    EXPECT_EQ(Await(Get<UserProgressSystem>().SettleLevelUps()).size(), levels);
}

TEST_F(ProgressionTest, TheChestOpensTwiceAnHourTheSecondTimeForAnAdvert) {
    auto& chests = Get<ChestSystem>();
    ExpectCode(200, chests.OpenDailyChest());
    // Without an advert the second opening gets 402 from the server. After the advert opening the
    // client itself refuses a third, until the next hour.
    ExpectCode(402, chests.OpenDailyChest());
    ExpectCode(200, Get<AdvertSystem>().WatchFor([&] { return chests.OpenDailyChest(); }));
    ExpectRefusal(chests.OpenDailyChest(), "Can't open daily chest.");
    Wait(1h);
    ExpectCode(200, chests.OpenDailyChest());
    ExpectBalancesMatchTheServer();
}

TEST_F(ProgressionTest, ATaskIsRewardedOnceAndADailyOneIsNewAgainTomorrow) {
    GivenARichVeteran();
    auto& tasks = Get<TaskSystem>();
    ExpectRefusal(tasks.TakeTaskReward(FetchTask("task_tutorial").ServerData()), "Can't take task reward.");
    // The task has to be completed on the server first, and then fetched again, because the
    // earlier copy still shows it unfinished.
    Await(Get<AttributesSystem>().AdvanceTask("tutorial", 1));
    TaskData tutorial = FetchTask("task_tutorial");
    EXPECT_TRUE(TaskDataListExtentions::HasUnseen({tutorial}));
    ExpectCode(200, tasks.TakeTaskReward(tutorial.ServerData()));
    // The copy was fetched before the reward was taken and still looks unpaid to the client, so
    // the server has to refuse the repeat.
    ExpectCode(409, tasks.TakeTaskReward(tutorial.ServerData()));

    tutorial.MarkSeen();
    FetchTask("task_daily_advert").MarkSeen();
    // The mark is set on one copy and read from another, so it is kept apart from the fetched
    // data. A day later the daily task is unseen again, while the one-time task keeps its mark.
    EXPECT_TRUE(FetchTask("task_daily_advert").AlreadySeen());
    Wait(24h);
    EXPECT_FALSE(FetchTask("task_daily_advert").AlreadySeen());
    EXPECT_TRUE(FetchTask("task_tutorial").AlreadySeen());
}

TEST_F(ProgressionTest, BothMarathonsGiveTodayForFreeAndThePastForAnAdvert) {
    auto& shared = Get<MarathonSystem>();
    // The steps below rely on this: index 2 is today, 3 is still to come and gets 409, and 0 is a
    // missed day that needs an advert.
    ASSERT_EQ(shared.GetDaysPassedSinceMarathonStart(), 2);
    EXPECT_TRUE(shared.IsMarathonRewardable());
    ExpectCode(409, shared.TakeReward(3));
    ExpectCode(200, shared.TakeReward(2));
    EXPECT_FALSE(shared.IsMarathonRewardable());
    Await(shared.WatchReward(0));
    EXPECT_TRUE(shared.CheckTaken(0));

    auto& own = Get<IndividualMarathonSystem>();
    // The extra minute carries the clock past the day boundary, so index 2 is today and index 1 is
    // a missed day.
    Wait(2 * 24h + 1min);
    ExpectRefusal(own.TakeRewardDirectly(1), "Can't take individual marathon item with index = 1 directly.");
    ExpectCode(200, own.TakeRewardByAdvert(1));
    ExpectCode(200, own.TakeRewardDirectly(2));
    EXPECT_EQ(Model().IndividualMarathonModel.TakenRewardIndices, (std::vector<int>{1, 2}));
    ExpectBalancesMatchTheServer();

    // For a marathon of N days the clock now stands at N days and a minute, and the marathon is
    // still available; one day more ends it.
    Wait((GetContent<IndividualMarathonContentDataCollection>().GetMarathonDaysCount() - 2) * 24h);
    EXPECT_TRUE(own.IsMarathonAvailable());
    Wait(24h);
    EXPECT_FALSE(own.IsMarathonAvailable());
}

TEST_F(ProgressionTest, SeasonRewardsNeedTheirPassTheirProgressAndARunningSeason) {
    auto& seasons = Get<BattleSeasonSystem>();
    ExpectRefusal(seasons.BuyBattlePass(Season().premiumBattlePass()), "Can't buy battle pass.");
    GivenARichVeteran();
    // The two refusals have different causes: the first reward needs the premium pass, the second
    // more progress than the player has.
    ExpectRefusal(seasons.TakeSeasonReward(Season().premiumBattlePass().Positions[0]), "Can't take season reward.");
    ExpectRefusal(seasons.TakeSeasonReward(Season().defaultBattlePass().Positions[1]), "Can't take season reward.");

    ExpectCode(200, seasons.BuyBattlePass(Season().premiumBattlePass()));
    ExpectCode(409, seasons.BuyBattlePass(Season().premiumBattlePass()));
    // Read before the purchase, because the step depends on the progress the upgrade is about to
    // change.
    const int step = BattleSeasonSystem::GetBattleSeasonDeltaMoney(Season());
    ExpectCode(200, seasons.BuySeasonUpgrade(Season()));
    EXPECT_EQ(Season().Progress, step);
    ExpectCode(200, seasons.TakeSeasonReward(Season().defaultBattlePass().Positions[0]));
    // Held in a local because the position found belongs to this season and is used again after
    // the wait. The first default reward is taken already, so the premium pass comes next.
    const BattleSeasonModel season = Season();
    const BattlePassPosition& next = *BattleSeasonSystem::GetFirstNotTaken(season);
    EXPECT_EQ(next.PassId, "pass_premium");
    EXPECT_TRUE(BattleSeasonSystem::CheckForNotifications(season));
    ExpectBalancesMatchTheServer();

    Wait(season.Content().duration * 1ms);
    ExpectRefusal(seasons.TakeSeasonReward(next), "Can't take season reward.");
    EXPECT_FALSE(Await(seasons.GetActiveSeason()));
}

TEST_F(ProgressionTest, TheSeasonStoreSpendsTheProgressBeyondTheLastStage) {
    const auto& item = GetContent<BattleStoreItemContentDataCollection>().GetValue("season_shop_silver");
    auto& store = Get<BattleStoreSystem>();
    ExpectRefusal(store.BattleSoftPurchase(Season(), item), "Can't make battle soft purchase: season_shop_silver.");
    const BattleSeasonModel season = Season();
    // Prices are negative, so the subtraction puts progress above the last threshold by exactly
    // one price. With a threshold of 250 and a price of -40, progress is 290, 40 can be spent and
    // nothing is left after the purchase.
    Given([&](LocalServer::Account& account) {
        account.seasons[season.SeasonId].state.progress =
            season.defaultBattlePass().Positions.back().ContentItem.progressRequired - item.price;
    });
    ExpectCode(200, store.BattleSoftPurchase(Season(), item));
    EXPECT_EQ(BattleSeasonSystem::GetBattleSeasonMoney(Season()), 0);
    EXPECT_EQ(Season().BoughtBattleStoreItems, std::vector<std::string>{item._id});
}

TEST_F(ProgressionTest, StageFiguresFollowTheDefaultPass) {
    using Rules = BattleSeasonSystem;
    BattleSeasonModel season = Season();
    season.BattlePasses = {{season.Content().defaultPassId, true, {}}};
    for (const int threshold : {10, 100, 250})
        season.BattlePasses[0].Positions.emplace_back().ContentItem.progressRequired = threshold;
    // Progress; then stage, progress in it, its width, the season's money and what an upgrade adds.
    const std::pair<int, std::vector<int>> cases[] = {
        {4, {-1, 4, 10, 0, 0}}, {50, {0, 40, 90, 0, 90}}, {100, {1, 0, 150, 0, 150}}, {300, {2, 50, -1, 50, 150}}};
    // At 50 the threshold 10 is passed and 100 is not: stage 0, 50 - 10 = 40 into a width of 90.
    // At 300 all are passed, so the width is -1, the 50 above 250 is money, and an upgrade adds
    // the last width, 250 - 100 = 150. Before the first threshold an upgrade adds nothing.
    for (const auto& [progress, figures] : cases) {
        season.Progress = progress;
        EXPECT_EQ((std::vector<int>{Rules::GetCurrentStageIndex(season), Rules::GetCurrentProgressInStage(season),
                                    Rules::GetMaxProgressInStage(season), Rules::GetBattleSeasonMoney(season),
                                    Rules::GetBattleSeasonDeltaMoney(season)}),
                  figures);
    }
}

TEST_F(ProgressionTest, ListsThatCannotBeFetchedAreEmpty) {
    // One list loses its connection and the other gets an error status. Callers see both as empty,
    // and only the recorded errors tell a failure from a list with nothing in it.
    server.Disturb("/api/get_task_list", {.CutOff = true});
    server.Disturb("/api/get_battle_season_list", {.Status = 500});
    EXPECT_TRUE(Await(Get<TaskSystem>().GetTaskList()).empty());
    EXPECT_FALSE(Await(Get<BattleSeasonSystem>().GetActiveSeason()));
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
