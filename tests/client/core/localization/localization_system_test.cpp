/*
 * Checks how a key becomes text in the current language, first from the built-in table and then
 * from the tables that come with the content. The fixture starts persistence, settings and
 * localization by hand and acts as their locator, so Localize can be called without launching the
 * game.
 */
#include "client/core/localization/localization_system.h"

#include "client/core/persistence/persistence_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/ui/interface.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

namespace {

class Localization : public LoopTest, private IGameSystemLocator {
public:
    // The locale is set before anything starts, because the first language is taken from it: with
    // ru_RU the first test reads Russian without choosing it. Persistence starts before the
    // settings, and both before the localization.
    Localization() {
        Loop::Service<Device>().Locale = "ru_RU";
        persistence.Init(*this);
        settings.Init(*this);
        localization.Init(*this);
    }

    void Speak(LocalizationLanguage language) { localization.CurrentLanguage().Set(language); }

    PersistenceSystem persistence;
    UserLocalSettingsSystem settings;
    LocalizationSystem localization;

private:
    // Any name but that of the persistence system gets the settings, which is enough only while no
    // third system is asked for.
    IGameSystem& GetSystem(std::string_view name) override {
        if (name == SystemName<PersistenceSystem>()) return persistence;
        return settings;
    }
};

TEST_F(Localization, TheBuiltInTableAnswersBeforeContentArrives) {
    EXPECT_EQ(Localize("item_play"), "НАЧАТЬ ИГРУ");
    // A key that the table lacks comes back as it is, not as an empty text.
    EXPECT_EQ(Localize("weapon_wren"), "weapon_wren");
    Speak(LocalizationLanguage::German);
    EXPECT_EQ(Localize("item_loading"), "Laden");
    EXPECT_EQ(Localize("item_sos"), "HELP");
    Speak(LocalizationLanguage::Korean);
    EXPECT_EQ(Localize("item_play"), "START");
}

TEST_F(Localization, TheServersTableComesFirstAndFallsBackByDocumentNotByKey) {
    ContentLists lists = RealCatalog().Lists();
    // The English document has two entries, the Russian one has none, and Korean has no document.
    lists.localizations = {{{{"en"}, LocalizationLanguage::English, {{"item_play", "GO"}, {"new", "New"}}},
                            {{"ru"}, LocalizationLanguage::Russian, {}}}};
    const ScopedContent content(lists);
    Speak(LocalizationLanguage::English);
    localization.InitWhenContentReady();
    EXPECT_EQ(Localize("item_play"), "НАЧАТЬ ИГРУ");
    EXPECT_EQ(Localize("new"), "new");
    // With no Korean document the English one answers, hence "GO" and not the built-in "START" of
    // the test above.
    Speak(LocalizationLanguage::Korean);
    EXPECT_EQ(Localize("item_play"), "GO");
}

TEST_F(Localization, AChangeOfLanguageIsSavedAndReachesTheLabels) {
    auto& interface = Loop::Service<ui::Interface>();
    std::string label;
    // The label is written only in this callback, so "Error" shows that the signal came and that
    // the new language was already in force.
    const Subscription following = interface.Retranslated.Subscribe([&] { label = interface.Translate("item_error"); });
    Speak(LocalizationLanguage::English);
    EXPECT_EQ(label, "Error");
    // English is stored as the number 10, written by the change itself with no call to Save.
    // Renumbering the languages would change the meaning of stored choices.
    EXPECT_EQ(Loop::Service<KeyValueStore>().GetInt("languageKey"), 10);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
