/*
 * Checks how replies of the meta server become the client's user model, along with some neighbours
 * of that path: merging rewards, keeping server time, comparing versions and cropping names. The
 * fixture parses one complete user and hands it to the updater, so its tests start from a filled
 * model. They feed further JSON literals through the same updater and then look at the model. A
 * test that loads a second account logs out first. The version and name tests at the end need no
 * fixture and call static functions.
 */
#include "client/meta_client/model/meta_model_updater.h"
#include "client/meta_client/model/rewards_merger.h"
#include "client/meta_client/time_system.h"
#include "client/meta_client/version_checker.h"
#include "client/ui_shared/front_door/auth_handler.h"
#include "engine/data/json.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

// Some numbers here are boundaries for the tests below: upgradeTimer 50 parts grade 1 from grade
// 2, useTimer 7199999 is the last millisecond of the second hour, and endTime 1000 would keep the
// booster active at time 1.
constexpr char WholeUser[] = R"({"_id":"u","nickname":"Ann","index":7,"singlePlayerPoints":2,"creationTime":5,
    "experience":100,"level":3,"friends":[{"index":8}],"incomingFriendRequests":[{"index":9,"time":1,"nickname":"In"}],
    "outgoingFriendRequests":[{"index":10,"time":2,"nickname":"Out"}],"money":{"Gold":100,"Silver":50},
    "attributes":{"k":"v"},"chests":[{"_id":"c1","contentId":"chest"}],
    "currentContract":{"_id":"x","contentId":"contract","startTime":3,"indices":[-1]},
    "simpleBooster":{"contentId":"booster","endTime":1000},"uniqueStoreItems":["gift"],
    "arsenal":{"currentBagIndex":0,"bags":[{"slots":[{"slotType":2,"weaponId":"w1"}]}],
        "weapons":[{"_id":"w1","contentId":"gun","currentGrade":2,"upgradeTimer":50,"currentSkinId":"s",
            "availableSkins":["s"]}],
        "consumables":[{"contentId":"consumable_medkit","amount":4}],"equippedWeapons":["gun"]},
    "dailyChest":{"useCounter":1,"useTimer":7199999},
    "customization":{"activeitems":["a"],"availableitems":["a","b"],"colorindices":{"a":1},
        "availableOutfitColors":[{"contentId":"a","colorIndex":1}]},
    "individualMarathon":{"startTime":6,"indices":[0]},
    "statistics":{"kills":1,"deaths":2,"victories":2,"defeats":1,"events":{"old":1},"rating":30.5,
        "consecutiveVictories":3},
    "rent":[{"weaponContentId":"rifle","currentWeaponContentId":"gun","rentIndex":1,"rentTime":9}],
    "league":{"contentId":"l","stageIndex":1,"points":20},"facebook":"f","google":"g","rated":true,
    "retentionWiseRewarded":true,"serverTimers":{"t":11},"serverCounters":{"t":2},
    "ipInfo":"{\"country\":\"PT\",\"city\":\"Faro\"}"})";

class UserModelTest : public LoopTest {
protected:
    UserModelTest() { updater.InitialUpdate(FromJson<MetaModelResponse>(WholeUser)); }

    template <class Reply = MetaUniversalResponse>
    void Apply(std::string_view json) {
        updater.UpdateModel(FromJson<Reply>(json));
    }

    // Leaves the meta state and enters it again, but loads no user, so the caller has to run
    // InitialUpdate itself afterwards.
    void LogOut() {
        player.Machine.ChangeState(GameStateType::Reset);
        player.Machine.ChangeState(GameStateType::Meta);
    }

    // Must stay above the two references, which are initialised from it in order of declaration.
    MetaPlayer player{"http://127.0.0.1:1"};
    MetaModel& model = player.Model();
    MetaModelUpdater& updater = player.Get<MetaModelUpdater>();
};

TEST_F(UserModelTest, TheWholeUserIsReadByItsKeys) {
    // Parsing and writing back must give the same text for each key that was sent. A field read
    // under a wrong key fails with that key's name, while extra keys on the written side go
    // unnoticed.
    const Json written = ToJsonValue(FromJson<MetaModelResponse>(WholeUser));
    const Json sent = Json::Parse(WholeUser);
    for (const auto& [key, value] : sent.Members()) EXPECT_EQ(written[key].Dump(), value.Dump()) << key;

    EXPECT_EQ(model.IpInfo.country, "PT");
    EXPECT_EQ(model.ArsenalModel.CurrentBag().Slots[0]->WeaponInstanceId.Get(), "w1");
    // The stored grade is the one being upgraded to: at 49 the timer has not run out and the grade
    // counts as 1, at 50 it is 2.
    EXPECT_EQ(model.ArsenalModel.GetWeapon("gun")->GetCurrentGrade(49), 1);
    EXPECT_EQ(model.ArsenalModel.GetWeapon("gun")->GetCurrentGrade(50), 2);
    EXPECT_EQ(model.ServerTimersModel.GetTimer("t")->Counter, 2);
    EXPECT_EQ(model.StatisticsModel.ConsecutiveVictories.Get(), 3);
    EXPECT_EQ(model.DailyChestModel.GetState(7'199'999), DailyChestModel::DailyChestState::Watchable);
    // Hours are counted from zero, not from the last use: 7,199,999 is followed by the boundary at
    // 2 * 3,600,000.
    EXPECT_EQ(model.DailyChestModel.GetNextHourTime(), 7'200'000);
    // Prices are negative amounts, and a balance that covers one exactly is enough: 100 gold pays
    // -100.
    EXPECT_TRUE(model.IsEnoughMoney({{MoneyType::Gold, -100}}));
    EXPECT_EQ(model.GetInsufficientMoneyType({{MoneyType::Silver, -51}, {MoneyType::Gold, -101}}), MoneyType::Silver);
}

