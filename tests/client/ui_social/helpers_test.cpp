/*
 * Runs the helpers that take the player from a task or hint to the place it speaks of.
 * HelperSystem makes a helper from a type and an optional context, the helper is asked whether it
 * can act, and then it acts. The tests look at the window that ends on top and, for some, at where
 * the back key leads, what is marked in the lobby or what the server counted. The context is the
 * model of the window the helper was called from, and some results depend on whether that window
 * is still open.
 */
#include <gmock/gmock.h>

#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_social/guidance/ui_helpers.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/enum_names.h"
#include "engine/device/device.h"
#include "engine/reactive/loop.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Type = HelperSystem::UIHelperType;

class Helpers : public GameTest {
protected:
    Helpers() { StartInLobby(); }

    // A missing helper ends only this function, since a fatal assertion returns from where it
    // stands; the calling test goes on and fails at its next wait.
    void Run(Type type, const HelperSystem::Context& context = nullptr) {
        const auto helper = System<HelperSystem>().NewFromEnum(type, context);
        ASSERT_TRUE(helper) << EnumName(type);
        EXPECT_TRUE(helper->CanExecute()) << EnumName(type);
        helper->Execute();
    }
    void BackToLobby() {
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::MainWindow);
    }
};

TEST_F(Helpers, EveryTypeLeadsToItsWindow) {
    // Several types share a window, and the table checks only that window, not the page or filter
    // shown in it.
    const std::vector<std::pair<Type, UIWindowId>> places = {
        {Type::Arsenal, UIWindowId::ArsenalWindow},
        {Type::ArsenalStoreMain, UIWindowId::ArsenalStoreWindow},
        {Type::ArsenalStoreSecondary, UIWindowId::ArsenalStoreWindow},
        {Type::ArsenalStoreMainRifles, UIWindowId::ArsenalStoreWindow},
        {Type::ArsenalStoreSMG, UIWindowId::ArsenalStoreWindow},
        {Type::ArsenalStoreRifle, UIWindowId::ArsenalStoreWindow},
        {Type::ArsenalStoreShotGun, UIWindowId::ArsenalStoreWindow},
        {Type::ArsenalStorePistol, UIWindowId::ArsenalStoreWindow},
        {Type::ModifyEquippedMain, UIWindowId::ArsenalModifyWindow},
        {Type::BankGold, UIWindowId::BankWindow},
        {Type::WatchAdvert, UIWindowId::BankWindow},
        {Type::ProfileAccount, UIWindowId::ProfileWindow},
        {Type::ProfileGeneral, UIWindowId::ProfileWindow},
        {Type::EnterYourNickname, UIWindowId::ProfileWindow},
        {Type::Rating, UIWindowId::LeagueWindow},
    };
    for (const auto& [type, window] : places) {
        Run(type);
        WaitForWindow(window);
        EXPECT_EQ(TopWindow(), window) << EnumName(type);
        // Each entry starts from the lobby, so the window found on top was opened by this helper
        // and not left over from the one before.
        BackToLobby();
    }
    // The crate is opened in the lobby itself, which rings it for a while as the one feature marked, and then
    // marks the new ones again.
    System<FeatureHighlighterSystem>().ToggleFeatureLight(FeatureType::FreeChest, false);
    // The chest's mark was switched off just above, so a mark seen later comes from the helper.
    const auto chestMarked = [] { return Testing::TryFindShown("chestWidget/pointedGroup") != nullptr; };
    const auto arsenalMarked = [] { return Testing::TryFindShown("arsenalFeature/featureGroup") != nullptr; };
    // The arsenal has to be marked beforehand, or its missing mark further down would say nothing.
    ASSERT_TRUE(arsenalMarked());
    // Starting from the tasks window makes the helper bring the player back to the lobby as well
    // as mark the chest.
    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    Run(Type::OpenFreeChest);
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
    EXPECT_TRUE(chestMarked());
    EXPECT_FALSE(arsenalMarked());
    // Long enough for the chest's mark to run out, after which the arsenal's returns by itself.
    StepFor(5s);
    EXPECT_FALSE(chestMarked());
    EXPECT_TRUE(arsenalMarked());

    // Every type has its helper, and each call makes a new one.
    for (int type = 0; type <= static_cast<int>(Type::ArsenalStorePistol); ++type)
        EXPECT_TRUE(System<HelperSystem>().NewFromEnum(static_cast<Type>(type))) << type;
    // Both helpers exist until the comparison is done, so different pointers really mean two
    // objects.
    EXPECT_NE(System<HelperSystem>().NewFromEnum(Type::Arsenal), System<HelperSystem>().NewFromEnum(Type::Arsenal));
}

