/*
 * Runs the bank's window: it binds the tabs to the model, shows the chosen tab's entries as a
 * strip of cards and hands a pressed card to the model to buy. A change of tab and the model's
 * request for a refresh both end in ReloadCategory, which throws the old cards away and builds new
 * ones. The strip scrolls by finger or by arrow; an arrow sets a target, and a step at each frame
 * speeds the strip towards it. The target is dropped on arrival, near either end, or when a drag
 * starts.
 */
#include "client/ui_store/bank/ui_bank_window.h"

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/widgets/ui_strip_ends.h"
#include "engine/data/enum_names.h"
#include "engine/reactive/loop.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIBankWindow);

namespace {

// The share of the scroll range that counts as being at an end: with a range of 1000, about the
// first and the last 10.
constexpr float EdgeShare = 0.01F;

}  // namespace

void UIBankCategoryDrawer::UpdateLocalization() {
    // The key is made from the category's name, so a new category needs a text under its own key.
    categoryName.SetText(Localize(fmt::format("window_bank_category_{}", EnumName(CategoryData()))));
}

UICategoryDrawer<StoreItemCategory>& UIBankCategorySwitcher::CreateCategoryDrawer(ui::Element& categoryAnchor) {
    return drawerTemplate.Create<UIBankCategoryDrawer>(categoryAnchor);
}

// The anchor is taken from scrollRect, so scrollRect must stay declared before it in the class:
// members are initialised in the order of declaration, not of this list.
UIBankItemsView::UIBankItemsView()
    : scrollRect(Find<ui::ScrollView>("scrollRect")), itemViewAnchor(scrollRect.Content()) {}

UIBankItemViewBase& UIBankItemsView::CreateCard(const UIBankItemModel& item) {
    using enum StoreItemCategory;
    // The kind of card has to fit the pointer the entry carries. Gold and Premium cards read
    // bankItem; a new category that falls to the default gets a card that reads storeItem.
    switch (item.category) {
        case Gold:
            return cardTemplate.Create<UIBankItemGoldView>(itemViewAnchor);
        case Premium:
            return cardTemplate.Create<UIBankItemPremiumView>(itemViewAnchor);
        case FreeGold:
            return cardTemplate.Create<UIBankItemFreeGoldView>(itemViewAnchor);
        case AdvertGold:
            return cardTemplate.Create<UIBankItemAdvertGoldView>(itemViewAnchor);
        case AdvertChest:
            return cardTemplate.Create<UIBankItemAdvertChestView>(itemViewAnchor);
        case Chest:
            return cardTemplate.Create<UIBankItemChestView>(itemViewAnchor);
        default:
            // Silver, suites and sales.
            return cardTemplate.Create<UIBankItemCommonView>(itemViewAnchor);
    }
}

// Appends cards and subscriptions to those that are there, so Deinit must come first when the
// strip is filled again.
void UIBankItemsView::Init(UIBankWindowModel& model, const std::vector<UIBankItemModel>& items) {
    for (const UIBankItemModel& item : items) {
        UIBankItemViewBase& card = CreateCard(item);
        // Goes through the strip's own subject, so that a listener to SelectStream stays
        // subscribed while the cards are replaced.
        disposables += card.Clicked.Subscribe([this](const UIBankItemModel& pressed) { selectSubject.Emit(pressed); });
        card.Init(model, item);
        itemViews.push_back(&card);
    }
    emptyView.SetActive(items.empty());

    constexpr float CardWidth = 232;
    constexpr float Spacing = 16;
    // 232 + 8 = 240. Serves both as the distance of one arrow press and as the speed that
    // GlideStep adds in a frame.
    elementwidth = CardWidth + 0.5F * Spacing;

    disposables += scrollRect.PositionChanged.Subscribe([this] { OnScroll(); });
    disposables += scrollRect.ContentResized.Subscribe([this] { ActualizeArrows(); });
    // The finger wins: without a target GlideStep does nothing.
    disposables += scrollRect.DragStarted.Subscribe([this] { scrollTargetPoint.reset(); });
    disposables += leftScrollButton.Clicked.Subscribe([this] { OnScrollButtonPressed(true); });
    disposables += rightScrollButton.Clicked.Subscribe([this] { OnScrollButtonPressed(false); });
    disposables += EveryFrame().Subscribe([this] { GlideStep(); });
    FollowStripEnds(scrollRect, startShade, endShade, disposables);

    // A new set of cards starts at its beginning and at rest, with no target left from the
    // previous one. The arrows are then set outright, without relying on a scroll event.
    scrollRect.SetPosition(0);
    scrollRect.StopMovement();
    scrollTargetPoint.reset();
    ActualizeArrows();
}

void UIBankItemsView::Deinit() {
    disposables.Clear();
    // The exchange empties the member first, so ItemViews never offers a card that is being taken
    // down; the loop runs over the old list, which lives until it ends.
    for (UIBankItemViewBase* card : std::exchange(itemViews, {})) {
        card->Deinit();
        card->Root().Remove();
    }
    scrollTargetPoint.reset();
}

