/*
 * Drives the rate-us window through the real lobby against a local server that the tests can edit,
 * make fail and read back. An answer is checked in up to three places: the account the server
 * stores, the client's own model, and the addresses handed to the device's browser. Some tests
 * open the window directly, while others call only the rule that decides whether to ask. The two
 * do not depend on each other, so a test that opens the window need not first satisfy the rule.
 */
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "common/content/settings_content.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/json_value.h"
#include "engine/device/device.h"
#include "engine/reactive/loop.h"
#include "engine/ui/widgets/text_field.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::TryFindShown;

class RateUs : public GameTest {
protected:
    RateUs() {
        StartInLobby();
        // Collects the addresses instead of opening them, so a test can check both which page was
        // asked for and how often.
        Loop::Service<Device>().Browser = [this](const std::string& address) { opened.push_back(address); };
    }

    MetaModel& User() const { return System<MetaModel>(); }
    const MetaSettingsContentDataCollection& Settings() const {
        return GetContent<MetaSettingsContentDataCollection>();
    }
    bool Asks() const { return UIRateUsWindowModel::ShouldAsk(Machine()); }

    void Open() {
        UIStack::Instance().Open<UIRateUsWindow>();
        WaitForWindow(UIWindowId::RateUsWindow);
    }
    // The window answers and the lobby is back on top.
    void Answer(std::string_view button) {
        finger.Tap(button);
        WaitForWindow(UIWindowId::MainWindow);
        EXPECT_FALSE(IsOpen(UIWindowId::RateUsWindow)) << button;
    }
    // As the server would have counted them.
    void GivenBattles(int victories, int defeats, int run) const {
        StatisticsModel& statistics = User().StatisticsModel;
        statistics.Victories.Set(victories);
        statistics.Defeats.Set(defeats);
        statistics.ConsecutiveVictories.Set(run);
    }
    // Moves the server's clock first and then syncs the client from the server's answer. Without
    // the sync, a cooldown measured on the client would not see the time pass.
    void PassTime(std::chrono::milliseconds time) {
        server.Clock.Advance(time);
        System<TimeSystem>().SyncTime(Await(System<MetaSystem>().GetServerTime()));
    }

    std::vector<std::string> opened;
};

TEST_F(RateUs, TheLobbyAsksOnlyAnUnratedPlayerWithEnoughBattlesOnAWinningRun) {
    const int battles = Settings().RateUsBattlesCount();
    const int run = Settings().RateUsConsecutiveVictoriesCount();
    // Keeps run - 1 above zero, so that the fourth case below is a winning run that is too short
    // and not the lack of one.
    ASSERT_GT(run, 1);
    struct Case {
        int victories, defeats, run;
        bool rated, expected;
    };
    // Victories and defeats add up to the battles played. With 10 battles and a run of 3 as an
    // example, the first row is 7 + 3 = 10, just enough, and the third is 7 + 2 = 9, one short.
    for (const Case& given : {Case{battles - run, run, run, false, true},
                              {battles, 0, battles, false, true},
                              {battles - run, run - 1, run, false, false},
                              {battles, 0, run - 1, false, false},
                              {battles, 0, run, true, false},
                              {0, 0, 0, false, false}}) {
        GivenBattles(given.victories, given.defeats, given.run);
        User().Rated.Set(given.rated);
        EXPECT_EQ(Asks(), given.expected) << given.victories << "/" << given.defeats << " run " << given.run;
    }
}