TEST_F(Helpers, WithNothingEquippedTheModifyHelperOpensTheArsenal) {
    // With no weapon to choose from, the search for the weakest one finds nothing. The helper
    // still reports that it can act, as Run() checks, and falls back to the arsenal.
    System<MetaModel>().ArsenalModel.EquippedWeapons.Clear();
    EXPECT_FALSE(UIHelperModifyEquippedMain::WeakestEquippedWeapon(Machine()));
    Run(Type::ModifyEquippedMain);
    WaitForWindow(UIWindowId::ArsenalWindow);
    EXPECT_EQ(TopWindow(), UIWindowId::ArsenalWindow);
}

TEST_F(Helpers, TheBankGoesBackToTheTasksOnlyWhenTheyLedThere) {
    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    // No context is given here, so it is the open tasks window that makes the back key return to
    // the tasks.
    Run(Type::BankGold);
    WaitForWindow(UIWindowId::BankWindow);
    finger.Back();
    WaitForWindow(UIWindowId::TasksWindow);
    BackToLobby();

    // As from the lobby's tooltip or a step of its tutorial, with the tasks remembered from before.
    Run(Type::WatchAdvert, std::make_shared<UITasksWindowModel>(Machine(), false));
    // This time the context is a tasks model without an open window. It must not bring the tasks
    // back, so the back key leads to the lobby.
    WaitForWindow(UIWindowId::BankWindow);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
}

TEST_F(Helpers, ACommunityPageCountsItsVisitButOpensOnlyWhileItsWindowIsOpen) {
    std::vector<std::string> opened;
    Loop::Service<Device>().Browser = [&](const std::string& address) { opened.push_back(address); };
    // The pointer is kept because the window's model is passed to the helper as its context.
    const auto tasks = UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    // The delay keeps the answer away long enough for the window to be closed first.
    server.Disturb(MetaApiAdvanceTask, {.Delay = 200ms});
    Run(Type::OpenTwitter, tasks);
    BackToLobby();
    WaitFor("the visit to count", [&] { return server.RequestCount(MetaApiAdvanceTask) == 1; });
    // A full second is well beyond the 200 ms delay, so the answer has come and the page was still
    // not opened.
    StepFor(1s);
    EXPECT_TRUE(opened.empty());

    const auto again = UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    Run(Type::OpenTwitter, again);
    WaitFor("the page", [&] { return !opened.empty(); });
    // Both visits were counted, the one whose page never opened included.
    EXPECT_EQ(server.RequestCount(MetaApiAdvanceTask), 2);
}

TEST_F(Helpers, TheTutorialHelperClosesTheTopWindowAndStartsTheBattleTutorial) {
    UIStack::Instance().Open<UITasksWindow>(false);
    WaitForWindow(UIWindowId::TasksWindow);
    Run(Type::Tutorial);
    // Checked without a step in between, so the window has to be closed by the time the helper
    // returns.
    EXPECT_FALSE(IsOpen(UIWindowId::TasksWindow));
    // Starting the tutorial takes a change of game state, so the wait may last up to a minute.
    WaitForState(GameStateType::Tutorial, 60s);
}

TEST_F(Helpers, TheAdvertHelperActsOnlyWhileAnAdvertIsReady) {
    // Built directly, without the helper system and with no context, as an advert can be started
    // without a tasks window.
    UIHelperWatchAdvert helper(nullptr, Machine());
    EXPECT_TRUE(helper.CanExecute());
    helper.Execute();
    // No outcome is scripted in this fixture, so the test advert stays on screen, and its close
    // button shows that it started.
    WaitFor("the test advert", [] { return Testing::TryFindShown("test_close") != nullptr; });
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
