/*
 * Runs the profile window as a set of tabs driven by one value, the switcher's current category. A
 * change of that value reaches OnCategorySelected, which swaps the visible page and then tells the
 * old and the new panel. Pages and panels are two separate lists: each category has a page, while
 * only some have a panel with behaviour. The model decides which tabs are allowed and which one
 * comes first.
 */
#include "client/ui_social/profile/ui_profile_window.h"

#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/widgets/ui_category_switcher.h"
#include "client/ui_social/profile/ui_profile_panels.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIProfileWindow);

namespace {

class UIProfileCategoryDrawer final : public UITextualCategoryDrawer<UIProfileCategoryType> {
    // The key is a fixed prefix plus the enumerator's name, so renaming an enumerator also changes
    // the localization key that must exist.
    void UpdateLocalization() override { categoryName.SetKey("window_profile_category_" + EnumName(CategoryData())); }
};

}  // namespace

// Stays outside the unnamed namespace because the window's header declares this class in
// Tavrin::Ostra::Client; inside it, this would be a different type.
class UIProfileCategorySwitcher final : public UICategorySwitcher<UIProfileCategoryType> {
    UICategoryDrawer<UIProfileCategoryType>& CreateCategoryDrawer(ui::Element& categoryAnchor) override {
        return categoryTemplate.Create<UIProfileCategoryDrawer>(categoryAnchor);
    }

    ui::Template categoryTemplate = FindTemplate("category");
};

// The pages must follow the order of UIProfileCategoryType, since OnCategorySelected uses the
// category's number as the index: History is 2 and takes historyPage. The panels are searched by
// CategoryType, so their order is free.
UIProfileWindow::UIProfileWindow()
    : categorySwitcher(Attach<UIProfileCategorySwitcher>("categorySwitcher")),
      headerWidget(Attach<UIMoneyHeaderWidget>("headerWidget")),
      categoryVisibleGroups{&Find("generalPage"), &Find("statisticsPage"), &Find("historyPage"),
                            &Find("accountPage"), &Find("insigniasPage"),  &Find("achievementsPage")},
      categoryFunctionalGroups{&Attach<UIProfileWindowGeneralGroup>("generalPage"),
                               &Attach<UIProfileWindowStatisticsGroup>("statisticsPage"),
                               &Attach<UIProfileWindowHistoryGroup>("historyPage"),
                               &Attach<UIProfileWindowAccountGroup>("accountPage")} {}

void UIProfileWindow::OnWindowOpen(UIProfileWindowModel& model) {
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    model.SetDollCameraAdjustment();
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::ProfileWindow);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });

    whileOpen += categorySwitcher.CurrentCategory.Stream().Subscribe(
        [this](UIProfileCategoryType category) { OnCategorySelected(category); });
    // The validator holds the model by reference, so the model has to outlive this binding.
    BindWidget(categorySwitcher, UIProfileWindowModel::GetAllProfileCategories(),
               [&model](UIProfileCategoryType category) { return model.CategoryValidator(category); });
    categorySwitcher.SelectCategory(model.StartupCategory);
    for (UIProfileWindowGroupBase* group : categoryFunctionalGroups) BindWidget(*group, model);

    PelmoSystem::Instance().SendEvent(PelmoEvent::Profile);
}

void UIProfileWindow::OnCategorySelected(UIProfileCategoryType category) {
    for (ui::Element* group : categoryVisibleGroups) group->SetActive(false);
    // The cast value is checked by at(), so a category added to the enum without a page throws
    // std::out_of_range instead of reading past the array.
    categoryVisibleGroups.at(static_cast<std::size_t>(category))->SetActive(true);
    // Looked up before currentCategory changes, as the old value is the only record of which panel
    // was showing. Insignias and Achievements have no panel and give null, hence both checks.
    if (UIProfileWindowGroupBase* previous = FunctionalGroup(currentCategory)) previous->OnHide();
    currentCategory = category;
    if (UIProfileWindowGroupBase* next = FunctionalGroup(category)) next->OnShow();
}

UIProfileWindowGroupBase* UIProfileWindow::FunctionalGroup(UIProfileCategoryType category) const {
    for (UIProfileWindowGroupBase* group : categoryFunctionalGroups) {
        if (group->CategoryType() == category) return group;
    }
    return nullptr;
}

void UIProfileWindow::OnBack() {
    // The window closes itself only when BackTo reports that it did not return to the main window.
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
