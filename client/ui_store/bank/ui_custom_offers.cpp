/*
 * Loads the offers not yet bought and shows them one at a time, on a card that moves on by itself
 * and in a window that is paged by hand. In both, a model fetches and filters the list, an outer
 * class decides when to load it, and an inner view draws one offer and passes its presses up. The
 * outer classes number their loads, so a reply that a newer load has overtaken is dropped. A
 * view's Init adds subscriptions that its Deinit clears, so a change of offer runs Deinit first. A
 * passed reset time or a purchase loads the whole list again.
 */
#include "client/ui_store/bank/ui_custom_offers.h"

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_shared/rewards/ui_item_model.h"
#include "client/ui_shared/rewards/ui_product_amount.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/widgets/store_ui_utils.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UICustomOfferRotatorWindow);

namespace {

constexpr Duration RotationPeriod = 3000ms;

std::string TimeLeft(const CustomOfferModel& offer, const TimeSystem& time) {
    // The division drops the remainder and the 1 makes up for it: with 2500 left the formatter
    // gets 3, and with 400 left it gets 1, not 0.
    return SimpleUIUtils::FormatTimeReduced((offer.ResetTime - time.GetCurrentServerTime()) / 1000 + 1);
}

// One product of an offer: its amount with the icon of what it counts, or the name of a thing that has no amount.
std::string ProductText(const std::string& productKey, int amount) {
    const auto item = UIItemModel::FromStoreProductPair(productKey, amount);
    if (!item) return "";
    using enum UIItemModel::UIItemType;
    // Only these two types show an amount; a missing amount text becomes empty, which ContentsLine
    // leaves out.
    if (item->Type == Money || item->Type == Consumable) return ProductAmountText(productKey, amount).value_or("");
    const std::string name = item->GetName();
    // The item's own name comes first, and its text code is looked up only when that name is
    // empty.
    return name.empty() && !item->GetTextCode().empty() ? Localize(item->GetTextCode()) : name;
}

}  // namespace

std::string UICustomOfferView::ContentsLine(const Products& products) {
    std::string line;
    for (const auto& [productKey, amount] : products) {
        const std::string text = ProductText(productKey, amount);
        if (text.empty()) continue;
        // The gap goes in only before a text that follows another, so if the second of three
        // products has no text, the first and third still stand one gap apart.
        if (!line.empty()) line += "   ";
        line += text;
    }
    return line;
}

namespace {

// The texts and picture that both cards show.
void ShowOffer(ui::View& card, const CustomOfferModel& offer, const std::string& pictureResourceId,
               DisposableGroup& disposable) {
    ResourceSystem::Instance().SetPictureAsync(card.Root().Find<ui::Image>("background"), pictureResourceId);
    const CustomOfferContentDataDocument& content = offer.Content();
    // The handler keeps references to the card and the content, so it must be dropped while both
    // still exist. It goes into the caller's group, which the view's Deinit clears.
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe([&card, &content] {
        card.Root().Find<ui::Text>("header").SetText(Localize(content.headerCode));
        card.Root().Find<ui::Text>("discount").SetText(Localize(content.discountCode));
    });
}

}  // namespace

UICustomOfferWidgetModel::UICustomOfferWidgetModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      customOfferSystem(locator.GetSystem<CustomOfferSystem>()) {}

Task<int> UICustomOfferWidgetModel::LoadOfferList() {
    Block = true;
    // The next SetNextIndex adds 1 to this, so a fresh list starts on its first offer.
    currentIndex = -1;
    std::vector<CustomOfferModel> offers = co_await customOfferSystem.GetCustomOfferList();
    std::erase_if(offers, [](const CustomOfferModel& offer) { return offer.IsBought; });
    customOffers = std::move(offers);
    Block = false;
    co_return CustomOffersCount();
}

void UICustomOfferWidgetModel::SetNextIndex() {
    if (customOffers.empty()) return;
    // Wraps round: with three offers the index goes from -1 to 0, 1, 2 and back to 0. With a
    // single offer it stays 0, and the signal below still goes out. CurrentModel is set before the
    // signal because the widget's handler reads it.
    currentIndex = (currentIndex + 1) % CustomOffersCount();
    CurrentModel = customOffers[static_cast<std::size_t>(currentIndex)];
    CurrentModelChanged.Emit();
}

