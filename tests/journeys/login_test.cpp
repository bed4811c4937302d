/*
 * Runs the whole game against a test server in the same process and checks how a player gets from
 * launch to an account. The fixture adds steps on top of GameTest: one presses a button of the
 * login window, one waits for loading to finish, and others change what the game finds at its next
 * start. A typical test prepares the server or the data folder, launches, chooses a sign-in and
 * then compares the id on the device with the server's accounts and request counts. Quit and
 * Launch within one test keep the data folder and the server, which is how a restart is played.
 */
#include <gmock/gmock.h>

#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/local_recorders.h"
#include "sdk/local/local_sign_in.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using testing::HasSubstr;
using testing::Not;

class LoginJourney : public GameTest {
protected:
    std::string StoredId() const { return System<MetaModel>().GetMetaCredentials(); }

    void Choose(std::string_view button) {
        WaitForWindow(UIWindowId::LoginWindow);
        finger.Tap(button);
    }

    // Leaves open whether loading led to the tutorial or to the lobby. It returns at once if the
    // state is not Loading, so loading must have begun before the call.
    void WaitForLoadingToEnd() {
        WaitFor("the end of loading", [this] { return State() != GameStateType::Loading; });
    }

    // The credentials go first: with an id still stored, the reset would log the same account in
    // again without showing the login window.
    void LogOut() {
        System<MetaModel>().ClearCredentials();
        System<RecoverySystem>().Reset();
    }

    // Called between Quit and Launch, so that the next start finds the other port in its settings.
    void PointAt(std::uint16_t port) const {
        WritePrivateFile(dataFolder.Path / "settings.json", ToJson(GameConstants{.MasterPort = port}));
    }

    // Replaces just the address that is handed out. The server itself keeps running, so announcing
    // server.Address() later makes it reachable again.
    void AnnounceMetaAt(const std::string& address) {
        server.Running().Meta().Announce(
            [&](LocalServer::Announcement& announced) { announced.MetaAddress = address; });
    }

    static constexpr char Nowhere[] = "http://127.0.0.1:1";
};

TEST_F(LoginJourney, AGuestIsRegisteredOnceAndThenLogsInSilently) {
    StartAsNewPlayer();
    const std::string userId = StoredId();
    EXPECT_EQ(userId, server.Stored().model._id);
    // The expected line about the response proves that the log covers the login; without it, the
    // absence of the id and the token would also hold for an empty log.
    EXPECT_THAT(GameLog(), testing::AllOf(HasSubstr("MetaModelResponse is received"), Not(HasSubstr(userId)),
                                          Not(HasSubstr(System<MetaSystem>().MetaHeaders.at(MetaTokenKey)))));
    // Collects the loading steps in the order they were reported, so a step that is missing,
    // repeated or out of turn fails the comparison.
    std::vector<int> steps;
    for (const auto& metric : Loop::Service<sdk::LocalPelmo>().Metrics) {
        if (metric.Code == "Loading") steps.push_back(metric.ObjectId);
    }
    EXPECT_EQ(steps, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));

    System<PersistenceSystem>().SetData("InLobbyFirstTime", true);
    Quit();
    Launch();
    WaitForLobby();
    EXPECT_EQ(System<MetaModel>().UserId.Get(), userId);
    // Still one after two launches: the second login used the stored id.
    EXPECT_EQ(server.RequestCount(MetaApiRegister), 1);
    // Loading steps the game between drawn frames; the lobby is held to the frame rate again.
    WaitFor("the loading window to close", [] { return !IsOpen(UIWindowId::LoadingWindow); });
    EXPECT_FALSE(Loop::Service<Device>().StepBetweenFrames);

    System<RecoverySystem>().Reset(true);
    WaitForState(GameStateType::Tutorial);
}

TEST_F(LoginJourney, OnlyAnUnknownAccountMakesTheDeviceForgetItsId) {
    StartAsNewPlayer();
    const std::string userId = StoredId();
    // Neither a status of 500 nor a reply cut off says that the account is unknown, so the id has
    // to outlive both.
    server.Disturb(MetaApiAuth, {.Status = 500, .Times = 50});
    server.Disturb(MetaApiModel, {.CutOff = true, .Times = 2});
    System<RecoverySystem>().Reset();
    WaitForLoadingToEnd();
    EXPECT_EQ(System<MetaModel>().UserId.Get(), userId);

    // The server never made this id, so here the refusal is final: the login window returns and
    // the stored id is emptied.
    System<MetaModel>().SetMetaCredentials("gone");
    System<RecoverySystem>().Reset();
    WaitForWindow(UIWindowId::LoginWindow);
    EXPECT_EQ(StoredId(), "");
}

