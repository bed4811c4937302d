/*
 * Sells contracts and hands out their daily rewards, in a window with a store tab and a work tab.
 * The window's model answers both tabs from the content, the current contract and ContractSystem,
 * and remembers the chosen day. RefreshTab picks the tab by whether the contract is valid, at
 * opening and after ContractBought. Clicks go up from a view through its list to the drawer, which
 * sends the request in a coroutine and passes the reply to ShowRewardOrError. The work tab redraws
 * on the model's SelectedModelChanged and ContractStateChanged, not on the reply.
 */
#include "client/ui_social/progress/ui_contract_window.h"

#include <ranges>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/widgets/time_widgets.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIContractWindow);

namespace {

constexpr float FadedAlpha = 0.3F;

float Fade(bool faded) {
    return faded ? FadedAlpha : 1;
}

}  // namespace

// The purchase, the taking of a day and the repeated request for the first reward all end here.
// The reward is read only from a successful reply; a failed one is handed on whole, so that the
// message can depend on it.
void ShowRewardOrError(const MetaUniversalResponse& response, const MetaModel& metaModel) {
    if (response.Success()) {
        UIStack::Instance().Open<UIRewardWindow>(response.reward, metaModel);
    } else {
        TellTakeFailed(response);
    }
}

// A day

ContractRewardState UIContractRewardModel::GetState() const {
    // A day stores no state but asks the window's model each time, so an old copy still answers
    // for the present moment. It must not be used after that model is gone.
    return windowModel->GetContractRewardState(*this);
}

bool UIContractRewardModel::IsAdvertAvailable() const {
    return windowModel->IsAdvertAvailable();
}

std::int64_t UIContractRewardModel::GetReadyTime() const {
    return windowModel->GetReadyTime(*this);
}

// The window's model

UIContractWindowModel::UIContractWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      TimeSystem(locator.GetSystem<Client::TimeSystem>()),
      contractSystem(locator.GetSystem<ContractSystem>()),
      bankHardSystem(locator.GetSystem<BankHardSystem>()),
      advertSystem(locator.GetSystem<AdvertSystem>()) {}

Subject<>& UIContractWindowModel::ContractStateChanged() const {
    return MetaModel.ContractModel.StateChanged;
}

bool UIContractWindowModel::IsContractValid() const {
    return contractSystem.IsContractValid();
}

std::vector<UIContractModel> UIContractWindowModel::GetContractModels() const {
    std::vector<UIContractModel> models;
    const auto& bankItems = GetContent<BankItemContentDataCollection>();
    for (const ContractContentDataDocument& contract : GetContent<ContractContentDataCollection>().GetValues()) {
        // A contract whose bank item is not in the content is still listed, with "No price" in
        // place of the price.
        const BankItemContentDataDocument* bankItem = bankItems.TryGetValue(contract.bankItemLink);
        // The list is still empty while the first entry is being built, so the first contract
        // becomes Blue and those after it Gold. The entry points to the content's document instead
        // of copying it.
        models.push_back({.contractContent = &contract,
                          .contractPrice = bankItem ? bankHardSystem.GetBankItemPrice(*bankItem) : "No price",
                          .gradientType = models.empty() ? UIContractModel::GradientType::Blue
                                                         : UIContractModel::GradientType::Gold});
    }
    return models;
}

// Indices run from 0 to daysDuration - 1, so a contract of 30 days gives 0 to 29. Without a
// contract the list is empty. The method is not const because each day gets a reference to this
// model for its later questions.
std::vector<UIContractRewardModel> UIContractWindowModel::GetContractRewardModels() {
    std::vector<UIContractRewardModel> days;
    const auto& contract = MetaModel.ContractModel.CurrentContract;
    if (!contract) return days;
    const ContractContentDataDocument& content = contract->Content();
    for (int index = 0; index < content.daysDuration; ++index) days.emplace_back(content, *this, index);
    return days;
}

