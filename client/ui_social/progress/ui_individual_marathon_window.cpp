/*
 * Runs a window of daily gifts: it works out how each day stands, draws the days and takes the
 * chosen gift, directly or by advert. The window model holds the chosen day and a cached list of
 * days, while states are asked of the marathon system on each call. A click on a day goes through
 * the list to SetSelectedModel, whose signal updates both the list's frame and the button. The
 * button's action sends the request, and Report turns the reply into RewardTaken or TakeFailed for
 * the window to answer. The widgets must be bound before the window sets the first choice, as that
 * signal draws them.
 */
#include "client/ui_social/progress/ui_individual_marathon_window.h"

#include <ranges>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "common/content/store_content.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIIndividualMarathonWindow);

namespace {

constexpr float FadedAlpha = 0.3F;

// Gives 0.3 for a faded element and 1 for a plain one, so each redraw also restores what an
// earlier state had faded.
float Fade(bool faded) {
    return faded ? FadedAlpha : 1;
}

}  // namespace

// The window's model

UIIndividualMarathonWindowModel::UIIndividualMarathonWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      individualMarathonSystem(locator.GetSystem<IndividualMarathonSystem>()),
      metaModel(locator.GetSystem<Client::MetaModel>()),
      advertSystem(locator.GetSystem<AdvertSystem>()) {}

// Passes on the meta model's own subject, so listeners also hear of changes that did not start in
// this window.
Subject<>& UIIndividualMarathonWindowModel::MarathonStateChanged() const {
    return metaModel.IndividualMarathonModel.StateChanged;
}

// Builds the list on the first call and keeps it for the model's life, so the returned reference
// stays good but later content changes are not picked up. Because the cache is an optional, an
// empty list also counts as built.
const std::vector<UIIndividualMarathonItemModel>& UIIndividualMarathonWindowModel::GetModels() {
    if (!modelsCache) {
        modelsCache.emplace();
        for (const auto& day : GetContent<IndividualMarathonContentDataCollection>().GetValues())
            modelsCache->push_back({&day});
    }
    return *modelsCache;
}

IndividualMarathonModelState UIIndividualMarathonWindowModel::GetModelState(
    const UIIndividualMarathonItemModel& day) const {
    using enum IndividualMarathonModelState;
    const bool taken = IsTaken(day);
    // Past is tested before current, and whatever is neither counts as future, even if it is
    // marked as taken.
    if (individualMarathonSystem.IsPastReward(day.Index())) return taken ? PastTaken : PastNotTaken;
    if (IsCurrent(day)) return taken ? CurrentTaken : CurrentNotTaken;
    return FutureNotTaken;
}

bool UIIndividualMarathonWindowModel::IsCurrent(const UIIndividualMarathonItemModel& day) const {
    return individualMarathonSystem.IsCurrentReward(day.Index());
}

bool UIIndividualMarathonWindowModel::IsTaken(const UIIndividualMarathonItemModel& day) const {
    return individualMarathonSystem.IsRewardAlreadyTaken(day.Index());
}

bool UIIndividualMarathonWindowModel::HasCurrentReward() {
    // Stops at the first day that is current and not taken; with no days the answer is false, and
    // the window may then be left.
    return std::ranges::any_of(GetModels(), [this](const auto& day) {
        return GetModelState(day) == IndividualMarathonModelState::CurrentNotTaken;
    });
}

// Picks by priority: today's waiting gift, then the latest missed day, then today's taken one,
// then the last day. With days 0 to 6, today 3 and days 1 and 2 missed, it gives 3 while today's
// gift waits and 2 once it is taken. With nothing missed it stays at 3.
std::optional<UIIndividualMarathonItemModel> UIIndividualMarathonWindowModel::GetCurrentModel() {
    using enum IndividualMarathonModelState;
    const auto& days = GetModels();
    // Without this, the final days.back() would be undefined behaviour on an empty list.
    if (days.empty()) return std::nullopt;
    const auto in = [this](IndividualMarathonModelState state) {
        return [this, state](const UIIndividualMarathonItemModel& day) { return GetModelState(day) == state; };
    };
    if (const auto day = std::ranges::find_if(days, in(CurrentNotTaken)); day != days.end()) return *day;
    // Searching from the end makes the latest missed day win. The reversed view has a name so that
    // the search and the end check use the same range.
    const auto reversed = std::views::reverse(days);
    if (const auto day = std::ranges::find_if(reversed, in(PastNotTaken)); day != reversed.end()) return *day;
    if (const auto day = std::ranges::find_if(days, in(CurrentTaken)); day != days.end()) return *day;
    // Reached when each day is either past and taken or still to come.
    return days.back();
}