// A wrong master, or one that has lost its accounts, answers 404 to every id it never made.
TEST_F(LoginJourney, EachServerKeepsItsOwnIdAndNoneErasesTheIdOfAnother) {
    StartAsNewPlayer();
    const std::string first = StoredId();
    Quit();
    // As an earlier version of the game stored it: one id for every server.
    WritePrivateFile(dataFolder.Path / "store.json",
                     fmt::format(R"({{"texts":{{"{}":"{}"}}}})", MetaModel::CredentialsPathMeta, first));

    // A second server with accounts of its own, to which the id in the old store means nothing. It
    // refuses that id, so the login window comes up and a guest is registered there.
    const TestServer other;
    PointAt(other.Port());
    Launch();
    Choose("guestButton");
    WaitForState(GameStateType::Tutorial);
    const std::string second = StoredId();
    EXPECT_NE(second, first);
    Quit();

    // Back at the first server, its id must still be found, although the other server refused it
    // and a second id has been stored since.
    PointAt(server.Port());
    Launch();
    WaitForLoadingToEnd();
    EXPECT_EQ(System<MetaModel>().UserId.Get(), first);
    Quit();
    PointAt(other.Port());
    Launch();
    WaitForLoadingToEnd();
    EXPECT_EQ(System<MetaModel>().UserId.Get(), second);
    // Counts the first server's requests alone; the second account was registered at the other
    // one.
    EXPECT_EQ(server.RequestCount(MetaApiRegister), 1);
}