TEST_F(UserModelTest, AnUpdateChangesOnlyWhatItNames) {
    // Money in an update is the new balance, not a difference, and the reward beside it is not
    // added on top: gold becomes 500, not 600 or 509. An empty list clears the active items,
    // whereas a list that is not named stays as it was.
    Apply(R"({"update":{"money":{"Gold":500},"customizationActiveItems":[]},"reward":{"money":{"Gold":9}}})");
    EXPECT_EQ(model.GetMoneyAmount(MoneyType::Gold), 500);
    EXPECT_EQ(model.GetMoneyAmount(MoneyType::Silver), 50);
    EXPECT_TRUE(model.CustomizationModel.ActiveItems.empty());
    EXPECT_EQ(model.CustomizationModel.AvailableItems.size(), 2U);
    EXPECT_EQ(model.UserLevel.Get(), 3);
    EXPECT_EQ(model.UserExperience.Get(), 100);
    EXPECT_TRUE(model.RetentionWiseRewarded.Get());

    // A level of 0 is a value to be written, not a sign that the key is missing.
    Apply(R"({"update":{"level":0,"retentionWiseRewarded":2,"removedChestId":"c1"}})");
    EXPECT_EQ(model.UserLevel.Get(), 0);
    EXPECT_FALSE(model.RetentionWiseRewarded.Get());
    EXPECT_TRUE(model.ChestsModel.Chests.empty());
}

TEST_F(UserModelTest, UpdatesAboutUnknownThingsAreSkipped) {
    Apply(R"({"update":{"currentWeaponSkin":{"weaponContentId":"?"},"speedUppedWeapon":{"_id":"?"}}})");
    // The only bag has one slot, so index 5 is out of range, as is bag -1 below. Both replies must
    // leave the model untouched without throwing.
    Apply<MetaSetWeaponSlotResponse>(R"({"bagIndex":0,"slotIndex":5,"weaponId":"?"})");
    Apply<MetaSetCurrentBagResponse>(R"({"currentBagIndex":-1})");
    EXPECT_EQ(model.ArsenalModel.CurrentBag().Slots[0]->WeaponInstanceId.Get(), "w1");
    // A battle result without a body is an error rather than a skipped update, and it must throw
    // before the statistics change.
    EXPECT_THROW(Apply<MetaBattleResultResponse>("{}"), std::runtime_error);
    EXPECT_EQ(model.StatisticsModel.Kills.Get(), 1);
}

TEST_F(UserModelTest, ABattleAddsExperienceAndABoughtWeaponEndsItsRent) {
    int arsenalChanges = 0;
    const Subscription counting = model.ArsenalModel.ModelStream.Subscribe([&] { ++arsenalChanges; });
    // The stored rent is for the rifle, so receiving an owned rifle removes that rent.
    Apply<MetaRewardResponse>(R"({"experience":0,"weapons":[{"_id":"w2","contentId":"rifle"}]})");
    EXPECT_TRUE(model.Rent.IsEmpty());
    // Experience is added, 100 + 25, but medkits is the count that remains: the stored 4 becomes
    // 1, not 5 or 3. The events sent replace the old set as a whole.
    Apply<MetaBattleResultResponse>(R"({"body":{"experience":25,"medkits":1,"statistics":{"events":{"new":1}}}})");
    EXPECT_EQ(model.UserExperience.Get(), 125);
    EXPECT_EQ(model.ArsenalModel.GetConsumable("consumable_medkit")->Amount.Get(), 1);
    EXPECT_FALSE(model.StatisticsModel.Events.Contains("old"));
    EXPECT_GT(arsenalChanges, 0);
}

