// The bank's window: the money header, its tabs and a strip of cards for the chosen tab.
#pragma once

#include <optional>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/widgets/ui_category_switcher.h"
#include "client/ui_store/bank/ui_bank_item_views.h"
#include "client/ui_store/bank/ui_bank_window_model.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace engine::ui {
class ScrollView;
}

namespace Tavrin::Ostra::Client {

class UIBankCategoryDrawer final : public UITextualCategoryDrawer<StoreItemCategory> {
    void UpdateLocalization() override;
};

class UIBankCategorySwitcher final : public UICategorySwitcher<StoreItemCategory> {
    UICategoryDrawer<StoreItemCategory>& CreateCategoryDrawer(ui::Element& categoryAnchor) override;

    ui::Template drawerTemplate = FindTemplate("category");
};

// The strip of cards. It glides by a card for each arrow press, and a finger stops the glide.
class UIBankItemsView final : public ui::View {
public:
    UIBankItemsView();

    void Init(UIBankWindowModel& model, const std::vector<UIBankItemModel>& items);
    void Deinit();

    const Subject<UIBankItemModel>& SelectStream() const { return selectSubject; }
    const std::vector<UIBankItemViewBase*>& ItemViews() const { return itemViews; }

private:
    UIBankItemViewBase& CreateCard(const UIBankItemModel& item);
    float NormalizedPosition();
    void ActualizeArrows();
    void OnScroll();
    void OnScrollButtonPressed(bool toLeft);
    void GlideStep();

    Subject<UIBankItemModel> selectSubject;
    ui::Template cardTemplate = FindTemplate("card");
    ui::ScrollView& scrollRect;
    ui::Element& itemViewAnchor;
    ui::Button& leftScrollButton = Find<ui::Button>("leftScrollButton");
    ui::Button& rightScrollButton = Find<ui::Button>("rightScrollButton");
    ui::Element& startShade = Find("startShade");
    ui::Element& endShade = Find("endShade");
    ui::Element& emptyView = Find("emptyView");
    std::vector<UIBankItemViewBase*> itemViews;
    DisposableGroup disposables;
    float elementwidth = 0;
    std::optional<float> scrollTargetPoint;
};

class UIBankWindow final : public UIWindowAsync<UIBankWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::BankWindow;
    static constexpr std::string_view Layout = "windows/bank";

    // For the tour and the tests.
    const UIBankItemsView& ItemsView() const { return itemsView; }
    StoreItemCategory ShownCategory() const { return categorySwitcher.CurrentCategory.Get(); }
    bool IsWaiting() const { return IsBusy(); }

private:
    void OnWindowOpen(UIBankWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;
    void ReloadCategory(StoreItemCategory category);

    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    UIBankCategorySwitcher& categorySwitcher = Attach<UIBankCategorySwitcher>("categorySwitcher");
    UIBankItemsView& itemsView = Attach<UIBankItemsView>("itemsView");
    // Kept from one opening to the next, so that a bank opened from inside the bank still goes back to where it was
    // first opened from.
    UIWindowId executorWindowExcludeSelf = UIWindowId::MainWindow;
};

}  // namespace Tavrin::Ostra::Client
