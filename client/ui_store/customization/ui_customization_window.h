// Window 31, where the soldier is dressed: tabs of heads and outfits beside the figure. What is tried on stays a
// preview; leaving sends the group of the last owned outfit chosen, if every item of it is owned.
#pragma once

#include "client/core/ui_framework/ui_window.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_shared/widgets/ui_category_switcher.h"
#include "client/ui_store/customization/ui_customization_panels.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace Tavrin::Ostra::Client {

class UICustomizationCategoryDrawer final : public UITextualCategoryDrawer<UICustomizationTab> {
    void UpdateLocalization() override;
};

class UICustomizationCategorySwitcher final : public UICategorySwitcher<UICustomizationTab> {
    UICategoryDrawer<UICustomizationTab>& CreateCategoryDrawer(ui::Element& categoryAnchor) override;

    ui::Template drawerTemplate = FindTemplate("category");
};

// The outfit's name over the figure; both follow every change of the stash.
class UICustomizationWindowView final : public ui::View {
public:
    void Init(UICustomizationWindowModel& model);
    void Deinit() { disposable.Clear(); }

private:
    void UpdateView();

    ui::Text& outfitText = Find<ui::Text>("outfitText");
    UICustomizationWindowModel* windowModel = nullptr;
    DisposableGroup disposable;
};

class UICustomizationWindow final : public UIWindowAsync<UICustomizationWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::CustomizationWindow;
    static constexpr std::string_view Layout = "windows/customization";

    // For the tour and the tests.
    const UICustomizationPanelSwitcher& Panels() const { return panelSwitcher; }
    UICustomizationTab ShownTab() const { return categorySwitcher.CurrentCategory.Get(); }
    const std::string& LastActiveContumeId() const { return Model().LastActiveContumeId; }

private:
    void OnWindowOpen(UICustomizationWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;
    Task<> BackButtonReactionHandler();
    void ClosingWindowHandler();

    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    UICustomizationCategorySwitcher& categorySwitcher = Attach<UICustomizationCategorySwitcher>("categorySwitcher");
    UICustomizationPanelSwitcher& panelSwitcher = Attach<UICustomizationPanelSwitcher>("panelSwitcher");
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    UICustomizationWindowView& windowView = Attach<UICustomizationWindowView>("windowView");
};

}  // namespace Tavrin::Ostra::Client