std::optional<UIIndividualMarathonItemModel> UIIndividualMarathonWindowModel::GetSelectedModel() {
    // Stores the fallback without emitting. Listeners of SelectedModelChanged call this method, so
    // a signal here would re-enter them.
    if (!selectedModel) selectedModel = GetCurrentModel();
    return selectedModel;
}

void UIIndividualMarathonWindowModel::SetSelectedModel(std::optional<UIIndividualMarathonItemModel> day) {
    // Stored before the signal, because the listeners read the choice back at once. The signal
    // goes out even if the day is the same, which the window relies on for the first drawing.
    selectedModel = day;
    SelectedModelChanged.Emit();
}

bool UIIndividualMarathonWindowModel::IsAdvertAvailable() const {
    return advertSystem.AdvertState();
}

Task<> UIIndividualMarathonWindowModel::TakeReward(UIIndividualMarathonItemModel day) {
    // The named object lives until the coroutine ends, so it covers the wait and the listeners
    // that Report calls; an unnamed temporary would be gone before the request was sent.
    const auto busy = Busy();
    Report(co_await individualMarathonSystem.TakeRewardDirectly(day.Index()));
}

Task<> UIIndividualMarathonWindowModel::TakeRewardByAdvert(UIIndividualMarathonItemModel day) {
    const auto busy = Busy();
    Report(co_await individualMarathonSystem.TakeRewardByAdvert(day.Index()));
}

// Both ways of taking end here, so each reply raises exactly one of the two signals. Success
// passes on the reward alone, failure the whole reply.
void UIIndividualMarathonWindowModel::Report(const MetaUniversalResponse& response) {
    if (response.Success()) {
        RewardTaken.Emit(response.reward);
    } else {
        TakeFailed.Emit(response);
    }
}

// A day

void UIIndividualMarathonItemView::Init(UIIndividualMarathonWindowModel& newModel, UIIndividualMarathonItemModel day) {
    // The window model and the day must be set before RenderState, which dereferences both.
    windowModel = &newModel;
    model = day;
    // A second Init with this subscription still alive would report one click twice, so the list
    // calls Deinit on its views before it fills them again.
    disposable += selectButton.Clicked.Subscribe([this] { Selected.Emit(this); });
    RenderState(windowModel->GetModelState(day));
}

void UIIndividualMarathonItemView::RenderState(IndividualMarathonModelState state) {
    using enum IndividualMarathonModelState;
    const IndividualMarathonContentDataDocument& content = *model->contentPart;
    // The content counts days from 0 and the player from 1: index 0 is shown as 1.
    dayText.SetText(Format(Localize("window_individual_marathon_day"), content.index + 1));
    ResourceSystem::Instance().SetPictureAsync(bonusImage, content.iconResourceId);
    // Null when the link leads to no store item; the day is then still drawn, with an empty
    // comment key.
    const auto* item = GetContent<StoreItemContentDataCollection>().TryGetValue(content.storeItemLink);
    commentText.SetKey(item ? item->productAmountTitleCode : "");

    const bool taken = state == PastTaken || state == CurrentTaken;
    const bool future = state == FutureNotTaken;
    currentImage.SetActive(state == CurrentNotTaken || state == CurrentTaken);
    backgroundCanvasGroup.SetAlpha(Fade(future));
    // A taken day fades its picture but keeps its day text at full strength, while a future day
    // fades both. For CurrentTaken the picture gets 0.3 and the background 1.
    bonusImage.SetAlpha(Fade(taken || future));
    dayText.SetAlpha(Fade(future));
    commentText.SetAlpha(Fade(future));
    backgroundNormal.SetActive(!future);
    backgroundLocked.SetActive(future);
    takenIcon.SetActive(taken);
    // Availability is read at the moment of drawing, so the icon follows a change of it at the
    // next redraw.
    watchIcon.SetActive(state == PastNotTaken && windowModel->IsAdvertAvailable());
    commentText.SetActive(!taken);
    // A future day cannot be chosen; a day to take always can, also in a view that showed a taken one before.
    selectButton.SetInteractable(state == PastNotTaken || state == CurrentNotTaken);
}

