// Every window of the lobby, opened and closed fifty times as a player would, gives back what it took: nodes,
// subscriptions, tasks and memory. The windows are those whose opening the bench times, and the few that the bench
// leaves out; each family of them is one test, so that they run side by side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "client/ui_store/customization/ui_customization_window.h"
#include "tests/support/engine/live_objects.h"
#include "tests/support/game_test.h"
#include "tests/tools/bench/window_openings.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::TryFindShown;

// Every feature of the lobby is open at this level.
constexpr int EveryFeatureLevel = 10;
// The limit belongs to one Round, not to a family: the test passes the same 524,288 for each of
// them, so a window cannot use up what another left over.
constexpr std::size_t MostMemoryKept = 512 * 1024;

// Visit is called over and over, so it has to end where it began, with the lobby's main window
// shown. Name is what tells the rounds of one family apart in a failure.
struct Round {
    std::string Name;
    std::function<void()> Visit;
};

// Declared ahead because the two types need each other: a Family's callbacks take the fixture, and
// the fixture takes a Family as its parameter.
class WindowRounds;

// The parameter of one test. Windows picks from the bench's list by id, and an id that the list
// lacks adds no round. Windows may be empty, as for Kit, but then More has to supply the rounds,
// or the test fails for having none.
struct Family {
    std::string Name;
    // The bench's openings of these windows.
    std::set<UIWindowId> Windows;
    // Visits that do more than open and close.
    std::function<std::vector<Round>(WindowRounds&)> More = {};
    // Runs once, before the first round, so what it puts into the models is there from the start
    // and is not counted as left behind by a window. It comes last, so a family that needs it but
    // has no More passes {} in between, as Friends does.
    std::function<void(WindowRounds&)> Prepare = {};
};

class WindowRounds : public GameTest, public testing::WithParamInterface<Family> {
public:
    // The constructor is done before the test body calls Rounds, so Prepare, More and the bench's
    // list all meet a client that is in the lobby at level 10.
    WindowRounds() {
        StartInLobby();
        ReachLevel(EveryFeatureLevel);
    }

    // Holds as soon as no spinner is shown, which is also true before one has appeared. For that
    // reason Visit waits for the window itself first.
    void WaitUntilIdle() {
        WaitFor("the window to be free", [] { return !TryFindShown("spinner"); });
    }

    // Back to the lobby's main window from anywhere.
    void Leave(UIWindowId window) {
        // The stack is unwound first and the window is then closed by its id as well, so a round
        // does not rely on BackTo alone to close it. The wait and the three steps keep the next
        // opening from starting in the middle of this closing.
        UIStack::Instance().BackTo(UIWindowId::MainWindow);
        UISystem::Instance().CloseWindow(window);
        WaitForWindow(UIWindowId::MainWindow);
        Step(3);
    }

    // Builds a round without running it. The opening is captured by copy because the closure runs
    // later, in the test body, when the loop over the bench's list is over. The fixture is
    // captured by pointer, which holds because it outlives the test body.
    Round Visit(const WindowOpening& opening) {
        return {opening.Name, [this, opening] {
                    opening.Open();
                    WaitForWindow(opening.Window);
                    WaitUntilIdle();
                    Leave(opening.Window);
                }};
    }

    // Gathers the rounds in the order they are run: Prepare first, then the bench's openings in
    // the bench's own order, whatever the order of the ids in the family, then the visits of More.
    std::vector<Round> Rounds() {
        const Family& family = GetParam();
        // Both callbacks are empty by default, and calling an empty std::function throws, so each
        // is tested before its call.
        if (family.Prepare) family.Prepare(*this);
        std::vector<Round> rounds;
        for (const WindowOpening& opening : WindowOpenings(Machine())) {
            if (family.Windows.contains(opening.Window)) rounds.push_back(Visit(opening));
        }
        if (family.More) std::ranges::move(family.More(*this), std::back_inserter(rounds));
        return rounds;
    }
};

TEST_P(WindowRounds, OpeningAndClosingEachFiftyTimesLeavesNothingBehind) {
    const std::vector<Round> rounds = Rounds();
    // Without this, a family whose ids match no opening would run the loop zero times and pass.
    ASSERT_FALSE(rounds.empty());
    for (const Round& round : rounds) {
        // Each round is measured on its own, so a failure points at one window. Settle lets a
        // second pass and then waits for pictures, so that work still under way is not taken for
        // something kept.
        ExpectRoundsLeaveNothingBehind(round.Visit, {.What = round.Name,
                                                     .Settle =
                                                         [this] {
                                                             StepFor(1s);
                                                             WaitForPictures();
                                                         },
                                                     .MostMemoryKept = MostMemoryKept});
    }
}

// Friends, one of them in the player's group, and a request in the mail.
void MakeFriends(WindowRounds& test) {
    MetaModel& model = test.System<MetaModel>();
    auto ann = std::make_shared<FriendModel>(941);
    ann->Nickname.Set("Ann");
    ann->Online.Set(true);
    model.Friends.Friends.Add(ann);
    model.Friends.IncomingFriendsRequests.Add({942, 1'767'000'000'000, "Bob"});
    GroupModel& group = test.System<GroupsSystem>().Group;
    // The player leads the group. Index 941 ties the second member to the friend Ann made above,
    // while Bob, 942, stays a mere request and is in neither list.
    group.LeaderIndex.Set(model.Index);
    group.IsInited.Set(true);
    group.Users.ReplaceAll(
        {{static_cast<float>(model.Index), "me", 1, 0, true, false}, {941, "Ann", 1, 0, true, false}});
}