ContractRewardState UIContractWindowModel::GetContractRewardState(const UIContractRewardModel& model) const {
    const int index = model.Index();
    const bool taken = contractSystem.IsRewardAlreadyTaken(index);
    if (contractSystem.IsPastReward(index))
        return taken ? ContractRewardState::PastTaken : ContractRewardState::PastNotTaken;
    if (contractSystem.IsCurrentReward(index))
        return taken ? ContractRewardState::CurrentTaken : ContractRewardState::CurrentNotTaken;
    // Neither past nor current, so the day is still to come. There is no taken state for such a
    // day, and the taken flag is not looked at here.
    return ContractRewardState::FutureNotTaken;
}

bool UIContractWindowModel::IsAdvertAvailable() const {
    return advertSystem.AdvertState();
}

std::int64_t UIContractWindowModel::GetReadyTime(const UIContractRewardModel& model) const {
    const auto& contract = MetaModel.ContractModel.CurrentContract;
    // Here -1 means that there is no contract; it is not a time to count from.
    if (!contract) return -1;
    // In 64 bits: a month of days in milliseconds does not fit in 32.
    return contract->StartTime + static_cast<std::int64_t>(model.Index()) * DayMilliseconds;
}

std::int64_t UIContractWindowModel::GetContractEndTime() const {
    const auto& contract = MetaModel.ContractModel.CurrentContract;
    if (!contract) return -1;
    // This is the moment at which one more day would have become ready: with 30 days the last
    // index is 29, ready 29 days after the start, and the contract ends a day later.
    return contract->StartTime + static_cast<std::int64_t>(contract->Content().daysDuration) * DayMilliseconds;
}

// More than a getter: when nothing is chosen it picks a day by GetCurrentModel and stores it,
// without emitting SelectedModelChanged. The stored day then stays until SetSelectedModel replaces
// or clears it. Without a contract the result is empty, and the next call tries again.
std::optional<UIContractRewardModel> UIContractWindowModel::GetSelectedModel() {
    if (!selectedModel) selectedModel = GetCurrentModel();
    return selectedModel;
}

// Emits even when the day is the same, which OpenPanel relies on to get its first drawing. The day
// is stored before the signal because the handlers read it back through GetSelectedModel. An empty
// model means "choose anew": the first handler that asks makes GetSelectedModel pick a day.
void UIContractWindowModel::SetSelectedModel(std::optional<UIContractRewardModel> model) {
    selectedModel = std::move(model);
    SelectedModelChanged.Emit();
}

// The order of the searches is the order of preference: today's reward if not taken, then the
// latest missed day, then today's taken one. If day 3 is today and taken, and days 0 and 2 were
// missed, the backward search gives day 2. The day is returned as a copy, since the list is local.
std::optional<UIContractRewardModel> UIContractWindowModel::GetCurrentModel() {
    const std::vector<UIContractRewardModel> days = GetContractRewardModels();
    if (days.empty()) return std::nullopt;
    const auto in = [](ContractRewardState state) {
        return [state](const UIContractRewardModel& day) { return day.GetState() == state; };
    };
    if (const auto day = std::ranges::find_if(days, in(ContractRewardState::CurrentNotTaken)); day != days.end())
        return *day;
    const auto reversed = std::views::reverse(days);
    if (const auto day = std::ranges::find_if(reversed, in(ContractRewardState::PastNotTaken)); day != reversed.end())
        return *day;
    if (const auto day = std::ranges::find_if(days, in(ContractRewardState::CurrentTaken)); day != days.end())
        return *day;
    // No day is current and none was missed, for instance when all are past and taken. An empty
    // list has already returned above, so back is allowed.
    return days.back();
}

// The contract must exist and still be valid: once it no longer is, the window stops asking for
// its first reward.
bool UIContractWindowModel::IsInitialRewardMissing() const {
    return MetaModel.ContractModel.CurrentContract && IsContractValid() &&
           !contractSystem.IsRewardAlreadyTaken(ContractSystem::InitialRewardIndex);
}