TEST_F(UserModelTest, ARentThatReplacedNothingEquipsNothingWhenItEnds) {
    // This rent has no currentWeaponContentId, so once the gun leaves the equipped list nothing
    // takes its place.
    Apply<MetaBattleResultResponse>(R"({"body":{"statistics":{},"rent":[{"weaponContentId":"gun"}]}})");
    EXPECT_TRUE(model.ArsenalModel.EquippedWeapons.IsEmpty());
}

TEST_F(UserModelTest, TheNextAccountInheritsNothing) {
    LogOut();
    updater.InitialUpdate(FromJson<MetaModelResponse>(R"({"ipInfo":"{}","arsenal":{"bags":[{}]}})"));
    EXPECT_FALSE(model.ContractModel.CurrentContract);
    // Time 1 lies before the first user's booster end of 1000, so a booster left over from that
    // account would show as active here.
    EXPECT_FALSE(model.BoostersModel.IsActive(1));
    EXPECT_EQ(model.DailyChestModel.GetState(1), DailyChestModel::DailyChestState::Available);
    EXPECT_TRUE(model.Money.IsEmpty() && model.Rent.IsEmpty() && model.Friends.Friends.IsEmpty() &&
                model.ArsenalModel.Weapons.IsEmpty());

    LogOut();
    // Unlike the reply above, this one has no arsenal, and such a user is refused.
    EXPECT_THROW(updater.InitialUpdate(FromJson<MetaModelResponse>(R"({"ipInfo":"{}"})")), std::runtime_error);
}

TEST_F(UserModelTest, RatingRewardsAddUp) {
    const auto merge = [](std::string_view json) {
        return RewardsMerger::Merge(FromJson<std::vector<UserReward>>(json));
    };
    // Amounts of the same currency or consumable are summed, 10 + 5 and 1 + 2, and a currency
    // found in only one reward is carried over.
    const UserReward sum = merge(R"([{"money":{"Gold":10},"consumable":{"contentId":"consumable_medkit","amount":1}},
        {"money":{"Gold":5,"Silver":2},"consumable":{"contentId":"consumable_medkit","amount":2}}])");
    EXPECT_EQ(sum.money, (MoneyMap{{MoneyType::Gold, 15}, {MoneyType::Silver, 2}}));
    EXPECT_EQ(sum.consumable.value().amount, 3);
    EXPECT_THROW(merge(R"([{"consumable":{"contentId":"consumable_grenade"}}])"), std::runtime_error);
    EXPECT_THROW(merge(R"([{"weapon":{}}])"), std::runtime_error);
}

TEST_F(UserModelTest, ServerTimeTicksOnceASecondAndOutlivesAFailedSync) {
    auto& time = player.Get<TimeSystem>();
    int ticks = 0;
    const Subscription counting = time.TimeChanged.Subscribe([&] { ++ticks; });
    StepFor(2s);
    // Until the first sync the clock stands at 0 and does not tick, however many frames pass; the
    // sum checks both at once.
    EXPECT_EQ(time.GetCurrentServerTime() + ticks, 0);

    time.SyncTime(1'700'000'000'000);
    loop.Step(500ms);
    loop.Step(250ms);
    // The three frames cover 3.75 seconds, but a long frame does not fire once for each second
    // inside it, so a listener must read the time and not count ticks.
    loop.Step(3s);
    EXPECT_EQ(ticks, 2);
    // A negative time stands for a sync that failed: the estimate stays at the synced time plus
    // the 3,750 ms stepped since.
    time.SyncTime(-1);
    EXPECT_EQ(time.GetCurrentServerTime(), 1'700'000'003'750);
}

TEST(VersionCheckerTest, ComparesNumbersAndRefusesOtherTexts) {
    // Parts compare as numbers; as text, "1.10" would come before "1.9".
    EXPECT_TRUE(VersionChecker::Check("1.10", "1.9"));
    EXPECT_TRUE(VersionChecker::Check("1.2.0.0", "1.2"));
    EXPECT_FALSE(VersionChecker::Check("1.2", "1.2.0"));
    // A version needs two to four parts, each a number that is not negative; anything else throws
    // instead of comparing as old.
    for (const char* text : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5"})
        EXPECT_THROW(VersionChecker::Check("1.0", text), std::runtime_error) << text;
}

TEST(AuthHandlerTest, ALongNameIsCutBetweenCharacters) {
    // The limit is 16 characters, not bytes. The 17 Cyrillic letters below take two bytes each in
    // UTF-8 and are cut to 13 plus three dots, 16 again.
    EXPECT_EQ(AuthHandler::CropNameIfNeeded("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(AuthHandler::CropNameIfNeeded("АБВГДЕЁЖЗИЙКЛМНОП"), "АБВГДЕЁЖЗИЙКЛ...");
    // What the server would refuse goes first, and is not counted.
    EXPECT_EQ(AuthHandler::CropNameIfNeeded("\u202eABCDEFGHIJKLMNOP\u202c"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(AuthHandler::CropNameIfNeeded("Ann\u200d\ta"), "Anna");
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
