/*
 * Opens dialogs, toasts and small widgets in a running lobby, steps the game's loop and checks
 * what a player would see. Most tests work through the shared UIStack and UISystem, so windows,
 * toasts and the screen size set by one step are still there for the next one within a test.
 * Opening returns a model at once and the window appears later, which is why tests wait for a
 * window before they tap or read it. Markup that is put on screen directly stands in for windows
 * where only positions or widgets matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/widgets/input_detectors.h"
#include "client/core/ui_framework/widgets/progressbar.h"
#include "client/core/ui_framework/widgets/ui_panel_switcher.h"
#include "client/ui_shared/dialogs/ui_confirm_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/widgets/ui_category_switcher.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

// Starting in the lobby leaves MainWindow at the bottom, so the tests take it as the top window
// once everything opened above it has closed.
struct Windows : GameTest {
    Windows() { StartInLobby(); }

    // Builds the model without opening anything, so that a test can hand it to the stack or to a
    // queue. Only the first callback is set; the two null ones mean that leaving without an answer
    // calls nothing.
    static std::shared_ptr<UIInfoMessageWindowModel> Message(std::string body) {
        return std::make_shared<UIInfoMessageWindowModel>("item_error", body, [] {}, nullptr, nullptr, "item_yes");
    }

    // Wraps the markup in a canvas of its own and returns that canvas. The caller has to call
    // Remove() on it if later steps must not find its controls.
    static ui::Element& Show(const std::string& xml) {
        return ui::Template::Parse("<canvas order='50'>" + xml + "</canvas>", "test").Create();
    }
};

TEST_F(Windows, OneWindowHoldsALayerAndOnlyTheTopOneHearsTheBackKey) {
    const auto question = UIStack::Instance().Open<UIConfirmWindow>("Sure?");
    // Open gives back the model before the window is on screen, so its button cannot be found yet.
    EXPECT_FALSE(TryFindShown("okayButton"));
    WaitForWindow(UIWindowId::ConfirmWindow);

    // While AsyncState is set the window takes neither the back key nor a tap: Tap throws, and the
    // awaiter stays pending.
    question->AsyncState.Set(true);
    finger.Back();
    EXPECT_THROW(finger.Tap("okayButton"), std::runtime_error);
    EXPECT_FALSE(question->Awaiter().IsDone());

    // A second window on the same layer replaces the first even while that one is busy. The
    // question's awaiter then ends with false, so code waiting for the answer is not left hanging.
    UIStack::Instance().OpenWith<UIInfoMessageWindow>(Message("Replaced"));
    EXPECT_FALSE(question->Awaiter().Result());
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_FALSE(TryFindShown("okayButton"));
    // Going back from the replacement leads to the main window; the question that it pushed out
    // does not return.
    finger.Back();
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);

    // BackTo reopens a window the stack has had open, with the model it had then, hence the text
    // "Replaced". The bank was not opened here, so the call returns false and changes nothing on
    // top.
    EXPECT_FALSE(UIStack::Instance().BackTo(UIWindowId::BankWindow));
    EXPECT_TRUE(UIStack::Instance().BackTo(UIWindowId::InfoMessageWindow));
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_EQ(ShownText("bodyText"), "Replaced");
}

// A refusal that follows another toast is not cut short by the earlier one's time.
TEST_F(Windows, EachToastStaysItsWholeTime) {
    UISystem& ui = UISystem::Instance();
    ui.ShowNotification("Reward received", NoticeKind::Good);
    StepFor(2s);
    ui.ShowNotification("Not enough gold", NoticeKind::Error);
    // The second toast starts at 2 s and is looked at 2.4 s and 2.6 s into its own life, so it
    // must end between the two. A 2.5 s timer still running from the first would have hidden it
    // after only 0.5 s.
    StepFor(2400ms);
    EXPECT_EQ(ShownText("messageText"), "Not enough gold");
    EXPECT_TRUE(TryFindShown("errorImage"));
    EXPECT_FALSE(TryFindShown("okayImage"));
    StepFor(200ms);
    EXPECT_FALSE(TryFindShown("messageText"));
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x = 10
// and one beginning at x = 10 give false. A toast resting exactly on a button's edge therefore
// passes.
bool Overlap(ui::Rect a, ui::Rect b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// The toast keeps to the foot of the screen unless a control is there; then it rises just clear of it, on every
// screen, and never over a control higher up.
TEST_F(Windows, ToastLiesWhereNoControlIs) {
    struct Case {
        int Width, Height;
        const char* Controls;
        bool AtFoot;
    };
    // A button in the corner leaves the toast at the foot, while one in the middle lifts it. The
    // 1024x768 case adds a second button higher up, so that a toast that climbs past the first
    // must not land on the second.
    const Case cases[] = {
        {1280, 720, "", true},
        // A dialog's backdrop, which closes it from anywhere, is no control to keep clear of.
        {1280, 720, "<button id='fadeButton' anchor='fill'/><panel width='600' height='300' touch='true'/>", true},
        {1280, 720, "<button id='footButton' anchor='bottom-left' x='24' y='24' width='200' height='80'/>", true},
        {1280, 720, "<button id='footButton' anchor='bottom' y='16' width='300' height='96'/>", false},
        {1024, 768,
         "<button id='footButton' anchor='bottom-right' x='40' y='24' width='700' height='80'/>"
         "<button id='upperButton' anchor='bottom' y='200' width='1100' height='80'/>",
         false},
        {2340, 1080, "<button id='footButton' anchor='bottom' y='24' width='900' height='120'/>", false},
    };
    UISystem& ui = UISystem::Instance();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Width << "x" << each.Height << " " << each.Controls);
        Screen::SetSize(each.Width, each.Height);
        ui::Element& window = Show(each.Controls);
        // The controls get a step of their own before the toast is asked for, so the loop tests
        // placement among controls already there. The end of the test covers the other order.
        Step();
        ui.ShowNotification("Reward received", NoticeKind::Good);
        StepFor(500ms);
        ui::Element& toast = *TryFindShown("messageGroup");
        const ui::Rect placed = toast.ScreenRect();
        for (const char* id : {"footButton", "upperButton"}) {
            if (ui::Element* control = window.TryFind(id)) EXPECT_FALSE(Overlap(placed, control->ScreenRect())) << id;
        }
        // Pixels are divided by the scale so that one threshold serves every screen size: at 1.5
        // pixels per unit, a lower edge at 45 pixels is 30 units and still counts as the foot. Y
        // grows upwards, so Min.y is the lower edge.
        const float foot = placed.Min.y / toast.ScreenPixelsPerUnit();
        EXPECT_EQ(foot < 40, each.AtFoot) << foot;
        EXPECT_LT(placed.Max.y, static_cast<float>(each.Height));
        // Both the toast and the controls must go before the next case, or they would take part in
        // its placement.
        ui.UINotification.Hide();
        window.Remove();
        Step();
    }

    // Of the places clear of the controls, the lowest that cuts across no panel: here not the dialog's lower edge nor
    // the panel over its button, but the gap between them.
    {
        Screen::SetSize(1280, 720);
        ui::Element& dialog = Show(
            "<panel style='dialog' anchor='bottom' y='40' width='900' height='560'>"
            "<button id='footButton' anchor='bottom' y='24' width='300' height='64'/>"
            "<panel id='levelPanel' anchor='bottom' y='160' width='800' height='120' fill='white/10'/></panel>");
        Step();
        ui.ShowNotification("Reward received", NoticeKind::Good);
        StepFor(500ms);
        const ui::Rect placed = FindShown("messageGroup").ScreenRect();
        // Inside the dialog the button ends at 24 + 64 = 88 units and the panel begins at 160,
        // which leaves a gap of 72. The toast may reach over the panel's edge by up to 4 units,
        // but not below the button's top.
        const float slack = 4 * FindShown("messageGroup").ScreenPixelsPerUnit();
        EXPECT_GE(placed.Min.y, dialog.Find("footButton").ScreenRect().Max.y);
        EXPECT_LE(placed.Max.y, dialog.Find("levelPanel").ScreenRect().Min.y + slack);
        ui.UINotification.Hide();
        dialog.Remove();
        Step();
    }

    // A window that opens under a toast already shown moves it on.
    Screen::SetSize(1280, 720);
    ui.ShowNotification("Reward received", NoticeKind::Good);
    StepFor(100ms);
    // The foot was free when the toast was placed, so it has to notice the new button and move
    // while it is showing.
    ui::Element& late = Show("<button id='footButton' anchor='bottom' y='16' width='600' height='96'/>");
    StepFor(500ms);
    EXPECT_FALSE(Overlap(FindShown("messageGroup").ScreenRect(), late.Find("footButton").ScreenRect()));
}

// The handler opens the same kind of window while the first is still closing. If the closing went
// on to clear the window after calling its subscribers, it would take the second message away with
// it. The second model has no subscriber, so its tap ends the chain.
TEST_F(Windows, WaiterMayReopenTheWindowFromInsideItsClosing) {
    const auto first = Message("First");
    const Subscription again =
        first->Closed.Subscribe([] { UIStack::Instance().OpenWith<UIInfoMessageWindow>(Message("Second")); });
    UIStack::Instance().OpenWith<UIInfoMessageWindow>(first);
    for (const char* body : {"First", "Second"}) {
        WaitForWindow(UIWindowId::InfoMessageWindow);
        EXPECT_EQ(ShownText("bodyText"), body);
        finger.Tap("positiveButton");
    }
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
}

TEST_F(Windows, QueuePassesOverAWindowThatFailsAndCanBeStopped) {
    UIQueue queue;
    queue.AddWindow(UIWindowId::InfoMessageWindow, Message("First"));
    // The confirm window is given a model of another type and cannot open. The queue must go on to
    // "Second" instead of stopping there.
    queue.AddWindow(UIWindowId::ConfirmWindow, Message("The wrong model"));
    queue.AddWindow(UIWindowId::InfoMessageWindow, Message("Second"));
    queue.AddWindow(UIWindowId::ConfirmWindow, std::make_shared<UIConfirmWindowModel>("Never shown"));
    const Task<> running = queue.Execute();
    finger.Back();
    WaitForWindow(UIWindowId::InfoMessageWindow);
    EXPECT_EQ(ShownText("bodyText"), "Second");
    // IsInQueue tells of windows still waiting: "Second" is on screen and no longer counts, while
    // the last confirm model does. WasInQueue also remembers those already taken out.
    EXPECT_TRUE(queue.IsInQueue<UIConfirmWindowModel>());
    EXPECT_FALSE(queue.IsInQueue<UIInfoMessageWindowModel>());
    EXPECT_TRUE(queue.WasInQueue<UIInfoMessageWindowModel>());

    // Stop drops what is waiting but leaves the window on screen. The running task ends once that
    // window is closed, and "Never shown" does not appear.
    queue.Stop();
    finger.Back();
    Step(3);
    EXPECT_TRUE(running.IsDone());
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
}

struct Tab final : UITextualCategoryDrawer<int> {};
struct Tabs final : UICategorySwitcher<int> {
    UICategoryDrawer<int>& CreateCategoryDrawer(ui::Element& row) override {
        return ui::Template("widgets/tab").Create<Tab>(row);
    }
};

// The panel's key is the id of its element, so OpenPanel("one") finds the page attached to the
// element with that id.
struct Page final : UIPanelDrawer<std::string, int> {
    std::string GetPanelType() const override { return Root().Id(); }
};
struct Pages final : UIPanelSwitcher<std::string, int> {
    std::vector<Panel*> GetPanels() override { return pages; }
    // Attached while the switcher is being built, so elements "one" and "two" must already exist
    // under its root.
    std::vector<Panel*> pages{&Attach<Page>("one"), &Attach<Page>("two")};
};

TEST_F(Windows, TabsSkipHiddenCategoriesAndRefuseBlockedOnesAndOnePanelIsOpen) {
    ui::Element& root = Show("<row id='tabs'/><panel id='one'/><panel id='two'/>");
    auto& tabs = ui::Attach<Tabs>(root.Find("tabs"));
    // The first predicate hides 4, which leaves three rows; the second blocks 2. Row 1 is category
    // 2 and its tap is refused, row 2 is category 3 and is taken, and SelectCategory(2) from code
    // is refused too, so 3 stays current.
    tabs.Init({1, 2, 3, 4}, [](int tab) { return tab != 4; }, [](int tab) { return tab != 2; });
    ASSERT_EQ(tabs.Root().Children().size(), 3U);
    finger.Tap(*tabs.Root().Children()[1]);
    finger.Tap(*tabs.Root().Children()[2]);
    tabs.SelectCategory(2);
    EXPECT_EQ(tabs.CurrentCategory.Get(), 3);

    int model = 0;
    auto& pages = ui::Attach<Pages>(root);
    pages.Init(model);
    pages.OpenPanel("one");
    pages.OpenPanel("two");
    EXPECT_FALSE(root.Find("one").IsActive());
    EXPECT_TRUE(root.Find("two").IsActive());
}

TEST_F(Windows, BarRetargetsPoolReusesAndGesturesAreTold) {
    ui::Element& root = Show("<bar id='bar'/><panel id='pad'/>");
    Progressbar bar;
    bar.Init(root.Find<ui::Image>("bar"), 0);
    const Task<> filling = bar.StartAnimationEveryUpdate(2, 0.5F);
    // A second call while the bar is moving redirects the same animation and returns a finished
    // task. The first task is the one to wait for, and it ends at the new goal.
    EXPECT_TRUE(bar.StartAnimationEveryUpdate(1, 1).IsDone());
    Await(filling, 1100ms);
    EXPECT_EQ(bar.Progress(), 1);

    UIPool<Tab> pool([](ui::Element& parent) -> Tab& { return ui::Template("widgets/tab").Create<Tab>(parent); },
                     ui::Template("overlays/pool_anchor").Create());
    Tab& item = pool.RentAndAnchor(root);
    // A returned item is hidden but kept, and the next rent hands out the same object. A reference
    // held after Return may thus point at an item somebody else is using.
    pool.Return(item);
    EXPECT_FALSE(item.Root().IsShown());
    EXPECT_EQ(&pool.RentAndAnchor(root), &item);
    pool.Return(item);

    int doubleTaps = 0;
    const Subscription counting =
        ui::Attach<UIDoubleClickButton>(root.Find("pad")).DoubleTap.Subscribe([&] { ++doubleTaps; });
    // The taps fall at about 0, 300 and 400 ms. The first pair is too far apart to count and the
    // second pair is close enough, which makes one double tap.
    for (const auto pause : {300ms, 100ms, 0ms}) {
        finger.Tap("pad");
        StepFor(pause);
    }
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_EQ(SimplePointerRegistrator::GetDirection({}, {40, 10}), SwipeDirection::Right);
    // No movement at all still yields a direction, Down, so callers must judge for themselves
    // whether the finger moved far enough.
    EXPECT_EQ(SimplePointerRegistrator::GetDirection({}, {}), SwipeDirection::Down);
}

TEST_F(Windows, TimesPricesAndNamesAreWrittenTheGamesWay) {
    using namespace SimpleUIUtils;
    // 90 061 s is 1 day, 1 hour, 1 minute and 1 second, of which the reduced form keeps the two
    // largest units. FormatTime drops whole hours: 3 725 s is 1:02:05 and gives "02:05". Trunc
    // counts letters, not bytes, and its limit includes the dots: a limit of 8 keeps five letters
    // and "...", while a limit of 2 has no room for dots and just cuts.
    const std::vector<std::pair<std::string, std::string>> cases{
        {FormatTimeReduced(90'061), "1d 1h"},
        {FormatTimeReduced(3'599), "59m 59s"},
        {FormatTimeReduced(0), "0m 0s"},
        {FormatTimeFull(86'399), "23h 59m 59s"},
        {UISystem::FormatTime(3'725), "02:05"},
        {SeparateThousands(-1'000'000), "-1 000 000"},
        {GetPriceFormat({{MoneyType::Silver, -2500}, {MoneyType::Gold, -5}}), "2 500<sprite name=silver>"},
        // Some grades of weapons cost nothing.
        {GetPriceFormat({}), "Free"},
        {GetParameterFormat(1, 1.05F, ParameterDisplayType::CurrentValue), "1"},
        {Trunc("Снайпер123", 8), "Снайп..."},
        {Trunc("Снайпер123", 10), "Снайпер123"},
        {Trunc("Sniper", 2), "Sn"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    // The difference is the second value less the first, 3 - 5 = -2. Only the end of the text is
    // compared, so the colour may change freely.
    EXPECT_THAT(GetParameterGradientFormat(5, 3), testing::EndsWith("> (-2)</color>"));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