void UICustomOfferWidgetView::Init(Client::TimeSystem& time, CustomOfferModel offer) {
    timeSystem = &time;
    // The member is filled first because the parameter is empty after the move, and the handlers
    // and ShowOffer below work on the member.
    model = std::move(offer);
    disposable += time.TimeChanged.Subscribe([this] { UpdateTimer(); });
    disposable += Find<ui::Button>("actionButton").Clicked.Subscribe([this] { Clicked.Emit(model); });
    ShowOffer(*this, model, model.Content().iconResourceId, disposable);
    // Fills in the time at once, without waiting for the next tick.
    UpdateTimer();
}

void UICustomOfferWidgetView::UpdateTimer() {
    timer.SetText(TimeLeft(model, *timeSystem));
}

Task<> UICustomOfferWidget::Init(std::shared_ptr<UICustomOfferWidgetModel> model) {
    widgetModel = std::move(model);
    // Kept apart from whileShown, which each reload clears: this subscription lasts from Init to
    // Deinit.
    clicks = viewInstance.Clicked.Subscribe([this](const CustomOfferModel& offer) { OnViewClicked(offer); });
    // A release that came after whileShown was cleared went unheard, and a flag left set would
    // keep the card from moving on.
    held = false;
    co_await InternalInit();
}

void UICustomOfferWidget::Deinit() {
    clicks.Dispose();
    InternalDeinit();
    CancelTasks();
    // The model is null if the widget closes before its Init.
    if (widgetModel) widgetModel->CancelTasks();
    container.SetActive(false);
}

// A member coroutine: it ends with the widget's opening, and a newer load makes an older one give up.
Task<> UICustomOfferWidget::InternalInit() {
    const int load = ++loads;
    const int count = co_await widgetModel->LoadOfferList();
    // If a second load starts while the first one waits, loads is 2 when the first resumes with
    // its 1, and it leaves without touching the card or adding a second set of subscriptions.
    if (load != loads) co_return;
    container.SetActive(count != 0);
    if (count == 0) co_return;

    UICustomOfferWidgetModel& model = *widgetModel;
    // Runs before CurrentModelChanged has its handler, so the first card is drawn once, by the
    // direct Init further down. The count is not 0 here, so CurrentModel is sure to be filled.
    model.SetNextIndex();
    whileShown += model.TimeSystem.TimeChanged.Subscribe([this](std::int64_t now) {
        // Looks only at the offer on the card; another one that has run out is noticed when its
        // turn comes.
        if (widgetModel->CurrentModel && widgetModel->CurrentModel->ResetTime < now) Reload();
    });
    whileShown += model.CustomOfferBought().Subscribe([this] { Reload(); });
    whileShown += model.CurrentModelChanged.Subscribe([this] {
        // A card that fails to build is logged here, so the exception does not travel back through
        // the signal into SetNextIndex and the timer's handler.
        try {
            viewInstance.Deinit();
            viewInstance.Init(widgetModel->TimeSystem, *widgetModel->CurrentModel);
        } catch (const std::exception& error) {
            LogSystem::Instance().LogWarning(error.what());
        }
    });
    viewInstance.Init(model.TimeSystem, *model.CurrentModel);
    // Not while a finger is on the card, whose press opens the rotator on the offer that it began on, nor while a
    // window is over the lobby, such as the rotator itself, which would show one offer over the card and another on it.
    whileShown += actionButton.Pointer().Pressed.Subscribe([this](const ui::PointerEvent&) { held = true; });
    whileShown += actionButton.Pointer().Released.Subscribe([this](const ui::PointerEvent&) { held = false; });
    whileShown += Interval(RotationPeriod).Subscribe([this] {
        const UIWindowBase* const top = UISystem::Instance().GetTopMostWindow();
        if (!held && top && top->WindowId() == UIWindowId::MainWindow) widgetModel->SetNextIndex();
    });
}

// Leaves the container as it is, so during a reload the card stays visible with its last texts
// until the new count is known.
void UICustomOfferWidget::InternalDeinit() {
    whileShown.Clear();
    viewInstance.Deinit();
}

// Called from a tick or a purchase: the old subscriptions go at once, the new load starts next.
void UICustomOfferWidget::Reload() {
    InternalDeinit();
    widgetModel->CancelTasks();
    InternalInit();
}

