/*
 * Runs the whole game to check what it keeps between moments, resets and launches: settings,
 * timers, timed flags and the log. Stored values go through the persistence system under text
 * keys, and the tests restart the game or move the clock to see what remains. Time moves in two
 * ways here: Skip shifts the server time that the timers follow, while StepFor runs frames, as
 * held fingers need.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/persistence/local_record.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_client/timers/local_record_timed.h"
#include "client/meta_client/timers/local_timer.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

struct LocalRecords : GameTest {
    // Syncs the server clock to its own reading plus the given milliseconds, without running a
    // frame. The game must be launched first, since the time system is looked up in it.
    void Skip(std::chrono::milliseconds time) {
        System<TimeSystem>().SyncTime(System<TimeSystem>().GetCurrentServerTime() + time.count());
    }
};

TEST_F(LocalRecords, OnlySavedSettingsSurviveAResetAndARestartAndBadOnesGiveTheDefault) {
    Launch();
    System<UserLocalSettingsSystem>().FXLevel.Set(0.9F);
    System<UserLocalSettingsSystem>().Save();
    // Changed after Save, so the reset discards it and the setting reads true again, while the
    // saved 0.9 outlasts both the reset and the restart.
    System<UserLocalSettingsSystem>().AutoShooting.Set(false);
    System<RecoverySystem>().Reset();
    EXPECT_TRUE(System<UserLocalSettingsSystem>().AutoShooting.Get());

    // Bad in two ways: 9 is a number but no accepted quality, and reads back as 2; "soon" is text
    // asked for as an integer, and reads as 0.
    System<PersistenceSystem>().SetData("QualityGraphicsType", 9);
    System<PersistenceSystem>().SetData<std::string>("deadline", "soon");
    Quit();
    Launch();
    EXPECT_EQ(System<UserLocalSettingsSystem>().FXLevel.Get(), 0.9F);
    EXPECT_EQ(System<UserLocalSettingsSystem>().QualityGraphicsType.Get(), 2);
    EXPECT_EQ(System<PersistenceSystem>().GetData<std::int64_t>("deadline"), 0);
}

TEST_F(LocalRecords, TimersFollowServerTimeAndEachOther) {
    StartInLobby();
    // This text is not valid JSON. The timers below are built over it and must still record their
    // uses.
    System<PersistenceSystem>().SetData<std::string>("gold", "{broken");
    // Both timers have the same key and so share one record: a use marked on either shows on the
    // other. The period is 600'000 ms, ten minutes, with two uses.
    LocalTimer timer(Machine(), "gold", 600'000, 2);
    LocalTimer twin(Machine(), "gold", 600'000, 2);
    // Valid for one hour of server time: still true after the two skips of ten minutes, and over
    // after the 14 hours that follow.
    LocalRecordTimed<bool> seen("task", System<TimeSystem>().GetCurrentServerTime() + 3'600'000, Machine());
    seen.Save(true);

    timer.MarkAsUsed();
    EXPECT_FALSE(twin.CanBeUsed());
    // The wait is shown one second longer than the full period.
    EXPECT_EQ(twin.GetWaitTime(), "10m 1s");
    Skip(10min);
    EXPECT_TRUE(twin.CanBeUsed());
    twin.MarkAsUsed();
    Skip(10min);
    EXPECT_FALSE(timer.CanBeUsed());
    // The first use cost ten minutes, but the second was the last of the two, so the wait is now
    // counted in hours.
    EXPECT_THAT(timer.GetWaitTime(), testing::StartsWith("13h "));
    EXPECT_TRUE(seen.Unwrap());

    Skip(14h);
    EXPECT_TRUE(timer.CanBeUsed());
    // Validate comes before the look at the store, where the record's key carries the prefix
    // "clientTimer_".
    EXPECT_FALSE(seen.Validate());
    EXPECT_FALSE(System<PersistenceSystem>().HasValue("clientTimer_task"));
}

TEST_F(LocalRecords, FourFingersHeldForSixSecondsCopyTheLog) {
    Launch();
    Log(LogType::Warning, "low memory");
    const Device& device = Loop::Service<Device>();
    // The fingers stay down as the loop goes on. The clipboard is read before each press, so one,
    // two and three fingers held for 6.1 s are shown to copy nothing.
    for (int count = 1; count <= 4; ++count) {
        EXPECT_EQ(device.Clipboard(), "");
        Loop::Service<Input>().PressFinger(count, {1, 1});
        StepFor(6100ms);
    }
    EXPECT_THAT(device.Clipboard(),
                testing::HasSubstr("[Warning] [SYSTEM LOG] type = Warning, condition = low memory"));
}

// The terminal is told plain sentences with their time and level, the start line first; the stored log keeps the
// engine's lines in their forwarding form, and the debug lines that the terminal is not told.
TEST_F(LocalRecords, TheTerminalIsToldPlainSentencesFromTheStartLineOn) {
    // The echo holds its own share of the vector, so a line told after the test body has returned
    // still has somewhere to go.
    const auto told = std::make_shared<std::vector<std::string>>();
    logEcho = [told](std::string_view line) { told->emplace_back(line); };
    Launch();
    Log(LogType::Warning, "low memory");
    engine::LogDebug("Connection status /// Connecting");
    ASSERT_FALSE(told->empty());
    EXPECT_THAT(told->front(),
                testing::MatchesRegex(R"(\[[-0-9]+ [:0-9]+\] \[Info\] Ostra 1\.[.0-9]+ starts with .*\.)"));
    EXPECT_THAT(*told, testing::Contains(testing::EndsWith("] [Warning] low memory")));
    EXPECT_THAT(*told, testing::Each(testing::Not(testing::HasSubstr("SYSTEM LOG"))));
    EXPECT_THAT(*told, testing::Each(testing::Not(testing::HasSubstr("Connection status"))));
    EXPECT_THAT(GameLog(), testing::HasSubstr("[Info] [SYSTEM LOG] type = Log, condition = Connection status /// "
                                              "Connecting, stackTrace = \n"));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
