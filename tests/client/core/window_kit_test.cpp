#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "engine/async/task.h"
#include "engine/data/enum_names.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::ShownText;

struct WindowKit : GameTest {
    WindowKit() { StartInLobby(); }

    // A message whose ways out that are no answer count into `backs`.
    template <class Opener>
    std::shared_ptr<UIInfoMessageWindowModel> Message(Opener& opener, std::string body) {
        return opener.template Open<UIInfoMessageWindow>(
            "item_error", std::move(body), [] {}, nullptr, [this] { ++backs; }, "item_yes");
    }

    int backs = 0;
};

// Each window registers itself in its own file; the program holds every one, once, in the order of the ids, and makes
// each by its id.
TEST_F(WindowKit, HoldsEveryRegisteredWindowOnceInTheOrderOfTheirIds) {
    std::vector<UIWindowId> ids;
    for (const UIWindowTemplate& window : RegisteredWindows()) ids.push_back(window.Id);
    EXPECT_TRUE(std::ranges::is_sorted(ids));
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    // One of each folder that holds windows: ui_lobby, ui_store, ui_social, ui_shared and battle_hud.
    EXPECT_THAT(ids, testing::IsSupersetOf({UIWindowId::MainWindow, UIWindowId::BankWindow, UIWindowId::FriendsWindow,
                                            UIWindowId::ConfirmWindow, UIWindowId::BattleMenuWindow}));
    UISystem& windows = UISystem::Instance();
    for (const UIWindowId id : ids) {
        UIWindowBase* made = windows.TryGetInstance(id);
        EXPECT_EQ((made ? *made : windows.CreateInstance(id)).WindowId(), id);
    }
}

// The lobby's full-screen windows are one family: back and title on the left, the money and the settings on the right.
TEST_F(WindowKit, EveryFullScreenLobbyWindowCarriesTheMoneyAndTheSettings) {
    // The settings are what the button opens; the account is chosen before there is any money to show; the battle's
    // windows have no bank.
    const std::set<UIWindowId> outside{UIWindowId::SettingsWindow, UIWindowId::ChooseAccountWindow};
    UISystem& windows = UISystem::Instance();
    for (const UIWindowTemplate& window : RegisteredWindows()) {
        UIWindowBase* made = windows.TryGetInstance(window.Id);
        UIWindowBase& view = made ? *made : windows.CreateInstance(window.Id);
        if (view.Priority() != UIWindowPriority::Normal || outside.contains(window.Id)) continue;
        if (!view.Root().TryFind("backButton")) continue;
        EXPECT_NE(view.Root().TryFind("goldView"), nullptr) << EnumName(window.Id);
        EXPECT_NE(view.Root().TryFind("settingsButton"), nullptr) << EnumName(window.Id);
    }
}

TEST_F(WindowKit, OpensTheViewsWindowWithAModelMadeFromTheArguments) {
    // This model takes the systems first.
    const std::shared_ptr<UINicknameWindowModel> nickname = UIStack::Instance().Open<UINicknameWindow>();
    WaitForWindow(UIWindowId::NicknameWindow);
    EXPECT_EQ(TopWindow(), UIWindowId::NicknameWindow);
    EXPECT_FALSE(nickname->Nickname().empty());
    finger.Back();

    // This one only the arguments; the window system does not remember it for BackTo.
    Message(UISystem::Instance(), "Plain");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_EQ(ShownText("bodyText"), "Plain");
    finger.Back();
    EXPECT_FALSE(UIStack::Instance().BackTo(UIWindowId::InfoMessageWindow));
    EXPECT_TRUE(UIStack::Instance().BackTo(UIWindowId::NicknameWindow));
    WaitForWindow(UIWindowId::NicknameWindow);
    finger.Back();

    UIQueue queue;
    queue.Add<UIInfoMessageWindow>(
        std::make_shared<UIInfoMessageWindowModel>("item_error", "Queued", [] {}, nullptr, nullptr, "item_yes"));
    const Task<> running = queue.Execute();
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_EQ(ShownText("bodyText"), "Queued");
    finger.Back();
    Step(3);
    EXPECT_TRUE(running.IsDone());
}

TEST_F(WindowKit, TheBackKeyAndTheLayoutsBackButtonsGoBackOnceHoweverOftenTheWindowWasOpened) {
    const std::vector<std::pair<const char*, std::function<void()>>> waysBack{
        {"fadeButton", [this] { finger.Tap("fadeButton"); }},
        {"closeButton", [this] { finger.Tap("closeButton"); }},
        {"back key", [this] { finger.Back(); }},
    };
    for (const auto& [name, goBack] : waysBack) {
        SCOPED_TRACE(name);
        backs = 0;
        for (int opening = 0; opening < 3; ++opening) Message(UIStack::Instance(), "Again");
        WaitForWindow(UIWindowId::InfoMessageWindow);
        goBack();
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
    }

    // A window that waits ignores them, and one without a default closes.
    const auto nickname = UIStack::Instance().Open<UINicknameWindow>();
    WaitForWindow(UIWindowId::NicknameWindow);
    {
        const auto busy = nickname->Busy();
        finger.Back();
        EXPECT_EQ(TopWindow(), UIWindowId::NicknameWindow);
    }
    finger.Tap("backButton");
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
