/*
 * Binds the money header, the panels, the tabs and the figure's caption to one window model when
 * the window opens. From then on a change of the stash refreshes the caption and asks for a new
 * bake of the doll from the items being tried on. The back button waits for the model's leaving
 * logic before it returns to the arsenal, while the header and the settings button start the same
 * logic without waiting. Closing bakes the doll once more, from the customization model instead of
 * the stash.
 */
#include "client/ui_store/customization/ui_customization_window.h"

#include <fmt/format.h>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UICustomizationWindow);

void UICustomizationCategoryDrawer::UpdateLocalization() {
    // The key ends in the enum's name, so renaming a tab's enumerator also changes the string it
    // looks up.
    categoryName.SetText(Localize(fmt::format("window_customization_category_{}", EnumName(CategoryData()))));
}

UICategoryDrawer<UICustomizationTab>& UICustomizationCategorySwitcher::CreateCategoryDrawer(
    ui::Element& categoryAnchor) {
    return drawerTemplate.Create<UICustomizationCategoryDrawer>(categoryAnchor);
}

void UICustomizationWindowView::Init(UICustomizationWindowModel& model) {
    windowModel = &model;
    disposable += model.CustomizationStash->StashChanged.Subscribe([this] { UpdateView(); });
    disposable += LocalizationSystem::Instance().CurrentLanguage().Stream().Subscribe([this] { UpdateView(); });
}

void UICustomizationWindowView::UpdateView() {
    const UICustomizationStash& stash = *windowModel->CustomizationStash;
    const auto outfit = stash.GetActiveItemId(CustomizationType::Outfit);
    // Null both when no outfit is active and when the content has no entry for its id; the caption
    // is then emptied.
    const auto* content = outfit ? GetContent<CustomizationItemContentDataCollection>().TryGetValue(*outfit) : nullptr;
    outfitText.SetText(content ? Localize(content->itemNameCode) : std::string());
    // A change of language comes through here too, so it also asks for a bake.
    windowModel->UpdateDollBake(stash.FlushItems(), stash.FlushColorIndices());
}

void UICustomizationWindow::OnWindowOpen(UICustomizationWindowModel& model) {
    // The preview is settled, and its update on its way, before the bank or the settings open.
    whileOpen += headerWidget.Pressed.Subscribe([this] { ClosingWindowHandler(); });
    OnClick("settingsButton", [this] {
        ClosingWindowHandler();
        UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Graphics);
    });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, Id);
    BindWidget(panelSwitcher, model);
    BindWidget(windowView, model);
    // The panels are bound before this, because a tab chosen from here on, `StartTab` included,
    // opens its panel at once.
    whileOpen += categorySwitcher.CurrentCategory.Stream().Subscribe(
        [this](UICustomizationTab tab) { panelSwitcher.OpenPanel(tab); });
    BindWidget(categorySwitcher, UICustomizationWindowModel::GetTabs(), &UICustomizationWindowModel::ValidateCategory);
    categorySwitcher.SelectCategory(model.StartTab);
    if (const auto& receiver = model.LobbyDollActionReceiverView) whileOpen += receiver->Follow(senderView);
    // The vignette rather than the full fader, which would be drawn over the figure.
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::VignetteIndex);
    UISystem::Instance().ToggleDoll(true);
    model.SetDollCameraAdjustment(CameraAdjustmentType::Customization);
    // Comes after the bindings, so that views already subscribed receive what it publishes.
    model.InitialRefresh();
    PelmoSystem::Instance().SendEvent(PelmoEvent::Customization);
}

void UICustomizationWindow::OnBack() {
    BackButtonReactionHandler();
}

Task<> UICustomizationWindow::BackButtonReactionHandler() {
    // The window stays until this has finished; only then does the stack go back.
    co_await Model().CommonBackLogic();
    UIStack::Instance().BackTo(UIWindowId::ArsenalWindow);
}

void UICustomizationWindow::ClosingWindowHandler() {
    Model().CommonBackLogic();
}

void UICustomizationWindow::OnWindowClose() {
    const CustomizationModel& worn = Model().CustomizationModel();
    Model().UpdateDollBake(worn.ActiveItems, worn.ItemColorIndices);
}

}  // namespace Tavrin::Ostra::Client