// Closed before its list came, and left while its report was on its way.
std::vector<Round> HastyVisits(WindowRounds& test) {
    return {{"TasksWindow_ClosedAtOnce",
             [&test] {
                 // There is deliberately no WaitForWindow here: one step after the opening Back is
                 // pressed, while the window is still being filled.
                 UIStack::Instance().Open<UITasksWindow>(false);
                 test.Step(1);
                 test.finger.Back();
                 test.WaitForWindow(UIWindowId::MainWindow);
                 // Time for whatever the closed window had asked for to arrive with the window
                 // gone, within the same round.
                 test.StepFor(100ms);
             }},
            {"RateUsWindow_Reported", [&test] {
                 UIStack::Instance().Open<UIRateUsWindow>();
                 test.WaitForWindow(UIWindowId::RateUsWindow);
                 test.finger.Tap("reportButton");
                 // Two steps let the tap take effect; the outcome of the report is not waited for,
                 // so Back is pressed with it still pending.
                 test.Step(2);
                 test.finger.Back();
                 test.WaitForWindow(UIWindowId::MainWindow);
             }}};
}

// Through its tabs, as a player looks.
std::vector<Round> TabVisits(WindowRounds& test) {
    return {{"CustomizationWindow_Tabs", [&test] {
                 UIStack::Instance().Open<UICustomizationWindow>(UICustomizationTab::Outfit,
                                                                 UISystem::Instance().LobbyDollReceiver());
                 test.WaitForWindow(UIWindowId::CustomizationWindow);
                 // The window opens on Outfit, so Skins comes first: in this order both taps
                 // change the tab, and the round ends on the tab it began with.
                 for (const auto tab : {UICustomizationTab::Skins, UICustomizationTab::Outfit}) {
                     // A tab's enum value is used as its place among the switcher's children, so
                     // the two orders have to agree. With at(), a value beyond the last child
                     // throws instead of reading past the end.
                     test.finger.Tap(
                         *Testing::FindShown("categorySwitcher").Children().at(static_cast<std::size_t>(tab)));
                 }
                 test.WaitUntilIdle();
                 test.Leave(UIWindowId::CustomizationWindow);
             }}};
}

// The small windows of every part of the game, which the bench does not time.
std::vector<Round> KitVisits(WindowRounds& test) {
    // Wraps an opening into a round that is closed with Back, as a player does it, where Leave
    // asks the stack and the system directly. A window passed here therefore has to answer Back by
    // returning to the main window.
    const auto visit = [&test](std::string name, UIWindowId window, std::function<void()> open) {
        return Round{std::move(name), [&test, window, open = std::move(open)] {
                         open();
                         test.WaitForWindow(window);
                         test.finger.Back();
                         test.WaitForWindow(UIWindowId::MainWindow);
                         test.Step(3);
                     }};
    };
    return {visit("SettingsWindow", UIWindowId::SettingsWindow,
                  [] { UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Misc); }),
            visit("InfoMessageWindow", UIWindowId::InfoMessageWindow,
                  [] {
                      UIStack::Instance().Open<UIInfoMessageWindow>(
                          "item_error", "Once more", [] {}, nullptr, [] {}, "item_yes");
                  }),
            visit("NicknameWindow", UIWindowId::NicknameWindow, [] { UIStack::Instance().Open<UINicknameWindow>(); }),
            // Its tiles are made at each opening.
            visit("RewardWindow", UIWindowId::RewardWindow, [&test] {
                UIStack::Instance().Open<UIRewardWindow>(UserReward{.money = {{MoneyType::Silver, 100}}},
                                                         test.System<MetaModel>());
            })};
}

// The last argument names each test after its family, as in
// Lobby/WindowRounds.OpeningAndClosingEachFiftyTimesLeavesNothingBehind/Bank. GoogleTest needs
// these names to be unique and made of letters, digits and underscores, so a new family's Name has
// to keep to that.
INSTANTIATE_TEST_SUITE_P(
    Lobby, WindowRounds,
    testing::Values(
        Family{"Bank",
               {UIWindowId::BankWindow, UIWindowId::ConfirmPurchaseWindow, UIWindowId::CurrencyWindow,
                UIWindowId::OfferWindow, UIWindowId::OfferPopupWindow, UIWindowId::CustomOfferRotatorWindow}},
        Family{"Arsenal",
               {UIWindowId::ArsenalWindow, UIWindowId::ArsenalStoreWindow, UIWindowId::ArsenalModifyWindow,
                UIWindowId::UpgradeWeaponWindow}},
        Family{"Customization", {UIWindowId::CustomizationWindow, UIWindowId::CustomizationEditWindow}, TabVisits},
        Family{"Season",
               {UIWindowId::BattleSeasonWindow, UIWindowId::BattleSeasonBuyWindow,
                UIWindowId::BattleSeasonIncentiveWindow, UIWindowId::BattleSeasonStoreWindow}},
        Family{"Profile",
               {UIWindowId::ProfileWindow, UIWindowId::LeagueWindow, UIWindowId::LeagueProgressWindow,
                UIWindowId::RatingWindow, UIWindowId::RatingRewardWindow}},
        Family{"Friends",
               {UIWindowId::FriendsWindow, UIWindowId::InviteFriendWindow, UIWindowId::GroupsWindow,
                UIWindowId::GroupsManagementWindow, UIWindowId::MailWindow},
               {},
               MakeFriends},
        Family{"Progress",
               {UIWindowId::TasksWindow, UIWindowId::ContractWindow, UIWindowId::IndividualMarathonWindow,
                UIWindowId::MarathonWindow, UIWindowId::RateUsWindow},
               HastyVisits},
        Family{"Kit", {}, KitVisits}),
    [](const testing::TestParamInfo<Family>& family) { return family.param.Name; });

}  // namespace

}  // namespace Tavrin::Ostra::Client
