/*
 * Checks when a choice in the settings window takes effect: at once, on apply, or on closing. The
 * tests tap the controls and compare the live values of UserLocalSettingsSystem with what has
 * reached the key-value store. Values that matter for a case are set before the window is opened,
 * since the window shows what it finds then.
 */
#include <gmock/gmock.h>

#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/settings/ui_settings_window_model.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using enum UISettingsCategoryType;

class SettingsWindow : public GameTest {
public:
    SettingsWindow() { StartInLobby(); }

    // The second argument tells the window whether it was opened from the lobby; the support page
    // counts visits by it.
    void Open(UISettingsCategoryType page, bool isLobby = true) {
        UIStack::Instance().Open<UISettingsWindow>(isLobby, page);
        WaitForWindow(UIWindowId::SettingsWindow);
    }

    // Rows count from 0, and a row that is not there throws. The pause lets the list open before a
    // row is tapped, and the button then decides whether the choice is applied or skipped.
    void ChooseLanguage(std::size_t row, const char* button) {
        finger.Tap("languageButton");
        StepFor(300ms);
        finger.Tap(*FindShown("languages").Children().at(row));
        finger.Tap(button);
    }

    UserLocalSettingsSystem& Settings() const { return System<UserLocalSettingsSystem>(); }
    static KeyValueStore& Stored() { return Loop::Service<KeyValueStore>(); }
};

TEST_F(SettingsWindow, AQualityBringsItsFrameRateButOnlyWhenChosen) {
    finger.Tap("settingsButton");
    WaitForWindow(UIWindowId::SettingsWindow);
    finger.Tap("qualityHigh");
    EXPECT_EQ(Settings().TargetFrameRate.Get(), 45);

    // Ultra brings 120 frames. Choosing 30 afterwards leaves the quality at 3, so the rate follows
    // a tap on a quality but never changes the quality in return.
    finger.Tap("qualityUltra");
    EXPECT_EQ(Stored().GetInt("targetFrameRate"), 120);
    finger.Tap("rate30");
    EXPECT_EQ(Stored().GetInt("QualityGraphicsType"), 3);
    EXPECT_EQ(Stored().GetInt("targetFrameRate"), 30);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
}

TEST_F(SettingsWindow, LevelsApplyAtOnceAndTheAudioModeOnClosing) {
    // The mode starts as stereo so that the tap on mono below is a real change.
    Settings().AudioMode.Set(AudioMode::Stereo);
    Open(Sounds);
    EXPECT_EQ(ShownText("musicLevel/percent"), "50%");
    EXPECT_EQ(ShownText("fxLevel/percent"), "30%");

    // The drag goes far past the end of the slider, and the level has to stop at its upper limit
    // of 0.6.
    finger.Drag("musicLevel/slider", {2000, 0});
    finger.Tap("fxLevelToggle");
    finger.Tap("monoMode");
    EXPECT_FLOAT_EQ(Settings().MusicLevel.Get(), 0.6F);
    EXPECT_FALSE(Settings().IsFXAllowed.Get());
    // Mono has been tapped but the live value is still stereo; the back button is what applies and
    // stores it.
    EXPECT_EQ(Settings().AudioMode.Get(), AudioMode::Stereo);

    finger.Tap("backButton");
    EXPECT_EQ(Stored().GetInt("audioMode"), 2);
    EXPECT_FLOAT_EQ(Stored().GetFloat("musicLevel"), 0.6F);
}

TEST_F(SettingsWindow, ALanguageChangesOnlyOnApplyAndOneNotOfferedBecomesEnglish) {
    // With the automatic choice on, the language set on the next line would not be the player's
    // own.
    Settings().IsLanguageAutomatic.Set(false);
    Settings().Language.Set(LocalizationLanguage::Korean);
    Open(Misc);
    EXPECT_EQ(ShownText("currentLanguageText"), "English");

    // The same row is tapped twice, first skipped and then applied, so the button alone makes the
    // difference.
    ChooseLanguage(1, "skipButton");
    EXPECT_EQ(Settings().Language.Get(), LocalizationLanguage::English);
    ChooseLanguage(1, "applyButton");
    EXPECT_EQ(Stored().GetInt("languageKey"), 30);
    EXPECT_THAT(ShownText("categorySwitcher/categoryName"), testing::AnyOf("Графика", "ГРАФИКА"));
    // This row hands the choice back to the device: the automatic flag is stored and the language
    // becomes the device's.
    ChooseLanguage(2, "applyButton");
    EXPECT_EQ(Stored().GetInt("isLanguageAutomatic"), 1);
    EXPECT_EQ(Settings().Language.Get(), DeviceLanguage());
}

TEST_F(SettingsWindow, SupportHidesTheUserIdAndCountsAVisitOnlyInTheLobby) {
    std::vector<std::string> visited;
    // Addresses are collected here in the order they are asked for, which the matcher below relies
    // on.
    Loop::Service<Device>().Browser = [&](const std::string& address) { visited.push_back(address); };
    Open(Support);
    // The eight characters from position 4 on are the part that must not appear.
    EXPECT_THAT(ShownText("idText"), testing::Not(testing::HasSubstr(System<MetaModel>().UserId.Get().substr(4, 8))));
    finger.Tap("usageButton");
    finger.Tap("vkButton");
    WaitFor("the page", [&] { return visited.size() == 2; });

    // The window is opened again as from outside the lobby. The page still opens, but the request
    // count stays at 1.
    Open(Support, false);
    finger.Tap("twitterButton");
    EXPECT_THAT(visited, testing::ElementsAre(testing::EndsWith("/faq?code=en_US"), testing::EndsWith("/vk"),
                                              testing::EndsWith("/twitter")));
    EXPECT_EQ(server.RequestCount("/api/advance_task"), 1);
    finger.Tap("clipboardButton");
    // The button copies this short number, not the longer id that is partly hidden on the page.
    EXPECT_EQ(Loop::Service<Device>().Clipboard(), "1001");
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