// The content is taken by value so that the coroutine has its own copy while it waits, whatever
// happens to the caller's.
Task<MetaUniversalResponse> UIContractWindowModel::BuyContract(ContractContentDataDocument content) {
    // The named local keeps what Busy returned until the coroutine ends, across the wait. Without
    // a name it would be destroyed at the end of this line.
    const auto busy = Busy();
    MetaUniversalResponse response = co_await contractSystem.BuyContract(std::move(content));
    // A paid contract leaves the store, also when its first reward did not come: the window takes it later.
    if (response.Success() || MetaModel.ContractModel.CurrentContract) ContractBought.Emit();
    // The signal has gone out before the caller gets the reply, so the window chooses its tab
    // first and the reward or the error is shown after that.
    co_return response;
}

Task<MetaUniversalResponse> UIContractWindowModel::TakeReward(int index) {
    const auto busy = Busy();
    co_return co_await contractSystem.TakeRewardDirectly(index);
}

Task<MetaUniversalResponse> UIContractWindowModel::TakeRewardByAdvert(int index) {
    const auto busy = Busy();
    co_return co_await contractSystem.TakeRewardByAdvert(index);
}

// The store tab

void UIContractView::Init(UIContractModel model) {
    // Stored before the subscriptions, because both the click and Redraw read it. Init has no
    // drawing call of its own and leaves that to the language subscription. Redraw dereferences
    // contractContent without a check, so the model must carry a document.
    contractModel = std::move(model);
    disposable += actionButton.Clicked.Subscribe([this] { Clicked.Emit(contractModel); });
    disposable +=
        LocalizationSystem::Instance().CurrentLanguage().Subscribe([this](const auto& /*language*/) { Redraw(); });
}

void UIContractView::Redraw() {
    const ContractContentDataDocument& content = *contractModel.contractContent;
    header.SetKey(content.headerCode);
    startAmountTitle.SetKey(content.startAmountCode);
    dailyAmountTitle.SetKey(content.dailyAmountCode);
    totalAmountTitle.SetKey(content.totalAmountCode);
    ResourceSystem::Instance().SetPictureAsync(picture, content.pictureResourceId);
    gradientBlue.SetActive(contractModel.gradientType == UIContractModel::GradientType::Blue);
    gradientGold.SetActive(contractModel.gradientType == UIContractModel::GradientType::Gold);
    // The store's own text of the price.
    price.SetLiteral(contractModel.contractPrice);
}

// Adds cards without removing earlier ones, so a Deinit has to come between two calls or the
// contracts would be listed twice. The store drawer pairs them in OpenPanel and ClosePanel.
void UIContractsView::Init(const std::vector<UIContractModel>& models) {
    for (const UIContractModel& model : models) {
        auto& view = contractTemplate.Create<UIContractView>(itemViewAnchor);
        disposable += view.Clicked.Subscribe([this](const UIContractModel& contract) { Clicked.Emit(contract); });
        view.Init(model);
        itemViews.push_back(&view);
    }
}

void UIContractsView::Deinit() {
    disposable.Clear();
    // The member list is emptied before the first card goes, so itemViews does not lead to a
    // removed card. These cards are created from a template and removed, unlike the days of the
    // work tab, which go back to a pool.
    for (UIContractView* view : std::exchange(itemViews, {})) {
        view->Deinit();
        view->Root().Remove();
    }
}

void UIContractStoreDrawer::Init(UIContractWindowModel& model) {
    UIPanelDrawer::Init(model);
    // Made once for the drawer and not at each opening: contractsView stays the same object while
    // its cards come and go.
    disposable +=
        contractsView.Clicked.Subscribe([this](const UIContractModel& contract) { OnContractClicked(contract); });
}

void UIContractStoreDrawer::OpenPanel() {
    UIPanelDrawer::OpenPanel();
    // The models are built again at each opening, so the cards show the contracts and prices of
    // that moment.
    contractsView.Init(windowModel->GetContractModels());
}