float UIBankItemsView::NormalizedPosition() {
    const float range = scrollRect.Range();
    // With no range to scroll the position counts as 0, which avoids a division by zero.
    return range > 0 ? scrollRect.Position() / range : 0;
}

void UIBankItemsView::ActualizeArrows() {
    const bool scrolls = scrollRect.Range() > 0;
    // An arrow shows only when there is something to scroll to on its side. With a range of 1000,
    // position 5 hides the left one, 500 shows both and 995 hides the right one.
    leftScrollButton.SetActive(scrolls && NormalizedPosition() > EdgeShare);
    rightScrollButton.SetActive(scrolls && NormalizedPosition() < 1 - EdgeShare);
}

void UIBankItemsView::OnScroll() {
    ActualizeArrows();
    const float position = NormalizedPosition();
    // A target can lie beyond the end, such as 1200 in a range of 1000, and would never be
    // reached; GlideStep would go on pushing. So the glide is given up near an end.
    if (position <= EdgeShare || position >= 1 - EdgeShare) scrollTargetPoint.reset();
}

void UIBankItemsView::OnScrollButtonPressed(bool toLeft) {
    const float step = toLeft ? -elementwidth : elementwidth;
    // Presses add up during a glide: from position 100 the first press to the right aims at 340
    // and a second one at 580, wherever the strip has got to by then.
    scrollTargetPoint = (scrollTargetPoint ? *scrollTargetPoint : scrollRect.Position()) + step;
    // Off the hard edge first, or the glide would stop where it starts.
    const float range = scrollRect.Range();
    const float position = NormalizedPosition();
    if (position <= EdgeShare) {
        scrollRect.SetPosition(EdgeShare * range);
    } else if (position >= 1 - EdgeShare) {
        scrollRect.SetPosition((1 - EdgeShare) * range);
    }
}

// Each frame adds a card's width a second towards the target, so the glide speeds up until it arrives.
void UIBankItemsView::GlideStep() {
    if (!scrollTargetPoint) return;
    const float target = *scrollTargetPoint;
    const float position = scrollRect.Position();
    // Speed is added to what the strip already has, and its sign follows the side on which the
    // target lies.
    scrollRect.SetVelocity(scrollRect.Velocity() + (position < target ? elementwidth : -elementwidth));
    const float velocity = scrollRect.Velocity();
    // A frame can carry the strip past the target, so arrival is tested by direction and not by
    // equality. With target 340, position 352 and speed 720, this frame's 240 leaves 480, still to
    // the right and already past, so the strip stops.
    if ((velocity > 0 && position >= target) || (velocity < 0 && position <= target)) {
        scrollTargetPoint.reset();
        scrollRect.StopMovement();
    }
}

void UIBankWindow::OnWindowOpen(UIBankWindowModel& model) {
    // The cards are rebuilt, so a refresh also returns the strip to its beginning.
    whileOpen += model.RefreshRequested.Subscribe([this] { ReloadCategory(categorySwitcher.CurrentCategory.Get()); });
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(true, UISettingsCategoryType::Graphics); });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::BankWindow);
    // The entry is passed by value into BuyItem, which goes on after this handler has returned.
    whileOpen += itemsView.SelectStream().Subscribe([&model](const UIBankItemModel& item) { model.BuyItem(item); });
    // Subscribed before SelectCategory below, so that the first choice of a tab already fills the
    // strip.
    whileOpen += categorySwitcher.CurrentCategory.Stream().Subscribe(
        [this](StoreItemCategory category) { ReloadCategory(category); });
    BindWidget(
        categorySwitcher, model.GetAllItemCategories(),
        [&model](const StoreItemCategory& category) { return model.ValidateCategoryActive(category); },
        [&model](const StoreItemCategory& category) { return model.ValidateCategoryVisible(category); });
    categorySwitcher.SelectCategory(model.StartCategory);
    // A tab that is not offered: the strip says that there is nothing.
    if (categorySwitcher.CurrentCategory.Get() != model.StartCategory) itemsView.Init(model, {});
    UISystem::Instance().FaderController.ToggleOn(0);
    UISystem::Instance().ToggleDoll(false);
    if (model.ExecutorWindowId != UIWindowId::BankWindow) executorWindowExcludeSelf = model.ExecutorWindowId;
    PelmoSystem::Instance().SendEvent(PelmoEvent::Bank, -1);
    // Not awaited: the window is usable while the task is being advanced.
    model.AdvanceAdvertTask();
}

void UIBankWindow::OnWindowClose() {
    itemsView.Deinit();
}

void UIBankWindow::ReloadCategory(StoreItemCategory category) {
    // A category the model has no builder for gives an empty list, and Init then shows emptyView.
    const std::vector<UIBankItemModel> items = Model().GetItemsForCategory(category);
    itemsView.Deinit();
    itemsView.Init(Model(), items);
}

// A window that was never opened through the stack cannot be gone back to; the lobby always can.
void UIBankWindow::OnBack() {
    UIStack& stack = UIStack::Instance();
    // The left side is tried first; the lobby is asked for only if that has returned false.
    if (stack.BackTo(executorWindowExcludeSelf) || stack.BackTo(UIWindowId::MainWindow)) return;
    CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
