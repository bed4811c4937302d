/*
 * Builds three small guidance widgets from their layouts, changes the meta model, calls Refresh by
 * hand and reads the texts back. The fixture only brings the game to the lobby; no window is
 * opened, so nothing has to be waited for. A test has to set the model before it refreshes,
 * because the texts are compared right after that call.
 */
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_social/guidance/meta_tutorial_widgets.h"
#include "common/content/settings_content.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/text.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

class MetaTutorialWidgets : public GameTest {
protected:
    MetaTutorialWidgets() { StartInLobby(); }

    template <class Widget, class... Args>
    Widget& Make(std::string_view layout, Args... args) {
        return ui::Template(layout).Create<Widget>(nullptr, args...);
    }
    static std::string TextOf(ui::View& view, std::string_view id) { return view.Root().Find<ui::Text>(id).GetText(); }
};

TEST_F(MetaTutorialWidgets, BalancesAreShownPlainAndAMissingOneStaysAsItWas) {
    auto& widget = Make<MetaTutorialUserCurrencyWidget>("widgets/tutorial_currency");
    System<MetaModel>().Money.Set(MoneyType::Gold, 12345);
    // Removed and not set to zero, so that Refresh finds no entry at all: the text keeps its "0"
    // and the log names the currency.
    System<MetaModel>().Money.Remove(MoneyType::Silver);
    widget.Refresh(Machine());
    EXPECT_EQ(TextOf(widget, "userGoldText"), "12345");
    EXPECT_EQ(TextOf(widget, "userSilverText"), "0");
    EXPECT_NE(GameLog().find("[MetaTutorialUserCurrencyWidget] Unable to find currency Silver."), std::string::npos);
}

TEST_F(MetaTutorialWidgets, TheHeaderShowsTheLevelAndTheNicknameWithItsNumber) {
    auto& widget = Make<MetaTutorialUserInfoWidget>("widgets/tutorial_user_info");
    // The stored level counts from 0 and the shown one from 1, so 2 reads as "Level 3".
    System<MetaModel>().UserLevel.Set(2);
    widget.Refresh(Machine());
    EXPECT_EQ(TextOf(widget, "userLevelText"), "Level 3");
    EXPECT_EQ(TextOf(widget, "userNicknameText"),
              System<MetaModel>().UserNickname.Get() + " (ID: " + std::to_string(System<MetaModel>().Index) + ")");
}

TEST_F(MetaTutorialWidgets, ATaskShowsTheLeadingTaskOfItsLevelOrKeepsItsText) {
    const auto& leading = GetContent<MetaSettingsContentDataCollection>().LeadingTasks();
    // The comparison below means something only while the content has a leading task for level 0
    // and none for level 40.
    ASSERT_TRUE(leading.Find(0));
    ASSERT_FALSE(leading.Find(40));
    auto& led = Make<MetaTutorialUserTaskWidget>("widgets/tutorial_task", 0);
    auto& none = Make<MetaTutorialUserTaskWidget>("widgets/tutorial_task", 40);
    // Both widgets come from one layout, so this text is the starting text of the two: the first
    // has to leave it, the second to keep it.
    const std::string before = TextOf(none, "taskText");
    led.Refresh(Machine());
    none.Refresh(Machine());
    EXPECT_NE(TextOf(led, "taskText"), before);
    EXPECT_EQ(TextOf(none, "taskText"), before);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