void UIContractStoreDrawer::ClosePanel() {
    UIPanelDrawer::ClosePanel();
    contractsView.Deinit();
}

// A member coroutine of the tab: the window's closing ends it, though not the payment, whose reply reaches the user.
Task<> UIContractStoreDrawer::OnContractClicked(UIContractModel contract) {
    // The contract came by value and so outlives the card that sent it: ContractBought can switch
    // the tab, and closing the store removes the cards, before the reply is shown below.
    UIContractWindowModel& model = *windowModel;
    const MetaUniversalResponse response = co_await model.BuyContract(*contract.contractContent);
    ShowRewardOrError(response, model.MetaModel);
}

// The work tab

void UIContractRewardView::Init(UIContractRewardModel day) {
    // Must be set before RenderState, which reads the day from it. The state is drawn once here;
    // when it changes, OnContractStateChanged builds the views anew.
    model = day;
    // A click just chooses the day, and the drawer's own button takes the reward. That is why a
    // future day can be clicked too: choosing it shows its countdown.
    disposable += actionButton.Clicked.Subscribe([this] { Clicked.Emit(*model); });
    RenderState(day.GetState());
}

void UIContractRewardView::RenderState(ContractRewardState state) {
    using enum ContractRewardState;
    const UIContractRewardModel& day = *model;
    header.SetText(Format(Localize("window_contract_day"), day.Index() + 1));
    ResourceSystem::Instance().SetPictureAsync(picture, day.Content().rewardPictureResourceId);
    commentText.SetKey(day.Content().dailyAmountRewardCode);

    // A taken day fades its picture to 0.3, hides the comment and keeps the header at full
    // strength. A future day fades background, picture, header and comment alike and shows the
    // locked background. A missed day and an open current one are drawn without fading.
    const bool taken = state == PastTaken || state == CurrentTaken;
    const bool future = state == FutureNotTaken;
    currentImage.SetActive(state == CurrentTaken || state == CurrentNotTaken);
    backgroundCanvasGroup.SetAlpha(Fade(future));
    picture.SetAlpha(Fade(taken || future));
    header.SetAlpha(Fade(future));
    commentText.SetAlpha(Fade(future));
    backgroundNormal.SetActive(!future);
    backgroundLocked.SetActive(future);
    takenIcon.SetActive(taken);
    // An advert is the way to take a missed day; today's reward is taken without one, so it gets
    // no icon.
    watchIcon.SetActive(state == PastNotTaken && day.IsAdvertAvailable());
    commentText.SetActive(!taken);
    // A pooled view may come from a taken day: the days still to take are chosen again.
    actionButton.SetInteractable(!taken);
}

void UIContractRewardsView::Init(const std::vector<UIContractRewardModel>& days) {
    auto& pool = UIPoolSystem::Instance().UIContractRewardPool;
    for (const UIContractRewardModel& day : days) {
        UIContractRewardView& view = pool.RentAndAnchor(viewAnchor);
        disposable += view.Clicked.Subscribe([this](const UIContractRewardModel& chosen) { Clicked.Emit(chosen); });
        view.Init(day);
        // A pooled view may still carry the mark of its last use. The drawer marks the chosen day
        // after this list is built.
        view.DeselectVisually();
        itemViews.push_back(&view);
    }
}

void UIContractRewardsView::Deinit() {
    // Comes before the views go back to the pool: a view rented again elsewhere would otherwise
    // still report its clicks to this list.
    disposable.Clear();
    auto& pool = UIPoolSystem::Instance().UIContractRewardPool;
    for (UIContractRewardView* view : std::exchange(itemViews, {})) {
        view->Deinit();
        pool.Return(*view);
    }
}