void UICustomOfferWidget::OnViewClicked(const CustomOfferModel& offer) {
    if (widgetModel->Block) return;
    UIStack::Instance().Open<UICustomOfferRotatorWindow>(offer.ContentId);
}

UICustomOfferRotatorWindowModel::UICustomOfferRotatorWindowModel(IGameSystemLocator& locator, std::string customOfferId)
    : GameSystemLocator(locator),
      TargetOfferId(std::move(customOfferId)),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      customOfferSystem(locator.GetSystem<CustomOfferSystem>()) {}

Task<std::vector<CustomOfferModel>> UICustomOfferRotatorWindowModel::GetOfferList() {
    // Held in a local so that it lasts across the wait and until the coroutine ends; an unnamed
    // result would be gone before the request began.
    const auto busy = Busy();
    std::vector<CustomOfferModel> offers = co_await customOfferSystem.GetCustomOfferList();
    std::erase_if(offers, [](const CustomOfferModel& offer) { return offer.IsBought; });
    co_return offers;
}

Task<MetaUniversalResponse> UICustomOfferRotatorWindowModel::BuyCustomOffer(std::string customOfferId) {
    const auto busy = Busy();
    co_return co_await customOfferSystem.Confirm(std::move(customOfferId));
}

void UICustomOfferView::Init(Client::TimeSystem& time, CustomOfferModel offer) {
    timeSystem = &time;
    model = std::move(offer);
    disposable += time.TimeChanged.Subscribe([this] { UpdateTimer(); });
    disposable += Find<ui::Button>("actionButton").Clicked.Subscribe([this] { Clicked.Emit(model); });
    ShowOffer(*this, model, model.Content().posterResourceId, disposable);
    UpdateTimer();
    price.SetText(model.Price);
    Find<ui::Text>("oldPrice").SetText(model.OldPrice);
    const std::string contents = ContentsLine(model.Content().products);
    Find<ui::Text>("contents").SetText(contents);
    Find("contentsPill").SetActive(!contents.empty());
    // The colour follows the same test that OnCustomOfferClicked uses to choose between buying and
    // the bank. It is set only here, so a changed state shows when the page is next built.
    price.SetColor(model.GetState() == CustomOfferState::CanBuy ? UISystem::ActiveTextColor
                                                                : UISystem::InsufficientTextColor);
}

void UICustomOfferView::UpdateTimer() {
    timer.SetText(TimeLeft(model, *timeSystem));
}

void UICustomOfferCountersView::Init(int totalCount) {
    // Adds to the markers already there, so Deinit has to come before another Init.
    for (int counter = 0; counter < totalCount; ++counter) itemViews.push_back(&counterTemplate.Create(Root()));
}

void UICustomOfferCountersView::SetCurrent(int index) {
    for (std::size_t counter = 0; counter < itemViews.size(); ++counter) {
        const bool isCurrent = static_cast<int>(counter) == index;
        itemViews[counter]->Find("activeState").SetActive(isCurrent);
        itemViews[counter]->Find("notActiveState").SetActive(!isCurrent);
    }
}

void UICustomOfferCountersView::Deinit() {
    // The list is emptied before the markers are removed, so a second Deinit finds nothing to do.
    for (ui::Element* counter : std::exchange(itemViews, {})) counter->Remove();
}

// The list must hold at least one offer, since the paging divides by its size and a page is drawn
// at once; the window closes itself on an empty list instead of calling this.
void UICustomOffersView::Init(Client::TimeSystem& time, std::vector<CustomOfferModel> list,
                              const std::string& targetOfferId) {
    timeSystem = &time;
    models = std::move(list);
    // The handlers keep this number by value, which holds because models is replaced only here,
    // after Deinit has dropped the old handlers.
    const int size = static_cast<int>(models.size());
    disposable +=
        Find<ui::Button>("leftButton").Clicked.Subscribe([this, size] { Show((currentIndex + size - 1) % size); });
    disposable += Find<ui::Button>("rightButton").Clicked.Subscribe([this, size] { Show((currentIndex + 1) % size); });
    disposable += swipeRegistrator.Swipe.Subscribe([this, size](SwipeDirection direction) {
        if (direction == SwipeDirection::Right) Show((currentIndex + size - 1) % size);
        if (direction == SwipeDirection::Left) Show((currentIndex + 1) % size);
    });
    const auto target = std::ranges::find(models, targetOfferId, &CustomOfferModel::ContentId);
    // An offer that is no longer in the list gives the first page. The window passes the same id
    // at each reload, so a reload returns to that offer and not to the page last viewed.
    currentIndex = target == models.end() ? 0 : static_cast<int>(target - models.begin());
    disposable += time.TimeChanged.Subscribe([this](std::int64_t now) { OnTimeChanged(now); });
    disposable += viewInstance.Clicked.Subscribe([this](const CustomOfferModel& offer) { Clicked.Emit(offer); });
    Find("leftButton").SetActive(size > 1);
    Find("rightButton").SetActive(size > 1);
    viewInstance.Init(time, models[static_cast<std::size_t>(currentIndex)]);
    counterInstance.Init(size);
    counterInstance.SetCurrent(currentIndex);
}

