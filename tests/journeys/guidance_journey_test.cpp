#include <gmock/gmock.h>

#include <tuple>

#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_social/progress/ui_tasks_view.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "common/content/settings_content.h"
#include "engine/device/device.h"
#include "engine/reactive/loop.h"
#include "engine/scene/node.h"
#include "tests/support/game_test.h"
#include "tests/support/rivals.h"

namespace Tavrin::Ostra::Client {

namespace {

class GuidanceJourney : public GameTest {
protected:
    // Puts the lobby's popups by one by one until the window shows or the main window stays on top.
    bool Meets(UIWindowId window) {
        int framesOnTop = 0;
        bool met = false;
        WaitFor(
            "the lobby's popups",
            [&] {
                met = TopWindow() == window;
                framesOnTop = TopWindow() == UIWindowId::MainWindow ? framesOnTop + 1 : 0;
                if (!met && framesOnTop == 0) PassPopup();
                return met || framesOnTop > 3;
            },
            60s);
        if (met) WaitForWindow(window);
        return met;
    }
    // A won battle against bots, and back in the lobby with its popups.
    void WinAndReturn() {
        ReportBattles(*this, 1, 0, 5);
        LoadingScreen::Show("Loading");
        Machine().ChangeState(GameStateType::Meta, BattleToMetaStateDataContainer{.IsBattleFinished = true});
        WaitForState(GameStateType::Meta);
        WaitFor("the end of loading", [] { return !IsOpen(UIWindowId::LoadingWindow); });
    }
};

// Each level that opens a feature of the lobby shows its step once; the step's button takes the player there, and the
// feature's control stays marked as new until the player uses it.
TEST_F(GuidanceJourney, EachLevelShowsItsStepOnceAndItsFeatureStaysMarkedUntilUsed) {
    using Testing::TryFindShown;
    const auto stepShown = [] { return TryFindShown("tutorialButton") != nullptr; };
    const auto isMarked = [](const std::string& feature) { return TryFindShown(feature + "/featureGroup") != nullptr; };
    StartInLobby();
    EXPECT_FALSE(isMarked("friendsFeature"));

    struct Stop {
        int Level;
        std::vector<std::string> Features;
        std::string FeatureKey;
        UIWindowId Window;
    };
    for (const Stop& stop : {Stop{1, {"tasksFeature"}, "Tasks", UIWindowId::TasksWindow},
                             {2, {"ratingFeature"}, "Rating", UIWindowId::LeagueWindow},
                             {3, {"friendsFeature", "groupsFeature"}, "Friends", UIWindowId::FriendsWindow},
                             {4, {"battleSeasonFeature"}, "BattleSeason", UIWindowId::BattleSeasonWindow},
                             {5, {"customOfferWidget"}, "CustomOffer", UIWindowId::CustomOfferRotatorWindow},
                             {6, {"contractFeature"}, "Contract", UIWindowId::ContractWindow}}) {
        SCOPED_TRACE(stop.FeatureKey);
        const std::string record = "meta_tutorial_step_" + std::to_string(stop.Level);
        System<PersistenceSystem>().RemoveData(record);
        server.Edit([&stop](LocalServer::Account& account) { account.model.level = stop.Level; });
        System<RecoverySystem>().Reset();
        WaitForLobby();
        WaitFor("the step", stepShown);
        // What the step points at has come: the offers' card waits for their list.
        WaitFor("the feature", [&stop] { return TryFindShown(stop.Features.front()) != nullptr; });
        for (const std::string& feature : stop.Features) EXPECT_TRUE(isMarked(feature));
        StepFor(500ms);
        finger.Tap("tutorialButton");
        WaitForWindow(stop.Window);
        EXPECT_FALSE(stepShown());
        EXPECT_TRUE(System<PersistenceSystem>().HasValue(record));
        EXPECT_TRUE(System<PersistenceSystem>().HasValue(stop.FeatureKey));
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
        for (const std::string& feature : stop.Features) EXPECT_FALSE(isMarked(feature));

        // Once: the next visit of the lobby has no step.
        System<RecoverySystem>().Reset();
        WaitForLobby();
        StepFor(2s);
        EXPECT_FALSE(stepShown());
        for (const std::string& feature : stop.Features) EXPECT_FALSE(isMarked(feature));
    }

    // The mail opened with the tasks, the boosters with the friends and the bank from the start, and none was used:
    // each is still new, until it is.
    for (const auto& [feature, button, window] :
         {std::tuple{"mailFeature", "mailButton", UIWindowId::MailWindow},
          std::tuple{"boosterFeature", "boosterWidget/button", UIWindowId::BankWindow},
          std::tuple{"bankFeature", "goldView/bankButton", UIWindowId::BankWindow}}) {
        SCOPED_TRACE(feature);
        EXPECT_TRUE(isMarked(feature));
        StepFor(400ms);
        finger.Tap(button);
        WaitForWindow(window);
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
        EXPECT_FALSE(isMarked(feature));
    }
}

// The tooltip of the leading task keeps clear of a step that shows, and comes at every level that has a leading task
// once the step is done.
TEST_F(GuidanceJourney, TheLeadingTaskIsNamedWheneverNoStepIsShowing) {
    using Testing::TryFindShown;
    StartInLobby();
    WaitFor("the tooltip", [] { return TryFindShown("taskTooltip") != nullptr; });
    const auto& leadingTasks = GetContent<MetaSettingsContentDataCollection>().LeadingTasks();
    for (int level = 1; level < std::ssize(leadingTasks); ++level) {
        SCOPED_TRACE(level);
        System<PersistenceSystem>().RemoveData(MetaTutorialSystem::RecordPrefix + std::to_string(level));
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        System<RecoverySystem>().Reset();
        WaitForLobby();
        WaitFor("the step", [] { return TryFindShown("tutorialButton") != nullptr; });
        EXPECT_FALSE(TryFindShown("taskTooltip"));
        StepFor(500ms);
        finger.Tap("tutorialButton");
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
        WaitFor("the tooltip", [] { return TryFindShown("taskTooltip") != nullptr; });
        EXPECT_FALSE(TryFindShown("taskTooltip")->Find<ui::Text>("taskDescriptionText").GetText().empty());
    }
}

// Each task's go button leads to its activity, and back from there is never a dead end.
TEST_F(GuidanceJourney, EveryTasksButtonLeadsToItsActivityAndBack) {
    StartInLobby();
    ReachLevel(3);
    std::vector<std::string> opened;
    Loop::Service<Device>().Browser = [&](const std::string& address) { opened.push_back(address); };
    const auto openTasks = [this] {
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
        StepFor(400ms);
        finger.Tap("tasksWidget/actionButton");
        WaitForWindow(UIWindowId::TasksWindow);
        WaitFor("the list", [] { return !Testing::TryFindShown("spinner"); });
        Step(2);
    };
    openTasks();
    std::vector<std::string> tasks;
    for (const UITaskView* row : Testing::FindShown("tasksView").GetNode().Get<UITasksView>()->Rows()) {
        const std::string& helper = row->Model()->TaskData().Content().helper;
        // A battle and the battle tutorial leave the lobby; their own journeys follow them.
        if (helper.empty() || helper == "BattleSearch" || helper == "Tutorial") continue;
        tasks.push_back(row->Model()->TaskData().ServerData().contentId);
    }
    ASSERT_FALSE(tasks.empty());

    int led = 0;
    for (const std::string& task : tasks) {
        SCOPED_TRACE(task);
        openTasks();
        const UITaskView* row = nullptr;
        for (const UITaskView* candidate : Testing::FindShown("tasksView").GetNode().Get<UITasksView>()->Rows()) {
            if (candidate->Model()->TaskData().ServerData().contentId == task) row = candidate;
        }
        ASSERT_TRUE(row);
        ui::Element& button = row->Root().Find("helperButton");
        if (!button.IsShown()) continue;
        const std::size_t pages = opened.size();
        // A row below the fold comes up as the finger pushes the list.
        for (int push = 0;; ++push) {
            try {
                finger.Tap(button);
                break;
            } catch (const std::exception&) {
                if (push == 8) throw;
            }
            finger.Drag("tasksView", {0, 160});
            StepFor(600ms);
        }
        WaitFor("the activity", [&] { return TopWindow() != UIWindowId::TasksWindow || opened.size() > pages; }, 10s);
        StepFor(500ms);
        ++led;
        // A community page opens over the tasks, and the free chest is in the lobby itself.
        if (opened.size() > pages || TopWindow() == UIWindowId::MainWindow) continue;
        // Back leads somewhere at each press, and in a few to the tasks or the lobby.
        for (int press = 0;
             press < 3 && TopWindow() != UIWindowId::TasksWindow && TopWindow() != UIWindowId::MainWindow; ++press) {
            const std::optional<UIWindowId> from = TopWindow();
            finger.Back();
            WaitFor("the way back", [&] { return TopWindow() && TopWindow() != from; });
            StepFor(300ms);
        }
        EXPECT_THAT(TopWindow(), testing::AnyOf(UIWindowId::TasksWindow, UIWindowId::MainWindow));
    }
    EXPECT_EQ(led, std::ssize(tasks));
}

TEST_F(GuidanceJourney, AfterEnoughBattlesOnAWinningRunTheLobbyAsksForARatingAndLeadsToTheStore) {
    std::vector<std::string> opened;
    StartInLobby();
    Loop::Service<Device>().Browser = [&](const std::string& address) { opened.push_back(address); };
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    const int run = settings.RateUsConsecutiveVictoriesCount();
    ReportBattles(*this, 0, settings.RateUsBattlesCount() - run, 1);
    ReportBattles(*this, run - 2, 0, 1);

    WinAndReturn();
    EXPECT_FALSE(Meets(UIWindowId::RateUsWindow)) << "one victory short of the run";
    WinAndReturn();
    ASSERT_TRUE(Meets(UIWindowId::RateUsWindow));
    EXPECT_EQ(server.Stored().model.statistics.consecutiveVictories, run);

    finger.Tap("yesButton");
    Step(2);
    finger.Tap("rateNowButton");
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_TRUE(server.Stored().model.rated);
    EXPECT_EQ(opened, std::vector<std::string>{settings.RateUsAndroidUrl()});

    WinAndReturn();
    EXPECT_FALSE(Meets(UIWindowId::RateUsWindow)) << "asked again after an answer";
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