// Clears the old mark first, so an empty day, or one that is not in the list, leaves nothing
// marked. Days are compared by value, because the chosen one is a copy that may be older than the
// present views.
void UIContractRewardsView::SelectVisually(const std::optional<UIContractRewardModel>& day) {
    for (UIContractRewardView* view : itemViews) view->DeselectVisually();
    if (!day) return;
    for (UIContractRewardView* view : itemViews) {
        if (view->Model() == day) view->SelectVisually();
    }
}

UIContractWorkDrawer::UIContractWorkDrawer()
    : timeLeftWidget(Attach<UITimeLeftWidget>("timeLeftWidget")),
      daysLeftWidget(Attach<UIDaysLeftWidget>("daysLeftWidget")) {}

void UIContractWorkDrawer::Init(UIContractWindowModel& model) {
    UIPanelDrawer::Init(model);
    disposable += contractRewardsView.Clicked.Subscribe(
        [this](const UIContractRewardModel& day) { windowModel->SetSelectedModel(day); });
    disposable += actionButton.Clicked.Subscribe([this] { OnAction(); });
    timeLeftWidget.Init(model.TimeSystem);
    daysLeftWidget.Init(model.GetContractEndTime(), model.TimeSystem);
}

void UIContractWorkDrawer::Deinit() {
    // Stops a waiting OnAction first, so that it does not go on in a drawer whose subscriptions
    // and widgets are already shut down.
    CancelTasks();
    disposable.Clear();
    timeLeftWidget.Deinit();
    daysLeftWidget.Deinit();
}

void UIContractWorkDrawer::OpenPanel() {
    UIPanelDrawer::OpenPanel();
    // These two last until ClosePanel, while those in disposable last until Deinit. A closed tab
    // thus does not redraw on signals about views it has given back.
    whileOpen += windowModel->SelectedModelChanged.Subscribe([this] { OnSelectedModelChanged(); });
    whileOpen += windowModel->ContractStateChanged().Subscribe([this] { OnContractStateChanged(); });
    contractRewardsView.Init(windowModel->GetContractRewardModels());
    // Not a no-op: the getter fills in a day if none is chosen, and the setter emits, which makes
    // the handler subscribed above draw the button and mark the day. It has to stay after the
    // subscription and after the views are made, or there would be nothing to mark.
    windowModel->SetSelectedModel(windowModel->GetSelectedModel());
}

void UIContractWorkDrawer::ClosePanel() {
    UIPanelDrawer::ClosePanel();
    whileOpen.Clear();
    contractRewardsView.Deinit();
}

void UIContractWorkDrawer::OnSelectedModelChanged() {
    const auto day = windowModel->GetSelectedModel();
    UpdateActionButton(day);
    contractRewardsView.SelectVisually(day);
}

// Each view draws its state once in Init, so a change of the contract needs the list built anew.
// The chosen day is kept, and its mark has to be set again because the new views start without
// one.
void UIContractWorkDrawer::OnContractStateChanged() {
    const auto day = windowModel->GetSelectedModel();
    UpdateActionButton(day);
    contractRewardsView.Deinit();
    contractRewardsView.Init(windowModel->GetContractRewardModels());
    contractRewardsView.SelectVisually(day);
}

void UIContractWorkDrawer::UpdateActionButton(const std::optional<UIContractRewardModel>& day) {
    using enum ContractRewardState;
    // Starts from a visible button and a hidden countdown, so the cases below change just what
    // differs and nothing remains from the day shown before.
    actionButton.SetActive(true);
    futureGroup.SetActive(false);
    if (!day) {
        actionButton.SetActive(false);
        selectedDayText.SetText("");
        selectedRewardText.SetText("");
        return;
    }
    selectedDayText.SetText(Format(Localize("window_contract_day"), day->Index() + 1));
    selectedRewardText.SetKey(day->Content().dailyAmountRewardCode);
    switch (day->GetState()) {
        case PastTaken:
        case CurrentTaken:
            actionTitle.SetKey("window_contract_taken");
            actionButton.SetInteractable(false);
            break;
        case PastNotTaken: {
            // Without an advert the button stays visible but disabled, with a title that says why
            // a missed day cannot be taken now.
            const bool advert = day->IsAdvertAvailable();
            actionTitle.SetKey(advert ? "window_contract_watch" : "window_contract_noadvert");
            actionButton.SetInteractable(advert);
            break;
        }
        case CurrentNotTaken:
            actionTitle.SetKey("window_contract_take");
            actionButton.SetInteractable(true);
            break;
        case FutureNotTaken:
            actionTitle.SetKey("window_contract_future");
            actionButton.SetInteractable(false);
            actionButton.SetActive(false);
            // The countdown to the day, in place of the button.
            futureGroup.SetActive(true);
            timeLeftWidget.Refresh(day->GetReadyTime());
            break;
    }
}