TEST_F(RateUs, DislikeAndNeverAreRecordedOnTheServerAndLeadBackToTheLobby) {
    for (const char* answer : {"noButton", "neverButton"}) {
        // The previous pass left both sides rated, so both are reset. Otherwise the checks at the
        // end of the second pass would hold without any answer.
        server.Edit([](LocalServer::Account& account) { account.model.rated = false; });
        User().Rated.Set(false);
        Open();
        // Wrapped in a string_view to compare the text, since == on two const char pointers would
        // compare addresses.
        if (std::string_view(answer) == "neverButton") {
            EXPECT_FALSE(TryFindShown("neverButton"));
            finger.Tap("yesButton");
            Step(2);
        }
        Answer(answer);
        EXPECT_TRUE(server.Stored().model.rated) << answer;
        EXPECT_TRUE(User().Rated.Get()) << answer;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(RateUs, RateNowOpensTheStorePageAlsoWhenTheServerFails) {
    // Only the first request fails: the second round below expects its rating to be stored without
    // any reset in between.
    server.Disturb(MetaApiRegisterRateUsEvent, {.Status = 500});
    Open();
    finger.Tap("yesButton");
    Step(2);
    Answer("rateNowButton");
    EXPECT_EQ(opened, std::vector<std::string>{Settings().RateUsAndroidUrl()});
    EXPECT_FALSE(server.Stored().model.rated);
    EXPECT_FALSE(User().Rated.Get());
    TakeErrors();

    Open();
    finger.Tap("yesButton");
    Step(2);
    Answer("rateNowButton");
    EXPECT_TRUE(server.Stored().model.rated);
    // One page for each press, whether or not the server recorded the rating.
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(RateUs, LaterSilencesTheQuestionForThreeDaysOnThisDevice) {
    GivenBattles(Settings().RateUsBattlesCount(), 0, Settings().RateUsBattlesCount());
    ASSERT_TRUE(Asks());
    Open();
    finger.Tap("yesButton");
    Step(2);
    Answer("laterButton");
    EXPECT_FALSE(server.Stored().model.rated);
    // The answer stays on the client, which is why the cooldown and not the rated flag has to hold
    // the question back.
    EXPECT_EQ(server.RequestCount(MetaApiRegisterRateUsEvent), 0);
    EXPECT_TRUE(UIRateUsWindowModel::HasCooldown(Machine()));
    EXPECT_FALSE(Asks());

    // Looks at both sides of the limit: one minute before the end the question is still silent,
    // and two minutes later, one minute past the end, it is back.
    PassTime(std::chrono::milliseconds(UIRateUsWindowModel::timerInterval) - 1min);
    EXPECT_FALSE(Asks());
    PassTime(2min);
    EXPECT_TRUE(Asks());
    // An ended cooldown leaves no stored value behind.
    EXPECT_FALSE(System<PersistenceSystem>().HasValue("clientTimer_rateUsLater"));
}

TEST_F(RateUs, BackRecordsNothingSoTheLobbyMayAskAgain) {
    Open();
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_FALSE(UIRateUsWindowModel::HasCooldown(Machine()));
    EXPECT_EQ(server.RequestCount(MetaApiRegisterRateUsEvent), 0);
    EXPECT_FALSE(server.Stored().model.rated);
}

TEST_F(RateUs, AProblemIsSentAsTheTextTheServerKeepsAndAnEmptyOneAsNoMessage) {
    // The limit counts characters, not bytes. In UTF-8 each of the last three letters takes two
    // bytes, so a cut at MaxLength + 1 bytes keeps MaxLength - 1 letters "a" and one whole
    // two-byte letter. For a limit of 5 that is "aaaa" and one more letter, in 6 bytes.
    const std::string longText = std::string(MetaSendProblemDescriptionRequest::MaxLength - 1, 'a') + "яяя";
    for (const auto& [typed, sent] :
         {std::pair{std::string(), std::string("NO MESSAGE")},
          {std::string("it's \"broken\" {}"), std::string("it's \"broken\" {}")},
          {longText, longText.substr(0, MetaSendProblemDescriptionRequest::MaxLength + 1)}}) {
        Open();
        finger.Tap("reportButton");
        Step(2);
        auto& field = dynamic_cast<ui::TextField&>(Testing::FindShown("problemField"));
        field.MaxLength = 0;  // As if pasted past the field's own limit.
        field.Value.Set(typed);
        Answer("problemButton");
        // Parsed and not compared as raw text, because quotes are escaped inside the JSON body.
        const auto body = Json::Parse(server.LastBody(MetaApiSendProblemDescription));
        EXPECT_EQ(body["problemDescription"].AsString(), sent) << typed.size();
    }
    EXPECT_FALSE(server.Stored().model.rated);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