// The index must already lie within models, as the callers' remainder ensures.
void UICustomOffersView::Show(int index) {
    currentIndex = index;
    viewInstance.Deinit();
    viewInstance.Init(*timeSystem, models[static_cast<std::size_t>(currentIndex)]);
    counterInstance.SetCurrent(currentIndex);
}

// The reload changes the list, so the walk stops there.
void UICustomOffersView::OnTimeChanged(std::int64_t now) {
    // Every page is checked, not just the one in view. The comparison is strict: at 5000, an offer
    // that resets at 4999 asks for a reload and one that resets at 5000 does not.
    for (const CustomOfferModel& offer : models) {
        if (offer.ResetTime < now) {
            ReloadRequested.Emit(offer);
            return;
        }
    }
}

void UICustomOffersView::Deinit() {
    disposable.Clear();
    viewInstance.Deinit();
    counterInstance.Deinit();
}

void UICustomOfferRotatorWindow::OnWindowOpen(UICustomOfferRotatorWindowModel& /*model*/) {
    // Made once per opening and untouched by InternalDeinit, so these two go on working across
    // reloads.
    whileOpen += itemsView.Clicked.Subscribe([this](const CustomOfferModel& offer) { OnCustomOfferClicked(offer); });
    whileOpen += itemsView.ReloadRequested.Subscribe([this] { Reload(); });
    InternalInit();
}

Task<> UICustomOfferRotatorWindow::InternalInit() {
    if (inited) co_return;
    const int load = ++loads;
    std::vector<CustomOfferModel> offers = co_await Model().GetOfferList();
    // Asked again after the wait, because a newer load may have started or already built the
    // pages.
    if (load != loads || inited) co_return;
    if (offers.empty()) {
        CloseWindow();
        co_return;
    }
    itemsView.Init(Model().TimeSystem, std::move(offers), Model().TargetOfferId);
    inited = true;
}

void UICustomOfferRotatorWindow::InternalDeinit() {
    // Does nothing if the pages were never built, as when the window closes before its list
    // arrives, or if they were already taken down.
    if (!std::exchange(inited, false)) return;
    itemsView.Deinit();
}

void UICustomOfferRotatorWindow::Reload() {
    InternalDeinit();
    InternalInit();
}

// Takes the offer by value: the coroutine still uses it after waiting and after a reload, when the
// view's own list may have been replaced.
Task<> UICustomOfferRotatorWindow::OnCustomOfferClicked(CustomOfferModel offer) {
    if (offer.GetState() != CustomOfferState::CanBuy) {
        // The bank goes back to the lobby, not here, or its back button would lead round in a circle.
        IGameSystemLocator& locator = Model().GameSystemLocator;
        // The locator is fetched before the close, so that Model() is not needed after it.
        CloseWindow();
        SimpleUIUtils::OpenBank(locator, UIWindowId::MainWindow, offer.Content().storeItemLink);
        co_return;
    }
    const MetaUniversalResponse reply = co_await Model().BuyCustomOffer(offer.ContentId);
    // Reloads whether or not the purchase went through, and does not wait for the new list before
    // the reply is dealt with.
    Reload();
    if (reply.Success()) {
        UIStack::Instance().Open<UIRewardWindow>(reply.reward, Model().MetaModel);
    } else {
        UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
    }
}

}  // namespace Tavrin::Ostra::Client