// A member coroutine of the tab, which ends when the window closes; the request itself goes on.
Task<> UIContractWorkDrawer::OnAction() {
    UIContractWindowModel& model = *windowModel;
    // The reply is empty when there was nothing to take, and then no window opens. A failed
    // request does have a reply and so shows its error.
    const auto response = co_await HandleState(model.GetSelectedModel());
    if (response) ShowRewardOrError(*response, model.MetaModel);
}

// The day comes by value, so the index asked for stays that of the click even if the user chooses
// another day during the wait.
Task<std::optional<MetaUniversalResponse>> UIContractWorkDrawer::HandleState(std::optional<UIContractRewardModel> day) {
    if (!day) co_return std::nullopt;
    UIContractWindowModel& model = *windowModel;
    std::optional<MetaUniversalResponse> response;
    // The state is asked again at the click instead of being taken from the button as drawn. If
    // day 3 was drawn as today's and midnight of the contract has passed since, it is now a missed
    // day and goes by advert.
    switch (day->GetState()) {
        case ContractRewardState::PastNotTaken:
            response = co_await model.TakeRewardByAdvert(day->Index());
            break;
        case ContractRewardState::CurrentNotTaken:
            response = co_await model.TakeDailyReward(day->Index());
            break;
        // Taken and future days: nothing is sent, and the choice stays as it was.
        default:
            co_return std::nullopt;
    }
    // Done after success and failure alike, so that a day is chosen anew. Once day 3 counts as
    // taken and day 1 was missed, the tab moves on to day 1; after a failure, today's open reward
    // is picked again.
    model.SetSelectedModel(std::nullopt);
    co_return response;
}

// The window

UIContractWindow::UIContractWindow() : moneyWidget(Attach<UIMoneyHeaderWidget>("moneyWidget")) {}

void UIContractWindow::OnWindowOpen(UIContractWindowModel& model) {
    // Comes before RefreshTab, because the drawers read the model they were given as soon as their
    // panel opens.
    BindWidget(panelSwitcher, model);
    BindWidget(moneyWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::ContractWindow);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    whileOpen += model.ContractBought.Subscribe([this] { RefreshTab(); });
    RefreshTab();
    // Asked at opening and not in RefreshTab, which also runs after a purchase: there the
    // purchase's own reply already tells about the first reward, and this would send a second
    // request at once.
    if (model.IsInitialRewardMissing()) TakeMissingInitialReward();
}

void UIContractWindow::RefreshTab() {
    panelSwitcher.OpenPanel(Model().IsContractValid() ? UIContractTab::ContractWork : UIContractTab::ContractStore);
}

void UIContractWindow::OnBack() {
    // This window closes by itself only when BackTo reports that it could not return to the main
    // window.
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

// A contract was paid for, but its first reward did not come: it is asked for at each opening until it does.
Task<> UIContractWindow::TakeMissingInitialReward() {
    UIContractWindowModel& model = Model();
    // Goes the direct way, without an advert, and leaves the chosen day alone, unlike HandleState.
    const MetaUniversalResponse response = co_await model.TakeReward(ContractSystem::InitialRewardIndex);
    ShowRewardOrError(response, model.MetaModel);
}

}  // namespace Tavrin::Ostra::Client