// The days

void UIIndividualMarathonItemsView::Init(UIIndividualMarathonWindowModel& model) {
    windowModel = &model;
    // A new choice just moves the frame, while a change of the taken days fills each view again
    // and then restores the frame, since Init does not draw it.
    disposable += model.SelectedModelChanged.Subscribe([this] { SelectCurrentView(); });
    disposable += model.MarathonStateChanged().Subscribe([this] {
        DeinitViews();
        InitViews();
        SelectCurrentView();
    });
    // Adds views until there is one for each day. This has to come before InitViews, which looks
    // them up by position.
    for (std::size_t count = model.GetModels().size(); itemViews.size() < count;)
        itemViews.push_back(&dayTemplate.Create<UIIndividualMarathonItemView>(dayAnchor));
    InitViews();
}

void UIIndividualMarathonItemsView::Deinit() {
    UIWidget::Deinit();
    DeinitViews();
    // The exchange empties itemViews first, so no pointer to a removed view stays behind and the
    // next Init creates new ones.
    for (UIIndividualMarathonItemView* view : std::exchange(itemViews, {})) view->Root().Remove();
}

void UIIndividualMarathonItemsView::InitViews() {
    const auto& days = windowModel->GetModels();
    for (std::size_t position = 0; position < days.size(); ++position) {
        // Views and days are paired by position; at() throws if there are fewer views than days
        // instead of reading past the end.
        UIIndividualMarathonItemView& view = *itemViews.at(position);
        // Kept in a group of its own, so that DeinitViews can drop the clicks without ending the
        // list's subscriptions to the model, one of which may be running it.
        viewSubscriptions += view.Selected.Subscribe(
            [this](UIIndividualMarathonItemView* chosen) { windowModel->SetSelectedModel(chosen->Model()); });
        view.Init(*windowModel, days[position]);
    }
}

void UIIndividualMarathonItemsView::DeinitViews() {
    viewSubscriptions.Clear();
    for (UIIndividualMarathonItemView* view : itemViews) view->Deinit();
}

void UIIndividualMarathonItemsView::SelectCurrentView() {
    const auto selected = windowModel->GetSelectedModel();
    for (UIIndividualMarathonItemView* view : itemViews) {
        view->DeselectVisually();
        // The check of selected matters because two empty optionals compare equal: without it, a
        // view with no day would be framed when nothing is chosen.
        if (selected && view->Model() == selected) view->SelectVisually();
    }
}

// The action

void UIIndividualMarathonButtonView::Init(UIIndividualMarathonWindowModel& model) {
    windowModel = &model;
    // Nothing is drawn here yet; the first drawing comes with the choice that the window sets
    // after binding.
    disposable += model.SelectedModelChanged.Subscribe([this] { UpdateCurrentView(); });
    disposable += model.MarathonStateChanged().Subscribe([this] { UpdateCurrentView(); });
    disposable += actionButton.Clicked.Subscribe([this] { OnAction(); });
}

void UIIndividualMarathonButtonView::Deinit() {
    CancelTasks();
    UIWidget::Deinit();
}

void UIIndividualMarathonButtonView::UpdateCurrentView() {
    // GetSelectedModel falls back to a day whenever there is one, so the button is left as it is
    // only when the marathon has no days.
    if (const auto day = windowModel->GetSelectedModel()) RenderState(windowModel->GetModelState(*day));
}

