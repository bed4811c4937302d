/*
 * Tests the tasks window and the lobby's badge and tooltip that depend on the same task list.
 * Text, order and helper buttons are checked on task models built directly from content, without
 * opening a window. Taking rewards, failures and alerts go through the real window against a local
 * server, whose stored gold and request counts show what really happened. A task has to be
 * advanced before the window opens, so that the list it loads already reports the task as
 * finished.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/ui_lobby/main_window/ui_progress_widgets.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "common/meta_records/meta_api.h"
#include "tests/support/game_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

namespace {

using Status = MetaTaskListResponse::Task::Status;
using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

struct Tasks : GameTest {
    Tasks() { StartInLobby(); }

    MetaModel& User() const { return System<MetaModel>(); }
    // Read from the server's account and not from the client's model, so a reward counts only once
    // it is stored. An account without gold gives 0.
    int Gold() const { return server.Stored(User().Index).model.money.ValueOr(MoneyType::Gold, 0); }

    // A task of the content, as the server would report it.
    std::shared_ptr<UITaskModel> Task(const std::string& contentId, int progress, Status status,
                                      bool afterBattle = false) {
        // Takes the same conversion as the window does, but with a status and progress of the
        // test's choosing. The server's own list is not touched.
        const auto windowModel = std::make_shared<UITasksWindowModel>(Machine(), afterBattle);
        return windowModel->ConvertToUITaskModel(TaskData({contentId, progress, status}, Machine()));
    }
    static UserTaskContentDataDocument Made(std::string id, std::string type, int count, std::string helper = "") {
        UserTaskContentDataDocument task;
        task._id = std::move(id);
        task.type = std::move(type);
        task.count = count;
        task.helper = std::move(helper);
        return task;
    }
    // The content, with tasks of its own added.
    void AddTasks(std::vector<UserTaskContentDataDocument> tasks) {
        // Starts from the whole real catalogue, so tasks made by a test stand beside the real ones
        // and both can be looked up.
        ContentLists lists = RealCatalog().Lists();
        for (auto& task : tasks) lists.usertaskitems->push_back(std::move(task));
        System<ContentSystem>().ParseContent(lists);
    }

    // The lobby's button waits for level 1: the journey presses it.
    void OpenTasks() {
        // The argument tells whether the window follows a battle; false gives the ordinary window,
        // with its buttons.
        UIStack::Instance().Open<UITasksWindow>(false);
        WaitForWindow(UIWindowId::TasksWindow);
        WaitFor("the list", [] { return !TryFindShown("spinner"); });
        Step(2);
    }
    static const UITasksView& List() { return *FindShown("tasksView").GetNode().Get<UITasksView>(); }
    // Null when the list has no such task, which is also how a test sees that one is gone. Rows
    // may be replaced when the list is loaded again, so look a row up anew after that.
    const UITaskView* Row(const std::string& contentId) const {
        for (const UITaskView* row : List().Rows()) {
            if (row->Model()->TaskData().ServerData().contentId == contentId) return row;
        }
        return nullptr;
    }
};

TEST_F(Tasks, ProgressCountsLevelsForLevelUpTasksAndStopsAtTheCount) {
    // The type "levelup_x" ends in no number, so no goal can be read from it. That task must show
    // an empty text and an empty bar.
    AddTasks({Made("odd_level", "levelup_x", 1), Made("three_kills", "kills", 3)});
    struct Case {
        const char* Id;
        int Level;
        int Progress;
        const char* Text;
        float Fill;
    };
    // Levels are stored from zero and shown from one: UserLevel 2 gives "3 / 5" and 3 / 5 = 0.6,
    // although the server's progress is 0. Other tasks use that progress, and 7 of 3 kills is held
    // at "3 / 3".
    for (const Case& c : {Case{"task_level_10", 0, 0, "1 / 10", 0.1F}, Case{"task_level_5", 2, 0, "3 / 5", 0.6F},
                          Case{"task_level_5", 4, 0, "5 / 5", 1}, Case{"task_level_5", 9, 0, "5 / 5", 1},
                          Case{"odd_level", 3, 0, "", 0}, Case{"three_kills", 0, 7, "3 / 3", 1},
                          Case{"three_kills", 0, 1, "1 / 3", 1.0F / 3}}) {
        // Set before the model is built, because a level-up task takes its progress from here.
        User().UserLevel.Set(c.Level);
        const auto task = Task(c.Id, c.Progress, Status::Active);
        EXPECT_EQ(task->Progress(), c.Text) << c.Id << " at level " << c.Level;
        EXPECT_FLOAT_EQ(task->ProgressNormalized(), c.Fill) << c.Id << " at level " << c.Level;
    }
}

TEST_F(Tasks, FinishedComeFirstThenDailyThenByLevelAndCount) {
    const auto order = [](std::vector<std::shared_ptr<UITaskModel>> tasks) {
        // SortByLevel returns a three-way result, negative when x comes first, while the sort
        // needs a yes or no.
        std::ranges::sort(tasks, [](const auto& x, const auto& y) { return UITasksWindow::SortByLevel(*x, *y) < 0; });
        std::vector<std::string> ids;
        for (const auto& task : tasks) ids.push_back(task->TaskData().ServerData().contentId);
        return ids;
    };
    // Common level 0, daily level 1, cyclic level 1, common level 1 count 1, levelup_4 at level 1 count 4.
    EXPECT_THAT(order({Task("task_open_chest", 1, Status::Completed), Task("task_daily_battles", 3, Status::Completed),
                       Task("task_first_battle", 0, Status::Active)}),
                testing::ElementsAre("task_daily_battles", "task_open_chest", "task_first_battle"));
    // The first four go in as the reverse of the expected order. The daily task stays at the end
    // because it is Unavailable: status weighs more than being daily.
    EXPECT_THAT(order({Task("task_level_5", 0, Status::Active), Task("task_upgrade", 0, Status::Active),
                       Task("task_first_battle", 0, Status::Active), Task("task_victories", 0, Status::Active),
                       Task("task_daily_kills", 0, Status::Unavailable)}),
                testing::ElementsAre("task_victories", "task_first_battle", "task_upgrade", "task_level_5",
                                     "task_daily_kills"));
}

TEST_F(Tasks, TheHelperTextSaysWhetherTheButtonLeadsAnywhere) {
    AddTasks({Made("nowhere", "kills", 1, "NoSuchPlace")});
    EXPECT_EQ(Task("task_first_battle", 0, Status::Active)->HelperButtonCode(), "helper_button_text");
    const auto lost = Task("nowhere", 0, Status::Active);
    // An unknown place gives no helper, so the button falls back to the text of the status instead
    // of promising to lead somewhere.
    EXPECT_EQ(lost->Helper(), nullptr);
    EXPECT_EQ(lost->HelperButtonCode(), "taskstatus_Active");
    EXPECT_EQ(lost->StatusCode(), "taskstatus_Active");
}

TEST_F(Tasks, AFinishedTaskIsTakenOnceAndTheListComesAgainFromTheServer) {
    Await(System<AttributesSystem>().AdvanceTask("openfreechest", 1));
    OpenTasks();
    const UITaskView* chest = Row("task_open_chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(List().Rows().front()->Model()->TaskData().ServerData().contentId, "task_open_chest");
    EXPECT_TRUE(FindShown("collectButton").IsShown());

    const int gold = Gold();
    finger.Tap("collectButton");
    WaitForWindow(UIWindowId::RewardWindow);
    // The gold is already stored while the reward is still on show, so closing that window must
    // not pay again.
    EXPECT_EQ(Gold(), gold + 10);
    finger.Back();
    WaitForWindow(UIWindowId::TasksWindow);
    // Both conditions are needed: while the list is being replaced it may be empty, and then the
    // missing row alone would prove nothing.
    WaitFor("the new list", [this] { return !List().Rows().empty() && !Row("task_open_chest"); });
    EXPECT_EQ(Gold(), gold + 10);
}

TEST_F(Tasks, TheLobbyAsksForTheListOnceAtEachOpeningForBothItsBadgeAndItsTooltip) {
    // The button, and so its badge, opens at level 1.
    ReachLevel(1);
    Await(System<AttributesSystem>().AdvanceTask("openfreechest", 1));
    OpenTasks();
    // Counted after the window has loaded its own list, so the one request expected below belongs
    // to the return to the lobby. The badge and the tooltip must share it.
    const int asked = server.RequestCount(MetaApiGetTaskList);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_EQ(server.RequestCount(MetaApiGetTaskList), asked + 1);
    EXPECT_TRUE(FindShown("tasksWidget/notificationImage").IsShown());
    EXPECT_FALSE(ShownText("taskTooltip/taskDescriptionText").empty());
}

TEST_F(Tasks, ACrateOpenedInTheLobbyShowsItsTaskDoneThereAtOnce) {
    // At level 2 the tasks are open, and the crate's task leads.
    ReachLevel(1);
    // Waits for the task to be shown as not done first. Otherwise the check mark awaited below
    // could have been there before the crate was opened.
    WaitFor("the crate's task", [] {
        return TryFindShown("taskTooltip/taskDescriptionText") && !TryFindShown("taskTooltip/completedImage");
    });
    EXPECT_EQ(ShownText("taskTooltip/taskDescriptionText"), "Open a supply crate");
    finger.Tap("chestWidget/actionButton");
    WaitFor("the task's check", [] { return TryFindShown("taskTooltip/completedImage") != nullptr; });
    // The lobby is still on top, so the tooltip and the badge changed without another window being
    // opened.
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
    EXPECT_TRUE(FindShown("tasksWidget/notificationImage").IsShown());
    EXPECT_EQ(ShownText("taskTooltip/taskDescriptionText"), "Open a supply crate");
}

TEST_F(Tasks, ARefusedTakeSaysSoAndStillRefreshesTheList) {
    Await(System<AttributesSystem>().AdvanceTask("openfreechest", 1));
    OpenTasks();
    const int gold = Gold();
    // Counted before the take, so that any higher number means the list was asked for again after
    // the refusal.
    const int lists = server.RequestCount("/api/get_task_list");
    // Only the request for the reward fails; the list can still be loaded.
    server.Disturb("/api/take_task_reward", {.Status = 500});
    finger.Tap("collectButton");
    WaitFor("the error", [] { return TryFindShown("messageText") != nullptr; });
    EXPECT_EQ(ShownText("messageText"), "The server is not available. Try again later");
    WaitFor("the list again", [&] { return server.RequestCount("/api/get_task_list") > lists; });
    EXPECT_EQ(Gold(), gold);
    TakeErrors();
}

TEST_F(Tasks, AfterABattleTheRowsOnlyReport) {
    UIStack::Instance().Open<UITasksWindow>(true);
    WaitForWindow(UIWindowId::TasksWindow);
    // Without rows the loop below would check nothing and the test would pass for no reason.
    WaitFor("the list", [] { return !List().Rows().empty(); });
    for (const UITaskView* row : List().Rows()) {
        // Both anchors must be there but hidden, since each is looked up first and then asked
        // whether it is shown.
        EXPECT_FALSE(row->Root().Find("helperButtonAnchor").IsShown());
        EXPECT_FALSE(row->Root().Find("collectButtonAnchor").IsShown());
    }
    EXPECT_TRUE(FindShown("nextButton").IsShown());
    EXPECT_EQ(TryFindShown("backButton"), nullptr);
    finger.Tap("nextButton");
    WaitForWindow(UIWindowId::MainWindow);
}

TEST_F(Tasks, AListThatCannotBeReadIsEmptyAndOffersABattle) {
    // Two failures, so that a second request for the list during the opening brings no tasks
    // either.
    server.Disturb("/api/get_task_list", {.Status = 500, .Times = 2});
    OpenTasks();
    EXPECT_TRUE(List().Rows().empty());
    EXPECT_TRUE(FindShown("noTasksText").IsShown());
    EXPECT_TRUE(FindShown("battleButton").IsShown());
    TakeErrors();
}

TEST_F(Tasks, ARowInViewLosesItsAlertAfterASecondAndAFinishedOneKeepsIt) {
    Await(System<AttributesSystem>().AdvanceTask("openfreechest", 1));
    OpenTasks();
    const UITaskView* chest = Row("task_open_chest");
    // The last row has to lie outside the view for this test, so the list must be longer than the
    // window.
    const UITaskView* last = List().Rows().back();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(last->Root().Find("alert").IsActive());
    // Only the finished task asks to be taken; the others are just new.
    EXPECT_TRUE(chest->Root().Find("alertDone").IsActive());
    EXPECT_FALSE(chest->Root().Find("alertNew").IsActive());
    EXPECT_TRUE(last->Root().Find("alertNew").IsActive());
    EXPECT_FALSE(last->Root().Find("alertDone").IsActive());
    // A little more than the second a row must be in view before it counts as seen.
    StepFor(1200ms);
    EXPECT_TRUE(chest->Root().Find("alert").IsActive());
    // An unfinished row that is in view, for comparison with the last one, which had the same time
    // but was out of sight.
    EXPECT_TRUE(List().Rows().at(1)->Model()->Seen());
    // Far below the view, the last row waits until it is scrolled to.
    EXPECT_FALSE(last->Model()->Seen());
    finger.Drag("scrollRect", {0, 2000});
    StepFor(2200ms);
    EXPECT_TRUE(last->Model()->Seen());
}

TEST_F(Tasks, TheLeadingTaskIsTheLevelsOwnOrElseTheFirstLevelsThatIsLeft) {
    const auto& leading = GetContent<MetaSettingsContentDataCollection>().LeadingTasks();
    // The optional entries are dereferenced below, so the content must name a leading task for
    // both levels.
    ASSERT_TRUE(leading.Find(0) && leading.Find(2));
    const auto first = Task(*leading.Find(0), 0, Status::Active);
    const auto third = Task(*leading.Find(2), 0, Status::Active);
    EXPECT_EQ(UITaskTooltip::GetLevelTask(2, {first, third}), third);
    // Level 2 has a task of its own that is no longer in the list. The result is null and not the
    // task of level 0.
    EXPECT_EQ(UITaskTooltip::GetLevelTask(2, {first}), nullptr);
    EXPECT_EQ(UITaskTooltip::GetLevelTask(0, {first}), first);
    // Tasks of lower levels that are left over are not offered to a higher level either.
    EXPECT_EQ(UITaskTooltip::GetLevelTask(7, {first, third}), nullptr);
}

TEST_F(Tasks, TheTooltipLeadsToATaskOfEachLevelUntilTheFriendsOpen) {
    // Each level that has a leading task comes before the friends.
    const auto& leading = GetContent<MetaSettingsContentDataCollection>().LeadingTasks();
    // Checks the content more than the code: moving the friends to an earlier level, or naming a
    // leading task that does not exist, fails here with the level or the task in the message.
    for (const auto& [level, task] : leading) {
        EXPECT_FALSE(FeatureHighlighterSystem::CheckByLevel(FeatureType::Friends, level)) << level;
        EXPECT_NE(GetContent<UserTaskItemContentDataCollection>().TryGetValue(task), nullptr) << task;
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