// As a full disk refuses it: the draft that the store writes first cannot be made.
TEST_F(LoginJourney, AnIdThatCannotBeStoredHoldsTheLoginAndIsTriedAgain) {
    const std::filesystem::path draft = dataFolder.Path / "store.json.new";
    // A folder with something in it takes the draft's name, so the draft can't be opened as a
    // file, and a plain remove can't clear it away either.
    std::filesystem::create_directories(draft / "full");
    Launch();
    Choose("guestButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    finger.Tap("positiveButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_EQ(State(), GameStateType::Loading);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Can't write")));
    EXPECT_THAT(GameLog(), HasSubstr("could not be stored"));

    // With the way clear, the next press stores the id that the server has already given. The
    // count of one at the end shows that the repeated tries did not register further accounts.
    std::filesystem::remove_all(draft);
    finger.Tap("positiveButton");
    WaitForState(GameStateType::Tutorial);
    const std::string userId = StoredId();
    Quit();
    Launch();
    WaitForLoadingToEnd();
    EXPECT_EQ(System<MetaModel>().UserId.Get(), userId);
    EXPECT_EQ(server.RequestCount(MetaApiRegister), 1);
}

TEST_F(LoginJourney, AMetaServerThatDoesNotAnswerIsToldAndTriedAgain) {
    AnnounceMetaAt(Nowhere);
    Launch();
    Choose("guestButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    // Before the lobby there is no world behind the message: it stands on the title screen.
    EXPECT_TRUE(Testing::TryFindShown("backdrop"));
    finger.Tap("closeButton");
    WaitForWindow(UIWindowId::LoginWindow);
    Quit();

    AnnounceMetaAt(server.Address());
    // Now the server is reached but refuses the registration, and a press on the message's button
    // is enough to repeat it.
    server.Disturb(MetaApiRegister, {.Status = 503});
    Launch();
    Choose("guestButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    finger.Tap("positiveButton");
    WaitForState(GameStateType::Tutorial);
    Quit();

    // With an id, the login repeats by itself; once loading has been stuck for a while, the player may start again.
    AnnounceMetaAt(Nowhere);
    Launch();
    StepFor(61s);
    EXPECT_EQ(TopWindow(), UIWindowId::LoadingWindow);
    // The address is put right before the press, so that the retry finds a server that answers.
    AnnounceMetaAt(server.Address());
    finger.Tap("retryButton");
    WaitForLoadingToEnd();
    // Takes whatever errors the failed connections logged, without checking them.
    TakeErrors();
}

TEST_F(LoginJourney, ASocialSignInMakesANamedAccountAndFindsItAgain) {
    Loop::Service<sdk::LocalSocialLogin>().Name = "Alexandra Konstantinova";
    // A sign-in that the player cancels has to lead back to the login window, with no loading
    // window left over it.
    Loop::Service<sdk::LocalBackend>().ScriptedOutcome = sdk::Outcome::Cancelled;
    Launch();
    Choose("fbButton");
    WaitForWindow(UIWindowId::LoginWindow);
    EXPECT_FALSE(IsOpen(UIWindowId::LoadingWindow));

    Loop::Service<sdk::LocalBackend>().ScriptedOutcome.reset();
    Choose("fbButton");
    WaitForLoadingToEnd();
    const std::string userId = StoredId();
    // The name of 23 characters is cut to its first 13 and three dots, 16 in all.
    EXPECT_EQ(System<MetaModel>().UserNickname.Get(), "Alexandra Kon...");

    LogOut();
    // The same name through another provider makes a different account, so the name does not
    // identify the player.
    Choose("googleButton");
    WaitForLoadingToEnd();
    EXPECT_NE(StoredId(), userId);

    LogOut();
    Choose("fbButton");
    WaitForLoadingToEnd();
    EXPECT_EQ(StoredId(), userId);
    // Three sign-ins went through but two registered: the last one found the account of the first.
    EXPECT_EQ(server.RequestCount(MetaApiRegister), 2);
}

TEST_F(LoginJourney, MaintenanceHoldsThePlayerUntilItIsOver) {
    server.SetMaintenance(true);
    Launch();
    WaitForWindow(UIWindowId::MaintenanceWindow);
    // Pressed while maintenance still lasts, the button must not let the player past the window.
    finger.Tap("reloadButton");
    StepFor(1s);
    EXPECT_EQ(TopWindow(), UIWindowId::MaintenanceWindow);

    server.SetMaintenance(false);
    finger.Tap("reloadButton");
    Choose("guestButton");
    WaitForLoadingToEnd();
    EXPECT_FALSE(IsOpen(UIWindowId::MaintenanceWindow));
}

TEST_F(LoginJourney, AnOldVersionStopsAtTheUpgradeWindow) {
    server.RequireClientVersion("99.0");
    Launch();
    Choose("guestButton");
    WaitForWindow(UIWindowId::UpgradeRequiredWindow);
    // The version is refused before any content is asked for.
    EXPECT_EQ(server.RequestCount(MetaApiContent), 0);

    server.RequireClientVersion("1.0");
    Quit();
    Launch();
    // No button is chosen after this restart: the id was stored before the version was refused, so
    // loading ends by itself.
    WaitForLoadingToEnd();
}

TEST_F(LoginJourney, AServerThatStartsLateIsWaitedFor) {
    server.Stop();
    Launch();
    StepFor(10s);
    EXPECT_EQ(TopWindow(), UIWindowId::LoadingWindow);
    EXPECT_TRUE(Loop::Service<Device>().StepBetweenFrames);
    // A player who was never loaded has no number to give the support team.
    EXPECT_EQ(Testing::ShownText("indexText"), "If the game does not load, please contact the support team.");
    server.Start();
    Choose("guestButton");
    WaitForLoadingToEnd();
}

TEST_F(LoginJourney, AKilledServerBlocksTheLobbyUntilItIsBack) {
    StartInLobby();
    server.Stop();
    WaitForWindow(UIWindowId::ConnectionFailedWindow, 40s);
    server.Start();
    WaitFor("the connection", [] { return !IsOpen(UIWindowId::ConnectionFailedWindow); }, 40s);
    // A real request has to succeed, since a closed window alone would not show that the session
    // works with the restarted server.
    EXPECT_TRUE(Await(System<MetaSystem>().OpenDailyChest()).Success());
}

TEST_F(LoginJourney, AFailureOfLoadingIsReportedToTheServer) {
    // Text that can't be read as a version makes loading itself fail, which must give exactly one
    // error here and one report at the server.
    server.RequireClientVersion("soon");
    Launch();
    Choose("guestButton");
    StepFor(1s);
    EXPECT_EQ(server.RequestCount(MetaApiClientLog), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("is not a version")));
}

// What a game writes to its store as it ends must not bring the data folder back once the folder is removed.
TEST(GameTestTeardown, LeavesNoDataFolderBehind) {
    std::filesystem::path folder;
    {
        // A fixture made by hand, so that its destructor runs inside this test and the result can
        // be looked at afterwards. TestBody is pure virtual in gtest and needs a body, and gtest
        // calls neither SetUp nor TearDown on this object.
        struct Game final : GameTest {
            void TestBody() override {}
        } game;
        // Copied out, because the fixture is gone when the path is checked.
        folder = game.dataFolder.Path;
        game.StartInLobby();
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