void UIIndividualMarathonButtonView::RenderState(IndividualMarathonModelState state) {
    using enum IndividualMarathonModelState;
    switch (state) {
        case PastNotTaken: {
            // A missed day can be taken only by advert, so without one the button is disabled and
            // the text says why.
            const bool advert = windowModel->IsAdvertAvailable();
            commentText.SetKey(advert ? "window_individual_marathon_watch" : "window_individual_marathon_noadvert");
            actionButton.SetInteractable(advert);
            break;
        }
        case CurrentNotTaken:
            commentText.SetKey("window_individual_marathon_take");
            actionButton.SetInteractable(true);
            break;
        case FutureNotTaken:
            commentText.SetKey("window_individual_marathon_future");
            actionButton.SetInteractable(false);
            break;
        case PastTaken:
        case CurrentTaken:
            commentText.SetKey("window_individual_marathon_taken");
            actionButton.SetInteractable(false);
            break;
    }
}

// A member coroutine of the view: the window's closing ends it, not the request.
Task<> UIIndividualMarathonButtonView::OnAction() {
    UIIndividualMarathonWindowModel& model = *windowModel;
    // A copy taken before the wait: choosing another day meanwhile does not change which one is
    // requested.
    const auto day = model.GetSelectedModel();
    if (!day) co_return;
    // The state is asked again at the click, so a day that has changed since the button was drawn
    // sends no outdated request. Taken and future days end here and keep the choice.
    switch (model.GetModelState(*day)) {
        case IndividualMarathonModelState::PastNotTaken:
            co_await model.TakeRewardByAdvert(*day);
            break;
        case IndividualMarathonModelState::CurrentNotTaken:
            co_await model.TakeReward(*day);
            break;
        default:
            co_return;
    }
    // Runs after a failed take too. It clears the choice so that the next read picks anew: once
    // today's day 3 counts as taken and day 2 was missed, the choice moves to 2.
    model.SetSelectedModel(std::nullopt);
}

// The window

void UIIndividualMarathonWindow::OnWindowOpen(UIIndividualMarathonWindowModel& model) {
    // Reset on each opening, so that an earlier failure does not let the player out of this one.
    takeFailed = false;
    BindWidget(itemsView, model);
    BindWidget(buttonView, model);
    // Must follow the two bindings, as its signal makes the days and the button draw the choice.
    model.SetSelectedModel(model.GetCurrentModel());
    whileOpen += model.RewardTaken.Subscribe([this](const UserReward& reward) { OnRewardTaken(reward); });
    // A take that failed says so, and lets the player go.
    whileOpen += model.TakeFailed.Subscribe([this](const MetaUniversalResponse& reply) {
        // Both lines are needed: MayLeave reads the flag, while the button's visibility alone
        // would lead to an OnBack that refuses.
        takeFailed = true;
        backButton.SetActive(true);
        TellTakeFailed(reply);
    });
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel(), Id);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    PelmoSystem::Instance().SendEvent(PelmoEvent::IndividualMarathon);
    backButton.SetActive(!model.HasCurrentReward());
}

bool UIIndividualMarathonWindow::MayLeave() {
    return takeFailed || !Model().HasCurrentReward();
}

void UIIndividualMarathonWindow::OnBack() {
    // Hiding the button is not enough, since OnBack may be called without it; the rule is
    // therefore checked here too.
    if (!MayLeave()) return;
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

// A member coroutine of the window: once the reward has been looked at, the window goes if nothing is left today.
Task<> UIIndividualMarathonWindow::OnRewardTaken(UserReward reward) {
    UIIndividualMarathonWindowModel& model = Model();
    const auto rewardModel = UIStack::Instance().Open<UIRewardWindow>(reward, model.MetaModel());
    // The reward window's model is held by this coroutine during the wait, and what is left for
    // today is judged after it closes.
    co_await SimpleUIUtils::WaitForClose(*rewardModel);
    // A missed day taken by advert while today's gift still waits leaves the window open.
    // Otherwise it goes back to the main window, or just closes if BackTo returns false.
    if (!model.HasCurrentReward() && !UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
