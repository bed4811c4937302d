/*
 * Drives the interface as a player would and checks what comes of it: tests show a small XML
 * layout, act on it with simulated fingers, keys or direct calls, and read the result. The result
 * is read as places and texts of shown elements, as a log of pointer events in the order they
 * came, or as the pixels and triangles that are drawn. Places can be read straight after a change,
 * while keys and pictures get a step of the loop first. The rectangle packer, the glyph atlas and
 * the painter are also driven directly, without going through the screen.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>

#include "engine/app/window.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/draw/skyline.h"
#include "engine/ui/interface.h"
#include "engine/ui/touch/desk_controls.h"
#include "engine/ui/touch/touch_router.h"
#include "engine/ui/type/font_set.h"
#include "engine/ui/type/rich_text.h"
#include "engine/ui/widgets.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/support/engine/finger.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/engine/temporary_folder.h"

namespace engine::ui {
namespace {

using namespace Tavrin::Ostra::Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Fixture that ties layouts, fingers and an event log together. Elements passed to Record write
// into the one `events` list, so a test can check the order between elements as well as what each
// of them got.
class UiTest : public LoopTest {
protected:
    // The name handed to the parser is the one that MistakesNameTheFile expects to find in the
    // error messages.
    static Element& Show(std::string_view xml) { return Template::Parse(xml, "test.xml").Create(); }

    // Left, top, width and height, as a layout counts them.
    static Vec4 Place(std::string_view id) {
        // Screen rectangles count y upwards from the bottom, layouts count it downwards from the
        // top, so the top is the screen's height less the upper edge. On a screen 1080 high, an
        // area whose Max.y is 165 has its top at 915.
        const Rect area = FindShown(id).ScreenRect();
        return {area.Min.x, Screen::Size().y - area.Max.y, area.Size()};
    }

    // Logs "<id> pressed", "<id> released" and "<id> tapped". The handlers hold the element by
    // reference and ask for its id only when the event comes, so the element must still exist
    // whenever one of them runs.
    void Record(Element& element) {
        // A maker of handlers: each call returns a new one for that word. Only the pointer `what`
        // is kept, which is enough because the words passed in are string literals and live as
        // long as the program.
        const auto note = [this, &element](const char* what) {
            return [this, &element, what] { events.push_back(element.Id() + " " + what); };
        };
        subscriptions += element.Pointer().Pressed.Subscribe(note("pressed"));
        subscriptions += element.Pointer().Released.Subscribe(note("released"));
        subscriptions += element.Pointer().Tapped.Subscribe(note("tapped"));
    }

    // The fingers are given the fixture's Step, so that a gesture can run the loop between its
    // parts; tests therefore check events straight after a Press, Tap or Lift without a step of
    // their own.
    Finger finger{[this] { Step(); }};
    // A second finger with its own number, for touches that overlap the first one's.
    Finger thumb{[this] { Step(); }, 1};
    std::vector<std::string> events;
    // Declared after `events` and therefore destroyed before it: the handlers held here write into
    // that list.
    DisposableGroup subscriptions;
};

// The column's content starts at 10 + 10 = 20 across and 20 + 10 = 30 down, and is 400 - 2 * 10 =
// 380 wide. The numbers below all follow from that.
TEST_F(UiTest, RowsColumnsAndGridsShareTheirRoomAndCloseGaps) {
    Element& root = Show(R"(<canvas><column anchor="top-left" x="10" y="20" width="400" padding="10" gap="5">
        <row gap="10"><panel id="a" size="60"/><panel id="b" width="fill" height="20"/>
                      <panel id="c" width="fill*2" height="fill"/></row>
        <grid columns="2" gap="20"><panel height="30"/><panel height="30"/><panel id="cell" height="30"/></grid>
      </column></canvas>)");
    // The row has 380 - 60 - 2 * 10 = 300 left for its fills, shared 1 to 2: `b` gets 100 and `c`
    // 200. `b` starts at 20 + 60 + 10 = 90, and being 20 high in a row of 60 it is centred, 20
    // below the row's top at 30.
    EXPECT_EQ(Place("b"), Vec4(90, 50, 100, 20));
    EXPECT_EQ(Place("c"), Vec4(200, 30, 200, 60));
    // The grid starts at 30 + 60 + 5 = 95. Its cells are (380 - 20) / 2 = 180 wide, and the third
    // one opens the second row, at 95 + 30 + 20 = 145.
    EXPECT_EQ(Place("cell"), Vec4(20, 145, 180, 30));

    // A switched-off element gives up its gap along with its room: `c`, now first among its
    // siblings, starts right at the content's edge.
    root.Find("a").SetActive(false);
    root.Find("c").SetSiblingIndex(0);
    EXPECT_EQ(Place("c").x, 20);
    root.Find("c").Remove();
    // Alone in the row, `b` takes the whole 380. The row is now only as high as `b`, so nothing is
    // left to centre it in and its top is the row's own, 30.
    EXPECT_EQ(Place("b"), Vec4(20, 30, 380, 20));
}

// Sizes and margins grow and shrink together with the screen. At 2340 by 1080 the expected values
// come out with a scale of 1.5: 2340 - 150 - 30 = 2160 and 1080 - 150 - 15 = 915. At 1024 by 768
// the scale is 0.8: 1024 - 80 - 16 = 928 and 768 - 80 - 8 = 680.
TEST_F(UiTest, AnchorsKeepToTheEdgesOfEveryScreen) {
    Show(R"(<canvas><panel id="corner" anchor="bottom-right" x="20" y="10" size="100"/></canvas>)");
    Screen::SetSize(2340, 1080);
    EXPECT_EQ(Place("corner"), Vec4(2160, 915, 150, 150));
    Screen::SetSize(1024, 768);
    EXPECT_EQ(Place("corner"), Vec4(928, 680, 80, 80));
}

TEST_F(UiTest, TextWrapsThenShrinksThenIsCutShort) {
    Element& root =
        Show(R"(<canvas><column width="200"><text id="wrapped" wrap="true"/><text id="line"/></column></canvas>)");
    auto& wrapped = root.Find<Text>("wrapped");
    auto& line = root.Find<Text>("line");
    // The same sentence goes into both texts, so their heights can be compared: in a width of 200
    // the one that may wrap takes two lines, while the other stays on one and still loses no
    // letter.
    for (Text* text : {&wrapped, &line}) text->SetText("Съешь ещё этих булок");
    EXPECT_NEAR(wrapped.Size().y, 2 * line.Size().y, 1);
    EXPECT_FALSE(line.IsTruncated());
    // Eighty wide letters are too many for one line of 200 even when shrunk, which leaves cutting
    // short as the last resort.
    line.SetText(std::string(80, 'W'));
    EXPECT_TRUE(line.IsTruncated());
}

// The size of the text shows whether the tag was obeyed. Set literally or escaped, the nickname
// takes the same room; set as plain markup, its `big` is drawn at size 90, more than three times
// as high.
TEST_F(UiTest, WhatPlayersTypeIsNeverReadAsTags) {
    auto& text = Show(R"(<canvas><text id="text"/></canvas>)").Find<Text>("text");
    const std::string nickname = "<size=90>big";
    text.SetLiteral(nickname);
    const Vec2 literal = text.Size();
    text.SetText(EscapeTags(nickname));
    EXPECT_EQ(text.Size(), literal);
    text.SetText(nickname);
    EXPECT_GT(text.Size().y, 3 * literal.y);
}

TEST_F(UiTest, TagsNestAndBrokenOnesStayAsText) {
    const auto parse = [](std::string_view text) {
        // The base size is 20, so a tag that asks for 40 must come out as a scale of 2.
        return RichText::Parse(text, 20, Loop::Service<Interface>().GetTheme());
    };
    const RichText text = parse("<color=#ff0000>a<color=#00ff00><size=40><b>b</b></size></color>c</color>d");
    // One mark for each letter that shows, `a` to `d`; the tags themselves leave none.
    ASSERT_EQ(text.Marks.size(), 4U);
    EXPECT_TRUE(text.Marks[1].Bold && text.Marks[1].Scale == 2 && text.Marks[1].Tint == Color::Hex(0x00ff00));
    // Closing a tag brings back what held outside it, not the default: `c` is red again after the
    // green ended, and only `d`, outside every tag, has no tint.
    EXPECT_TRUE(!text.Marks[2].Bold && text.Marks[2].Scale == 1 && text.Marks[2].Tint == Color::Hex(0xff0000));
    EXPECT_FALSE(text.Marks[3].Tint);

    EXPECT_THAT(parse("<sprite name=skull>").Names, ElementsAre("icons/skull"));
    // A tag that is unknown or has an unusable value is kept letter by letter, so there are as
    // many marks as characters: "<i>" gives 3. Comparing with size(), which counts bytes, works
    // because these samples are plain ASCII.
    for (const std::string_view broken : {"a<b", "1 < 2 > 0", "<i>", "<size=0>", "<color=puce>"}) {
        EXPECT_EQ(parse(broken).Marks.size(), broken.size()) << broken;
    }
}

TEST_F(UiTest, OnlyTheLinkOfATextTakesATap) {
    auto& text = Show(R"(<canvas><text id="text"/></canvas>)").Find<Text>("text");
    text.SetText("MMMM<link=terms>MMMM</link>");
    subscriptions += text.LinkClicked.Subscribe([&](const std::string& link) { events.push_back(link); });
    // Both halves are four equal letters and only the right one is a link, so 0.3 of the width to
    // either side of the middle falls well inside one half. The left tap comes first and must
    // leave the log empty.
    for (const float side : {-0.3F, 0.3F}) {
        finger.PressAt(text.ScreenRect().Center() + Vec2(side * text.Size().x, 0));
        finger.Lift();
        EXPECT_EQ(events.size(), side > 0 ? 1U : 0U);
    }
    EXPECT_THAT(events, ElementsAre("terms"));
}

TEST_F(UiTest, EveryScriptOfTheGameHasItsLetters) {
    FontSet& fonts = Loop::Service<Interface>().Fonts();
    // Glyph 0 is the one a font shows for a character that it lacks. The unary plus turns the
    // character into a number, since a char32_t cannot be streamed as it is.
    for (const char32_t character : std::u32string_view(U"aёß∞…•中あ")) {
        for (const bool bold : {false, true}) EXPECT_NE(fonts.Find(character, bold).Index, 0) << +character;
    }
}

// Names in any script come from other players: what is remembered of their characters stays bounded.
TEST_F(UiTest, TheCharactersMetAreRememberedWithinABound) {
    FontSet& fonts = Loop::Service<Interface>().Fonts();
    const Glyph first = fonts.Find(U'中', false);
    // Asks for 100 characters more than may be remembered, which passes the bound whatever was met
    // before. The character looked up first, U+4E2D, lies within this range too.
    for (char32_t character = 0x4e00; character < 0x4e00 + FontSet::MostRemembered + 100; ++character) {
        fonts.Find(character, false);
    }
    EXPECT_LE(fonts.Remembered(false), FontSet::MostRemembered);
    // Whether it is still remembered or has to be found anew, the same character must give the
    // same glyph with the same advance; otherwise text would change its look or width with the
    // names that others bring.
    const Glyph again = fonts.Find(U'中', false);
    EXPECT_EQ(again.Index, first.Index);
    EXPECT_EQ(again.Advance, first.Advance);
}

TEST_F(UiTest, AMachineWithoutTheFontsNamesTheOneItLacks) {
    const TemporaryFolder folder;
    const std::filesystem::path configuration = folder.Path / "fonts.conf";
    // A configuration that lists no folders, so that fontconfig finds no font at all. The stream
    // is a temporary, closed at the end of this line, and so the file is complete before it is
    // read.
    std::ofstream(configuration) << "<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", configuration.c_str(), 1);
    // A set of its own, made after the variable is set, rather than the interface's, which may
    // already have found its fonts.
    FontSet fonts;
    EXPECT_THAT([&] { fonts.Find(U'a', true); },
                ThrowsMessage<std::runtime_error>("There is no font Play Bold on this machine: install fonts-play."));
    // The variable belongs to the whole process and would take the fonts from later tests. The
    // check above is an EXPECT, which lets the test go on to this line even when it fails.
    unsetenv("FONTCONFIG_FILE");
}

TEST_F(UiTest, KeysFollowTheLanguageUntilATextIsSet) {
    Element& root = Show(R"(<canvas><button id="yes" text="@yes"/><text id="no" text="@no"/></canvas>)");
    root.Find<Text>("no").SetText("7");
    // The translator arrives after the texts were made, so `yes` has to be translated anew. It
    // receives the key without its `@`, hence "yes!". The text that was given "7" no longer
    // follows a key and stays as it is.
    Loop::Service<Interface>().SetTranslator([](std::string_view key) { return std::string(key) + "!"; });
    EXPECT_EQ(ShownText("yes"), "yes!");
    EXPECT_EQ(ShownText("no"), "7");
}

TEST_F(UiTest, MistakesNameTheFile) {
    // Its member looks the button up while the view is being constructed, so a layout that does
    // not fit fails at Attach and not at the first use.
    struct Needy : View {
        Button& okay = Find<Button>("okay");
    };
    const auto fails = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    EXPECT_THAT([] { Attach<Needy>(Show("<canvas/>")); }, fails("test.xml: there is no element 'okay'"));
    // Here the id exists but belongs to a text and not to a button, which is reported differently
    // from an id that is missing.
    EXPECT_THAT([] { Attach<Needy>(Show(R"(<canvas><text id="okay"/></canvas>)")); }, fails("another kind"));
    EXPECT_THAT([] { Show(R"(<canvas><row wdith="3"/></canvas>)"); }, fails("test.xml: <row wdith"));
    EXPECT_THAT([] { Show(R"(<canvas fill="puce"/>)"); }, fails("no colour 'puce'"));
    // The row is never closed, and the message carries the number of the line on which it stands,
    // the second.
    EXPECT_THAT([] { Show("<canvas>\n<row></canvas>"); }, fails("test.xml:2"));
}

TEST_F(UiTest, FingersWorkAtOnceAndAReleaseFindsAHiddenElement) {
    Element& root = Show(R"(<canvas><row><panel id="a" size="100"/><panel id="b" size="100"/></row></canvas>)");
    Record(root.Find("a"));
    Record(root.Find("b"));
    finger.Press("a");
    // The first finger stays down while the second taps, so `b` goes through its whole touch
    // between the two events of `a`.
    thumb.Tap("b");
    // Hidden while it is held, `a` must still hear of the release, or it would stay pressed for
    // good; but lifting the finger from something hidden is no tap.
    root.Find("a").SetActive(false);
    finger.Lift();
    EXPECT_THAT(events, ElementsAre("a pressed", "b pressed", "b released", "b tapped", "a released"));
}

TEST_F(UiTest, WindowsAndLockedGroupsSwallowTouchesAndHiddenOnesDoNot) {
    Element& below = Show(R"(<canvas><button id="go" size="100"/></canvas>)");
    Element& window = Show(R"(<window order="1"/>)");
    int clicks = 0;
    subscriptions += below.Find<Button>("go").Clicked.Subscribe([&] {
        ++clicks;
        // The layout is removed from within the click of its own button, so the touch must be able
        // to finish after what it touched is gone.
        below.Remove();
    });
    // With the window on top the finger cannot reach the button, and the tap throws instead of
    // missing silently.
    EXPECT_THROW(finger.Tap("go"), std::runtime_error);
    window.SetBlocksInput(false);
    // A locked group differs from a covered one: the tap lands without an error but produces no
    // click.
    below.SetInteractable(false);
    finger.Tap("go");
    EXPECT_EQ(clicks, 0);
    below.SetInteractable(true);
    finger.Tap("go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TryFindShown("go"), nullptr);
}

// Hit-testing passes over branches that hold no target, so a target that comes later, or one that is moved into such
// a branch, must still be found.
TEST_F(UiTest, TouchesFindTargetsThatComeIntoBranchesThatHadNone) {
    Element& root = Show(R"(<canvas><row><panel id="group" size="200"><panel id="late" size="100"/></panel>
        <panel id="other" size="200"/></row></canvas>)");
    const TouchRouter& touches = Loop::Service<Interface>().Touches();
    Element& late = root.Find("late");
    // Nobody listens to the panel yet, so it is no target. Subscribing to its pointer events in
    // Record is what makes it one, with no change to the layout.
    EXPECT_EQ(touches.ElementAt(late.ScreenRect().Center()), nullptr);
    Record(late);
    EXPECT_EQ(touches.ElementAt(late.ScreenRect().Center()), &late);

    Element& other = root.Find("other");
    EXPECT_EQ(touches.ElementAt(other.ScreenRect().Center()), nullptr);
    // Moves the node itself, behind the element's back. Its place, the branch in which touches
    // look for it and its Parent must all follow; its centre is asked for again because it now
    // lies in the other panel.
    late.GetNode().SetParent(other.GetNode());
    EXPECT_EQ(touches.ElementAt(late.ScreenRect().Center()), &late);
    EXPECT_EQ(late.Parent(), &other);
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
    Element& root = Show(R"(<canvas><scroll id="list" layout="row" width="300" height="100">
        <button id="item" width="300" height="100"/><panel width="600"/></scroll></canvas>)");
    auto& list = root.Find<ScrollView>("list");
    Record(root.Find("item"));
    finger.Drag("item", {-120, 0});
    // The press reaches the button before it is known to be a drag. Once the list scrolls, the
    // button gets its release but no tap.
    EXPECT_THAT(events, ElementsAre("item pressed", "item released"));
    // The finger moved left by 120 and yet the speed is positive: the position counts how far the
    // content has been scrolled, which grows as the content moves left.
    EXPECT_GT(list.Velocity(), 100);

    // Fast enough to carry the list past its end. The content is 300 + 600 = 900 wide in a view of
    // 300, so the range is 600, and the list must come to rest exactly there and not merely near
    // it.
    list.SetVelocity(4000);
    ASSERT_TRUE(StepUntil([&] { return list.Position() > list.Range(); }));
    ASSERT_TRUE(StepUntil([&] { return list.Velocity() == 0; }));
    EXPECT_EQ(list.Position(), 600);
}

TEST_F(UiTest, ToggleSliderFieldAndDropdownTakeInput) {
    Element& root = Show(R"(<window><column width="436"><toggle id="toggle"/><slider id="slider" max="10" step="1"/>
        <field id="field" max-length="3"/><dropdown id="dropdown"/></column></window>)");
    finger.Tap("toggle");
    EXPECT_TRUE(root.Find<Toggle>("toggle").IsOn.Get());
    finger.Drag("slider", {85, 0});
    // A movement of 85 on a track of at most 436 is worth about 2 of the 10 steps. Added to the 5
    // that lies at the middle of the track, it gives 7 once rounded to a whole step.
    EXPECT_EQ(root.Find<Slider>("slider").Value.Get(), 7);

    finger.Tap("field");
    // Of the five letters the field takes three, and the backspace removes the last of those. Each
    // letter is two bytes in UTF-8, so both the limit and the backspace must count characters and
    // not bytes.
    finger.Type("ёжики");
    finger.TapKey(Key::Backspace);
    EXPECT_EQ(root.Find<TextField>("field").Value.Get(), "ёж");

    auto& dropdown = root.Find<Dropdown>("dropdown");
    dropdown.SetOptions({"one", "two"});
    finger.Tap("dropdown");
    // The field was still being typed into; touching another control has to end that.
    EXPECT_FALSE(Loop::Service<Input>().TextEntryWanted);
    // The open list is an element of its own with the id `options`. Its second child is "two", and
    // choosing it closes the list as well.
    finger.Tap(*FindShown("options").ChildHost().Children()[1]);
    EXPECT_EQ(ShownText("dropdown"), "two");
    EXPECT_EQ(TryFindShown("options"), nullptr);
}

TEST_F(UiTest, AHeldKeyLetsGoUnderAWindowAndTakesHoldAgain) {
    Element& hud =
        Show(R"(<canvas><panel id="look" anchor="fill" touch="true"/><panel id="fire" size="100"/></canvas>)");
    Record(hud.Find("fire"));
    auto& desk = hud.GetNode().Add<DeskControls>();
    // The key stands for a finger resting on `fire`: it is pressed as the mouse button goes down.
    // Looking around captures the pointer, and Control is the key that frees it.
    desk.Hold(Key::MouseLeft, hud.Find("fire"));
    desk.Look(hud.Find("look"), 1, Key::Control);
    Input& input = Loop::Service<Input>();
    input.PressKey(Key::MouseLeft);
    Step();
    EXPECT_TRUE(input.PointerCaptured);

    // The window takes the controls away while the mouse button is still down: `fire` is released
    // and the pointer set free. The button is never let go in this test, so `fire` is pressed
    // again as soon as the window has gone.
    Element& window = Show(R"(<window order="1"/>)");
    Step();
    EXPECT_FALSE(input.PointerCaptured);
    window.Remove();
    Step();
    // The release forced by the window is not followed by "fire tapped": being interrupted is not
    // the same as being clicked.
    EXPECT_THAT(events, ElementsAre("fire pressed", "fire released", "fire pressed"));
}

TEST_F(UiTest, AHeldKeyFreesThePointerSoThatTheMouseCanPressAButton) {
    Element& hud =
        Show(R"(<canvas><panel id="look" anchor="fill" touch="true"/><button id="skip" size="100"/></canvas>)");
    int clicks = 0;
    const Subscription clicked = hud.Find<Button>("skip").Clicked.Subscribe([&] { ++clicks; });
    hud.GetNode().Add<DeskControls>().Look(hud.Find("look"), 1, Key::Control);
    Input& input = Loop::Service<Input>();
    Step();
    EXPECT_TRUE(input.PointerCaptured);

    // A captured pointer cannot press anything on screen. It is free only while Control is held
    // and is captured again in the step after the key comes up.
    input.PressKey(Key::Control);
    Step();
    EXPECT_FALSE(input.PointerCaptured);
    finger.Tap("skip");
    EXPECT_EQ(clicks, 1);
    input.ReleaseKey(Key::Control);
    Step();
    EXPECT_TRUE(input.PointerCaptured);
}

// As a table that shows while its key is held: it opens as the key goes down, and the window that opened closes as
// it comes up. A key that was let go before the window was there does not close it.
TEST_F(UiTest, TapsComeAsTheKeyGoesDownAndAsItComesUp) {
    Element& hud = Show(R"(<canvas><button id="open" size="100"/><button id="close" x="200" size="100"/></canvas>)");
    std::vector<std::string> taps;
    const Subscription opened = hud.Find<Button>("open").Clicked.Subscribe([&] { taps.emplace_back("open"); });
    const Subscription closed = hud.Find<Button>("close").Clicked.Subscribe([&] { taps.emplace_back("close"); });
    auto& desk = hud.GetNode().Add<DeskControls>();
    desk.TapOnPress(Key::Tab, hud.Find("open"));
    Input& input = Loop::Service<Input>();
    input.PressKey(Key::Tab);
    Step();
    EXPECT_THAT(taps, ElementsAre("open"));

    // Bound while the key is already down, so the release that follows belongs to it. The step in
    // between lets the controls see the key held before it comes up.
    desk.TapOnRelease(Key::Tab, hud.Find("close"));
    Step();
    input.ReleaseKey(Key::Tab);
    Step();
    EXPECT_THAT(taps, ElementsAre("open", "close"));

    // These controls come after the key was let go. They must not take its being up for a release,
    // so the step adds no tap.
    auto& late = hud.GetNode().Add<DeskControls>();
    late.TapOnRelease(Key::Tab, hud.Find("close"));
    Step();
    EXPECT_THAT(taps, ElementsAre("open", "close"));
    finger.TapKey(Key::Tab);
    // A full press and release now reaches both sets of controls: "open" as the key goes down,
    // then "close" twice, once from `desk` and once from `late`.
    EXPECT_THAT(taps, ElementsAre("open", "close", "open", "close", "close"));
}

// A dialog with many kinds of widget, several scripts and a scrolled row must still be drawn in
// few batches. The four cards need 4 * 220 + 3 * 8 = 904 units in a dialog 860 wide, so the last
// one is cut by the scroll view and clipping is covered too.
TEST_F(UiTest, DrawsADialogInAFewCalls) {
    Window window({.Offscreen = true});
    Element& root = Show(R"(<window style="screen"><column style="dialog" width="860" gap="16">
        <text style="title" text="Supply drop"/>
        <text id="body" style="body"/>
        <scroll layout="row" gap="8" height="110">
          <column style="card-selected" width="220"><icon name="rifle" size="48"/><text style="caption" text="Ranger"/></column>
          <column style="card" width="220"><ring amount="0.7" size="48"/><text style="caption" text="7/∞ 中文"/></column>
          <column style="card" width="220" justify="center"><panel style="track"><bar amount="0.4"/></panel>
            <text style="badge" anchor="top-right" text="3"/></column>
          <column style="card" width="220"><icon name="chest" size="48"/><text text="A clipped card"/></column>
        </scroll>
        <row gap="16"><toggle text="Sound" on="true"/><slider width="fill"/><field width="fill" placeholder="Name"/></row>
        <row gap="8"><button style="tab-selected" text="Gold"/><button style="tab" text="Silver"/>
          <button style="square" icon="close"/><button style="positive" text="Buy"/><button style="danger" text="Leave"/></row>
        <row gap="16"><button style="secondary" width="fill" text="Нет"/>
          <button style="primary" width="fill" text="Locked" interactable="false"/>
          <button id="okay" style="primary" width="fill" icon="check" text="Okay"/></row>
      </column></window>)");
    root.Find<Text>("body").SetText(
        "Pay <b>1 200</b><sprite name=gold> for <color=good>three</color> crates? "
        "Прочитайте <link=terms>условия</link> перед покупкой, они <size=130%>важны</size>.");
    Step();
    // The qualifier is needed: within engine::ui the plain name Image means the widget.
    const engine::Image picture = window.Screenshot();
    const Vec4 okay = Place("okay");
    // Twelve pixels in from the left edge, at half the height, lies the button's own fill, clear
    // of its icon and label. The height is `w`, as Place returns left, top, width and height.
    const Pixel amber = picture.At(static_cast<int>(okay.x) + 12, static_cast<int>(okay.y + okay.w / 2));
    EXPECT_TRUE(amber.R > 230 && amber.G > 150 && amber.B < 80);
    EXPECT_LE(Screen::Counts().DrawCalls, 6);
    EXPECT_THAT(ClippedTexts(), ElementsAre());
}

// Glyphs, corners and icons of mixed heights share rows: the mix of a lobby with every window fills most of the area.
TEST(Skyline, PacksMixedHeightsTightlyAndNeverOverlaps) {
    Skyline room({1024, 1024});
    std::vector<std::pair<glm::ivec2, glm::ivec2>> placed;
    int area = 0;
    for (int index = 0;; ++index) {
        // Mostly small pieces 6 to 28 wide and 10 to 50 high, with a large one at every 37th:
        // index 1 gives 13 by 23, index 2 gives 20 by 36, and index 37 gives 210 by 173. The sizes
        // are computed and not random, so each run packs the same.
        const glm::ivec2 size =
            index % 37 == 0 ? glm::ivec2(210, 210 - index % 50) : glm::ivec2(6 + index * 7 % 23, 10 + index * 13 % 41);
        const std::optional<glm::ivec2> corner = room.Place(size);
        if (!corner) break;
        EXPECT_TRUE(corner->x >= 0 && corner->y >= 0 && corner->x + size.x <= 1024 && corner->y + size.y <= 1024);
        for (const auto& [other, otherSize] : placed) {
            // Rectangles may touch: one that ends at x = 13 and one that starts there are apart,
            // hence `<=`.
            const bool apart = corner->x + size.x <= other.x || other.x + otherSize.x <= corner->x ||
                               corner->y + size.y <= other.y || other.y + otherSize.y <= corner->y;
            ASSERT_TRUE(apart) << "rectangle " << index << " overlaps another";
        }
        placed.emplace_back(*corner, size);
        area += size.x * size.y;
    }
    EXPECT_GT(area, 1024 * 1024 * 3 / 4);
    // A piece wider than the area is refused rather than cut. After Clear the whole area must be
    // free again, from its first corner.
    EXPECT_EQ(room.Place({1025, 1}), std::nullopt);
    room.Clear();
    EXPECT_EQ(room.Place({1024, 1024}), glm::ivec2(0, 0));
}

// The atlas takes a page at first, whose texture has a quarter of its rows and grows as its pieces reach down. A page
// full of what earlier drawings left starts again rather than taking more rows or another page; what one drawing
// needs, or screens that fill it again at once, take them, up to the limit.
TEST_F(UiTest, TheAtlasTakesPagesOnlyForWhatIsOnScreen) {
    Atlas atlas(Loop::Service<Interface>().Fonts());
    EXPECT_EQ(atlas.Pages(), 1);
    EXPECT_EQ(atlas.White().Source->Height(), 256);
    EXPECT_FALSE(atlas.TakeGrown());
    // Four of these fill a page, two of them its upper half.
    const auto addLargeCorner = [&atlas](int index) { return atlas.Corner(CornerKind::Solid, 500, index).Source; };
    // The first corner needs 512 rows and the second fits beside it; the third starts the lower
    // half and needs all 1024, where the fourth finds room. Each growth also counts as clearing,
    // so pieces handed out before it are no longer valid. TakeGrown answers true once for each
    // growth and then false.
    for (const auto& [index, rows] : {std::pair{0, 512}, {1, 512}, {2, 1024}, {3, 1024}}) {
        const std::uint64_t cleared = atlas.Cleared();
        ASSERT_NE(addLargeCorner(index), nullptr);
        EXPECT_EQ(atlas.White().Source->Height(), rows) << index;
        EXPECT_EQ(atlas.TakeGrown(), index % 2 == 0) << index;
        EXPECT_EQ(atlas.Cleared() != cleared, index % 2 == 0) << index;
    }
    EXPECT_FALSE(atlas.TakeGrown());
    // From here the four corners are an earlier drawing's, so the fifth is refused where it would
    // otherwise have opened a second page.
    atlas.Recorded();
    EXPECT_EQ(addLargeCorner(4), nullptr);
    EXPECT_TRUE(atlas.HasOverflowed());
    EXPECT_EQ(atlas.Pages(), 1);

    // Started again, a drawing that needs more than a page has it. The next one fills the rows it has, then starts
    // again for more; coming this soon, it takes more pages.
    atlas.Clear();
    EXPECT_FALSE(atlas.HasOverflowed());
    // No Recorded comes between these five, so one drawing needs them all: four fill the first
    // page and the fifth opens the second.
    for (int index = 0; index < 5; ++index) ASSERT_NE(addLargeCorner(index), nullptr);
    EXPECT_EQ(atlas.Pages(), 2);
    atlas.Recorded();
    // The second page has 512 rows with one corner in them. Corner 5 fits beside it; corner 6
    // would need more rows, and is refused because the page holds what an earlier drawing left.
    ASSERT_NE(addLargeCorner(5), nullptr);
    EXPECT_EQ(addLargeCorner(6), nullptr);
    EXPECT_TRUE(atlas.HasOverflowed());
    atlas.Clear();
    // Started again so soon, the atlas takes pages at once: 4 pages of 4 corners hold 16, and the
    // 17th meets the limit.
    for (int index = 0; index < 16; ++index) ASSERT_NE(addLargeCorner(index), nullptr);
    EXPECT_EQ(atlas.Pages(), 4);
    EXPECT_EQ(addLargeCorner(16), nullptr);
    EXPECT_TRUE(atlas.HasOverflowed());

    // Long after it started again, a full atlas starts again before it takes another page, or more rows.
    atlas.Clear();
    EXPECT_EQ(atlas.Pages(), 1);
    EXPECT_EQ(atlas.White().Source->Height(), 256);
    for (int index = 0; index < 4; ++index) ASSERT_NE(addLargeCorner(index), nullptr);
    atlas.Recorded();
    // Lets enough time pass since the last start for the atlas to count as long settled, so it
    // refuses again before it takes a page.
    StepFor(6s);
    EXPECT_EQ(addLargeCorner(4), nullptr);
    EXPECT_EQ(atlas.Pages(), 1);
    atlas.Clear();
    ASSERT_NE(addLargeCorner(0), nullptr);
    atlas.Recorded();
    StepFor(6s);
    // Fits beside the first corner in the 512 rows there already are. The next one would need 1024
    // and is refused, and the height stays at 512.
    ASSERT_NE(addLargeCorner(1), nullptr);
    EXPECT_EQ(addLargeCorner(2), nullptr);
    EXPECT_TRUE(atlas.HasOverflowed());
    EXPECT_EQ(atlas.White().Source->Height(), 512);
}

// The frame in which the atlas needs more rows is whole: it starts again, and its page grows as what is on screen is
// drawn anew. Text drawn before each of two large round panels comes (their fills, borders and shadows take most of a
// page) reads the same in the frame that shows it, that frame is already whole, and the screen is as it was once it
// goes.
TEST_F(UiTest, WhatIsOnScreenIsWholeInTheFrameInWhichTheAtlasGrows) {
    Window window({.Offscreen = true});
    Element& root = Show(R"(<window style="screen"><panel anchor="fill" fill="#203040">
        <text anchor="top-left" x="20" y="10" size="24" text="Drawn before the page grew: 0123456789"/>
        <panel id="large" anchor="top-left" x="20" y="110" size="600" fill="#ff8000" radius="round"
               border="#ffffff" border-width="4" shadow="12"/>
        <panel id="larger" anchor="top-left" x="400" y="110" size="800" fill="#00ff80" radius="round"
               border="#ffffff" border-width="4" shadow="12"/>
      </panel></window>)");
    // Shows or hides one panel and returns the picture of the very next frame, with no further
    // step in which a spoilt frame could mend itself.
    const auto show = [&](const char* id, bool shown) {
        root.Find(id).SetActive(shown);
        Step();
        return window.Screenshot();
    };
    const auto sameRows = [](const engine::Image& one, const engine::Image& other, int rows) {
        // Pixels are stored row after row from the top, so the first width * rows of them are the
        // top rows.
        return std::equal(one.Data(), one.Data() + static_cast<std::ptrdiff_t>(one.Width()) * rows, other.Data());
    };
    // Both panels start out shown, so both are switched off to get the reference picture; the
    // picture from the first call is dropped.
    show("larger", false);
    const engine::Image before = show("large", false);

    for (const char* id : {"large", "larger"}) {
        // Taken in the frame in which the panel first appears; it must already equal the next one.
        const engine::Image grown = show(id, true);
        Step();
        EXPECT_TRUE(sameRows(grown, window.Screenshot(), grown.Height())) << id;
        // The rows above the panels and their shadows, from the top.
        EXPECT_TRUE(sameRows(before, grown, 80)) << id;
        // Guards the other checks: were the panel not drawn at all, they would hold without
        // proving anything.
        EXPECT_FALSE(sameRows(before, grown, before.Height())) << id;
        EXPECT_TRUE(sameRows(before, show(id, false), before.Height())) << id;
    }
}

// Corners are drawn without their clear texels: every pixel of a round panel, of its border and of a shadow must
// still come out, on every side.
TEST_F(UiTest, RoundPanelsBordersAndShadowsShowWholeAllRound) {
    Window window({.Offscreen = true});
    Show(R"(<window style="screen"><panel anchor="fill" fill="#ffffff">
        <panel id="button" anchor="top-left" x="100" y="100" size="120" fill="#ff0000" radius="round"
               border="#00ff00" border-width="6"/>
        <panel id="dot" anchor="top-left" x="100" y="300" size="120" fill="#ff0000" radius="round"/>
        <panel id="card" anchor="top-left" x="400" y="100" width="300" height="160" fill="#0000ff" radius="24"
               border="#00ff00" border-width="4" shadow="12"/>
      </panel></window>)");
    Step();
    const engine::Image picture = window.Screenshot();
    constexpr Pixel Red{255, 0, 0, 255};
    constexpr Pixel Green{0, 255, 0, 255};
    constexpr Pixel Blue{0, 0, 255, 255};
    constexpr Pixel White{255, 255, 255, 255};
    // Pixels a shape's edge passes through are smoothed; a pixel a whole one away from every edge is its colour.
    struct Band {
        float From, To;
        Pixel Color;
    };
    // `distance` tells how far a pixel's middle lies from the panel's curve or edge, in pixels, outwards.
    const auto expectBands = [&picture](std::string_view id, Vec2 grow, const std::vector<Band>& bands,
                                        const std::function<float(Vec2 point, Vec4 place)>& distance) {
        SCOPED_TRACE(id);
        const Vec4 place = Place(id);
        int wrong = 0;
        for (float y = place.y - grow.y; y < place.y + place.w + grow.y; ++y) {
            for (float x = place.x - grow.x; x < place.x + place.z + grow.x; ++x) {
                // Half a pixel is added because the distance is wanted from the pixel's middle and
                // not from its corner.
                const float outwards = distance(Vec2(x, y) + 0.5F, place);
                const Pixel pixel = picture.At(TruncateToInt(x), TruncateToInt(y));
                for (const Band& band : bands) {
                    if (outwards < band.From || outwards > band.To) continue;
                    const bool near = std::abs(pixel.R - band.Color.R) < 8 && std::abs(pixel.G - band.Color.G) < 8 &&
                                      std::abs(pixel.B - band.Color.B) < 8;
                    wrong += near ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    };
    // Negative inside the circle, zero on it. For the button of 120 the middle is at -60, which is
    // why its bands begin there.
    const auto fromCircle = [](Vec2 point, Vec4 place) {
        return glm::distance(point, Vec2(place) + Vec2(place.z, place.w) / 2.F) - place.z / 2;
    };
    // From a rounded rectangle of that corner radius.
    const auto fromRounded = [](float radius) {
        return [radius](Vec2 point, Vec4 place) {
            const Vec2 half = Vec2(place.z, place.w) / 2.F;
            // Folds the four corners into one and measures from the middle of its curve. For the
            // card, 300 by 160 with radius 24, the middle of the left edge gives away = (24, -56)
            // and a distance of 24 + 0 - 24 = 0; the card's own middle gives (-126, -56) and 0 -
            // 56 - 24 = -80.
            const Vec2 away = glm::abs(point - Vec2(place) - half) - (half - radius);
            return glm::length(glm::max(away, Vec2(0))) + std::min(std::max(away.x, away.y), 0.F) - radius;
        };
    };
    ASSERT_EQ(Place("button").z, 120) << "the sizes below are in pixels";
    // The border of 6 lies inside the edge, from -6 to 0. The bands leave out a pixel on either
    // side of both its edges, where colours blend: red up to -7, green from -5 to -1, white from
    // 1.
    expectBands("button", Vec2(4), {{-60, -7, Red}, {-5, -1, Green}, {1, 4, White}}, fromCircle);
    expectBands("dot", Vec2(4), {{-60, -1, Red}, {1, 4, White}}, fromCircle);
    // Nothing is checked outside the card, where its shadow and not plain white is expected; that
    // is measured below.
    expectBands("card", Vec2(0), {{-80, -5, Blue}, {-3, -1, Green}}, fromRounded(24));
    // The shadow lies along every side of the card.
    const Vec4 card = Place("card");
    int unshaded = 0;
    for (float x = card.x + 24; x < card.x + card.z - 24; ++x) {
        // One row above the card and one below, both with their middles 1.5 pixels outside it. On
        // the white ground, a red value above 220 means that no shadow fell there.
        for (const float y : {card.y - 2, card.y + card.w + 1}) {
            unshaded += picture.At(TruncateToInt(x), TruncateToInt(y)).R > 220 ? 1 : 0;
        }
    }
    for (float y = card.y + 24; y < card.y + card.w - 24; ++y) {
        for (const float x : {card.x - 2, card.x + card.z + 1}) {
            unshaded += picture.At(TruncateToInt(x), TruncateToInt(y)).R > 220 ? 1 : 0;
        }
    }
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        // The middle of the corner's curve: for side (-1, -1) it is 24 in from the card's left and
        // top, for (1, 1) 24 in from its right and bottom.
        const Vec2 curve = Vec2(card) + (side + 1.F) / 2.F * Vec2(card.z, card.w) - side * 24.F;
        // Dividing by the root of two makes the diagonal one pixel long, so this lies 26 from the
        // curve's middle, 2 beyond the radius of 24.
        const Vec2 beyond = curve + side / std::numbers::sqrt2_v<float> * 26.F;
        unshaded += picture.At(TruncateToInt(beyond.x), TruncateToInt(beyond.y)).R > 220 ? 1 : 0;
    }
    EXPECT_EQ(unshaded, 0);
}

// Round corners, a ring's portion and a clip cut quads into pieces that are fanned into triangles from a corner: a
// point on the straight line between its neighbours would give a triangle that shows nothing and is paid for all the
// same, by a phone's GPU as by a software renderer.
TEST_F(UiTest, TheInterfaceSendsNoTriangleWithoutArea) {
    Window window({.Offscreen = true});
    auto& canvas = dynamic_cast<Canvas&>(Show(R"(<window style="screen"><panel anchor="fill" fill="#ffffff">
        <panel anchor="top-left" x="100" y="100" size="120" fill="#ff0000" radius="round" border="#00ff00"
               border-width="6" shadow="8"/>
        <panel anchor="top-left" x="400" y="100" width="300" height="160" fill="#0000ff" radius="24"
               border="#00ff00" border-width="4" shadow="12"/>
        <ring anchor="top-left" x="100" y="300" amount="0.7" size="96"/>
        <ring anchor="top-left" x="250" y="300" amount="0.25" size="96"/>
        <scroll anchor="top-left" x="400" y="300" width="300" height="110" layout="row" gap="8">
          <column style="card" width="220"><text text="A clipped card"/></column>
          <column style="card-selected" width="220"><text text="Another"/></column>
        </scroll>
      </panel></window>)"));
    Step();
    Atlas atlas(Loop::Service<Interface>().Fonts());
    DrawList list;
    // Paints into a list and an atlas of the test's own, so that the triangles can be read before
    // anything turns them into pixels.
    Painter(atlas, list).PaintCanvas(canvas);
    // An empty list would pass the count below; this asks for more than 100 triangles first.
    ASSERT_GT(list.Vertices.size(), 300U);
    int flat = 0;
    for (size_t first = 0; first + 2 < list.Vertices.size(); first += 3) {
        const Vec2 a = list.Vertices[first].Position;
        const Vec2 ab = list.Vertices[first + 1].Position - a;
        const Vec2 ac = list.Vertices[first + 2].Position - a;
        // The cross product is twice the triangle's area. Corners at (0, 0), (10, 0) and (20, 0)
        // give 10 * 0 - 0 * 20 = 0, a flat one; the small bound allows for rounding.
        flat += std::abs(ab.x * ac.y - ab.y * ac.x) < 1e-3F ? 1 : 0;
    }
    EXPECT_EQ(flat, 0) << "of " << list.Vertices.size() / 3 << " triangles";
}

// An element draws again what it drew last while nothing about it has changed. Each change comes in a frame of its
// own, so that each meets what the others kept; the picture must be the one that the same window shows made afresh.
TEST_F(UiTest, WhatChangedIsDrawnAnewAndTheRestAsItWas) {
    Window window({.Offscreen = true});
    constexpr std::string_view Layout = R"(<window style="screen"><panel anchor="fill" fill="#203040">
        <panel id="card" anchor="top-left" x="100" y="100" width="300" height="160" fill="#0000ff" radius="24"
               border="#00ff00" border-width="4" shadow="12"><text id="label" text="Before"/></panel>
        <panel id="group" anchor="top-left" x="500" y="100" size="200">
          <panel id="dot" anchor="fill" fill="#ff0000" radius="round" border="#ffffff" border-width="6"/>
        </panel>
        <panel id="mover" anchor="top-left" x="100" y="400" size="120"><ring id="ring" anchor="fill" amount="0.7"/>
          <text text="Moves"/></panel>
        <panel id="dimmed" anchor="top-left" x="500" y="400" size="120"><panel anchor="fill" fill="#ffffff"
               radius="16"/></panel>
        <panel anchor="top-left" x="800" y="400" size="120" fill="#ffffff" radius="16"/>
      </panel></window>)";
    // The order matters: `dot` is recoloured between the two changes of its group's alpha, while
    // it is out of sight, so a drawing kept from before must not come back with the group.
    const std::vector<std::function<void(Element&)>> changes{
        [](Element& root) { root.Find<Text>("label").SetText("After"); },
        [](Element& root) { root.Find("card").SetColor(Color(0.2F, 0.6F, 0.2F)); },
        [](Element& root) { root.Find("group").SetAlpha(0); },
        // Changed while it cannot be seen, and seen again.
        [](Element& root) { root.Find("dot").SetColor(Color(0.9F, 0.8F, 0.1F)); },
        [](Element& root) { root.Find("group").SetAlpha(1); },
        // What lies within moves with it, or is lit less, without a change of its own.
        [](Element& root) { root.Find("mover").SetOffset(Vec2(37, -11)); },
        [](Element& root) { root.Find("dimmed").SetAlpha(0.5F); },
        [](Element& root) { root.Find<Image>("ring").SetFill(0.3F); },
    };
    Element& changed = Show(Layout);
    Step();
    window.Draw();
    for (const auto& change : changes) {
        change(changed);
        Step();
        // Drawn after every change and not only at the end, as it is drawing that fills what the
        // next change must find outdated.
        window.Draw();
    }
    const engine::Image kept = window.Screenshot();
    // Taken away before the second layout is shown, so that only the new one is in the picture.
    changed.Remove();
    Step();
    Element& afresh = Show(Layout);
    // All the changes are made before the first drawing, so nothing kept can be involved; this
    // picture is the measure for the other.
    for (const auto& change : changes) change(afresh);
    Step();
    const engine::Image made = window.Screenshot();
    ASSERT_EQ(kept.Width(), made.Width());
    int differ = 0;
    for (int y = 0; y < made.Height(); ++y) {
        for (int x = 0; x < made.Width(); ++x) differ += kept.At(x, y) == made.At(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differ, 0);
}

// A canvas that is no longer painted, as a window lies hidden once closed, keeps nothing of what it drew, and is drawn
// whole when it shows again.
TEST_F(UiTest, AHiddenCanvasKeepsNothingOfItsDrawingsAndShowsWholeAgain) {
    Window window({.Offscreen = true});
    auto& canvas = dynamic_cast<Canvas&>(Show(R"(<window style="screen">
        <panel id="card" anchor="top-left" x="100" y="100" width="300" height="160" fill="#0000ff" radius="24"
               border="#00ff00" border-width="4"><text text="Kept"/></panel></window>)"));
    Step();
    const engine::Image shown = window.Screenshot();
    const Box& card = canvas.Find("card").GetBox();
    // Non-null once the card has been drawn: this is the drawing held for reuse.
    EXPECT_NE(card.Kept, nullptr);
    canvas.SetAlpha(0);
    Step();
    // Hidden by its alpha alone, the canvas still exists, and so `card` stays a valid reference
    // throughout.
    window.Draw();
    EXPECT_EQ(card.Kept, nullptr);
    canvas.SetAlpha(1);
    Step();
    const engine::Image again = window.Screenshot();
    EXPECT_NE(card.Kept, nullptr);
    EXPECT_TRUE(std::equal(again.Data(), again.Data() + again.Width() * again.Height(), shown.Data()));
}

// What is drawn pixel for pixel is read from its nearest texel, which filtering would give all the same for a quarter
// of the texture reads; what is scaled, turned or placed between pixels is still filtered.
TEST_F(UiTest, OnlyWhatIsScaledOrTurnedHasItsTexelsFiltered) {
    Window window({.Offscreen = true});
    auto& canvas = dynamic_cast<Canvas&>(Show(R"(<window style="screen">
        <panel anchor="top-left" x="100" y="100" width="300" height="200">
          <panel anchor="fill" fill="#0000ff" radius="24" border="#00ff00" border-width="4" shadow="12"/>
          <icon anchor="top-left" x="20" y="20" name="rifle" size="48"/><text anchor="bottom" text="Ranger 7/9"/>
        </panel>
        <panel anchor="top-left" x="500" y="100" width="300" height="200" scale="0.62">
          <panel anchor="fill" fill="#0000ff" radius="24"/><icon name="rifle" size="48"/>
        </panel>
        <panel anchor="top-left" x="500" y="400" width="300" height="200" rotation="45">
          <panel anchor="fill" fill="#0000ff" radius="24"/><text text="Ranger"/>
        </panel>
      </window>)"));
    Step();
    Atlas atlas(Loop::Service<Interface>().Fonts());
    DrawList list;
    Painter(atlas, list).PaintCanvas(canvas);
    // For each panel, how many vertices are read from the nearest texel, then how many are
    // filtered. An entry starts at zero for both when it is first asked for.
    std::map<std::string, std::pair<int, int>> filtered;
    for (const DrawList::Batch& batch : list.Batches) {
        // Batches without a texture read no texels, so the question does not arise for them.
        if (!batch.Source) continue;
        for (int at = batch.First; at < batch.First + batch.Count; ++at) {
            const Vec2 point = list.Vertices[at].Position;
            // The crisp panel's shadow reaches 12 pixels past it; the others lie right of it, one above the other.
            const std::string id = point.x < 450 ? "crisp" : point.y < 300 ? "scaled" : "turned";
            (batch.OnTexels ? filtered[id].first : filtered[id].second) += 1;
        }
    }
    // The crisp panel has to be drawn without a single filtered vertex, and the other two without
    // one that is not. The counts above zero make sure that each panel was there to be judged.
    EXPECT_GT(filtered["crisp"].first, 100);
    EXPECT_EQ(filtered["crisp"].second, 0);
    EXPECT_EQ(filtered["scaled"].first, 0);
    EXPECT_GT(filtered["scaled"].second, 0);
    EXPECT_EQ(filtered["turned"].first, 0);
    EXPECT_GT(filtered["turned"].second, 0);
}

}  // namespace
}  // namespace engine::ui
