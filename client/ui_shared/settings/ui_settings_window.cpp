/*
 * Joins a row of category tabs to five pages, of which the selected category's is active. Opening
 * the window fills the tabs, selects the model's category, starts following the switcher and then
 * binds each page to the same model. Closing it asks that model to save.
 */
#include "client/ui_shared/settings/ui_settings_window.h"

#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/settings/ui_settings_groups.h"
#include "client/ui_shared/widgets/ui_category_switcher.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UISettingsWindow);

namespace {

class UISettingsCategoryDrawer final : public UITextualCategoryDrawer<UISettingsCategoryType> {
    void UpdateLocalization() override { categoryName.SetKey("window_settings_category_" + EnumName(CategoryData())); }
};

}  // namespace

class UISettingsCategorySwitcher final : public UICategorySwitcher<UISettingsCategoryType> {
    UICategoryDrawer<UISettingsCategoryType>& CreateCategoryDrawer(ui::Element& categoryAnchor) override {
        return categoryTemplate.Create<UISettingsCategoryDrawer>(categoryAnchor);
    }

    ui::Template categoryTemplate = FindTemplate("category");
};

UISettingsWindow::UISettingsWindow()
    : categorySwitcher(Attach<UISettingsCategorySwitcher>("categorySwitcher")),
      groups{&Attach<UISettingsWindowGraphicsGroup>("graphicsPage"), &Attach<UISettingsWindowSoundsGroup>("soundsPage"),
             &Attach<UISettingsWindowControlsGroup>("controlsPage"),
             &Attach<UISettingsWindowMiscGroup>("miscPage", Find("languageChooser")),
             &Attach<UISettingsWindowSupportGroup>("supportPage")} {}

void UISettingsWindow::OnWindowOpen(UISettingsWindowModel& model) {
    editing = true;
    // The tabs must exist before the selection below, because SelectCategory leaves
    // CurrentCategory alone when no tab matches. The validator accepts every category, so no tab
    // is locked.
    BindWidget(categorySwitcher, EnumValues<UISettingsCategoryType>(), [](UISettingsCategoryType) { return true; });
    categorySwitcher.SelectCategory(model.CategoryType);
    whileOpen += categorySwitcher.CurrentCategory.Subscribe(
        [this](UISettingsCategoryType category) { OnCategorySelected(category); });
    for (UISettingsWindowGroupBase* group : groups) BindWidget(*group, model);
    PelmoSystem::Instance().SendEvent(PelmoEvent::Settings);
}

void UISettingsWindow::OnWindowClose() {
    // The flag is cleared as it is read, so a second close, or one with no open before it, neither
    // saves nor asks for the model.
    if (std::exchange(editing, false)) Model().SaveChanges();
}

void UISettingsWindow::OnBack() {
    const UIWindowId opener = Model().IsLobby ? UIWindowId::MainWindow : UIWindowId::BattleMenuWindow;
    if (!UIStack::Instance().BackTo(opener)) CloseWindow();
}

void UISettingsWindow::OnCategorySelected(UISettingsCategoryType category) {
    // The enum's value is the page's index: Misc is 3, so groups[3], attached to "miscPage", is
    // shown and the other four are hidden.
    for (std::size_t page = 0; page < groups.size(); ++page)
        groups.at(page)->Root().SetActive(page == static_cast<std::size_t>(category));
}

}  // namespace Tavrin::Ostra::Client
