/*
 * Fills the scrolling list of tasks with pooled rows, marks rows as seen once they have been in
 * view, and places the new-feature mark on one of them. A row emits its task when a button is
 * pressed, and the list passes that on through its own subjects, so the window subscribes once
 * however often the rows change. The list must be filled before the mark is refreshed, and the
 * mark must be taken off before the rows are returned, since it is parented to a row.
 */
#include "client/ui_social/progress/ui_tasks_view.h"

#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/ui_shared/widgets/battle_button.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_social/guidance/ui_feature_highlighter.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "engine/reactive/timers.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

// A row

void UITaskView::Init(std::shared_ptr<UITaskModel> newModel) {
    model = std::move(newModel);
    const bool completed = model->Completed();
    collectButton.SetActive(completed);
    collectButton.SetInteractable(completed);
    disposable += collectButton.Clicked.Subscribe([this] { CollectButtonClicked.Emit(model); });

    helperButton.SetActive(!completed);
    // A task may have no helper, and one that it has may be unable to run now; in both cases the
    // button stays visible but dead.
    helperButton.SetInteractable(model->Helper() && model->Helper()->CanExecute());
    disposable += helperButton.Clicked.Subscribe([this] { HelperButtonClicked.Emit(model); });

    // After a battle the row only reports: its text takes the room of the buttons. Otherwise the button that the
    // row has takes the place at its end.
    const bool buttons = !model->AfterBattle();
    helperButtonAnchor.SetActive(buttons && !completed);
    collectButtonAnchor.SetActive(buttons && completed);
    Redraw();
}

void UITaskView::Redraw() {
    UpdateBackground();
    ResourceSystem::Instance().SetPictureAsync(icon, model->IconResourceId());
    infoTitle.SetKey(model->TitleCode());
    progressTitle.SetText(model->Progress());
    rewardTitle.SetKey(model->RewardCode());
    helperButton.Label().SetKey(model->HelperButtonCode());
    progress.SetFill(model->ProgressNormalized());
    // A finished task keeps its alert even after it was seen, while an unfinished one loses it on
    // the first sighting.
    alert.SetActive(model->Completed() || !model->Seen());
    alertDone.SetActive(model->Completed());
    alertNew.SetActive(!model->Completed());
}

void UITaskView::UpdateBackground() {
    const bool completed = model->Completed();
    // Finished wins over daily, so exactly one of the three backgrounds is on.
    const bool daily = !completed && model->Category() == TaskCategory::Daily;
    completedBack.SetActive(completed);
    dailyBack.SetActive(daily);
    commonBack.SetActive(!completed && !daily);
}

void UITaskView::Deinit() {
    // The click handlers emit the model, so they are dropped before it is released. A null model
    // is also what OnWasSeen takes for a parked row.
    disposable.Clear();
    model.reset();
}

void UITaskView::OnWasSeen() {
    // Returning early for a seen task spares a redraw at each visibility check.
    if (!model || model->Seen()) return;
    model->SetSeen(true);
    Redraw();
}

// The list

UITasksView::UITasksView()
    : scrollRect(Find<ui::ScrollView>("scrollRect")), battleButton(Attach<BattleButton>("battleButton")) {
    noTasksText.SetActive(false);
    battleButton.Root().SetActive(false);
}

ui::Element& UITasksView::Content() const {
    return scrollRect.Content();
}

void UITasksView::Init(const std::vector<std::shared_ptr<UITaskModel>>& models) {
    // Filling again first parks the rows of the last list, so Init can be called repeatedly
    // without losing any.
    Deinit();
    auto& pool = UIPoolSystem::Instance().UITaskViewPool;
    for (const auto& model : models) {
        UITaskView& view = pool.RentAndAnchor(scrollRect.Content());
        view.Init(model);
        disposable += view.CollectButtonClicked.Subscribe([this](const auto& task) { CollectClicked.Emit(task); });
        disposable += view.HelperButtonClicked.Subscribe([this](const auto& task) { HelperClicked.Emit(task); });
        viewInstances.push_back(&view);
    }
    const bool empty = models.empty();
    noTasksText.SetActive(empty);
    battleButton.Root().SetActive(empty);
    // The battle button is bound only when it is shown, and into the group that Deinit clears.
    if (empty) BindWidget(disposable, battleButton);

    scrollRect.SetPosition(0);
    scrollRect.StopMovement();
    SubscribeOnScrollMoved();
    // Rows that are in view from the start would otherwise go unseen until the player scrolls, so
    // one check runs a second after filling.
    disposable += Timer(visibilityCheckInterval).Subscribe([this] { OnScrollMoved(); });
}

void UITasksView::Deinit() {
    // The rows' subscriptions go first, so that no row calls back once it is parked.
    disposable.Clear();
    auto& pool = UIPoolSystem::Instance().UITaskViewPool;
    for (UITaskView* view : std::exchange(viewInstances, {})) {
        view->Deinit();
        pool.Return(*view);
    }
    noTasksText.SetActive(false);
    battleButton.Root().SetActive(false);
}

// Scrolling only raises a flag, and the interval looks at it once a second and lowers it. However
// many position changes arrive, the rows are measured at most once per tick. The flag is shared
// because both handlers need it after this method has returned.
void UITasksView::SubscribeOnScrollMoved() {
    auto scrollMoved = std::make_shared<bool>(false);
    disposable += scrollRect.PositionChanged.Subscribe([scrollMoved](float /*position*/) { *scrollMoved = true; });
    disposable += Interval(visibilityCheckInterval).Subscribe([this, scrollMoved] {
        if (!std::exchange(*scrollMoved, false)) return;
        OnScrollMoved();
    });
}

void UITasksView::OnScrollMoved() {
    const ui::Rect viewport = scrollRect.ScreenRect();
    for (UITaskView* view : viewInstances) {
        // The middle decides, so a row cut by the edge may count. With a view from 0 to 600, a row
        // from 520 to 620 has its middle at 570 and is seen; one from 560 to 660 has it at 610 and
        // is not.
        const Vec2 centre = view->Root().ScreenRect().Center();
        const bool inside = centre.x >= viewport.Min.x && centre.x <= viewport.Max.x && centre.y >= viewport.Min.y &&
                            centre.y <= viewport.Max.y;
        if (inside) view->OnWasSeen();
    }
}

UITaskView* UITasksView::FirstCompletedTask() const {
    for (UITaskView* view : viewInstances) {
        if (view->Model()->Completed()) return view;
    }
    return nullptr;
}

UITaskView* UITasksView::FirstRunningTask() const {
    for (UITaskView* view : viewInstances) {
        // Tutorial tasks are passed over even when they are active.
        if (view->Model()->Active() && view->Model()->TaskData().Content().type != "tutorial") return view;
    }
    return nullptr;
}

// The first visit's mark

UITasksWindowFeatureRefresher::UITasksWindowFeatureRefresher(UITasksView& tasksView)
    : feature(Attach<UIFeatureView>("taskFeature", FeatureType::TasksFirst)), tasksView(tasksView), home(Root()) {}

// Undoes everything that Place did. Clearing the group also cancels a placement still waiting for
// its frame, and moving the mark home detaches it from a row that is about to be pooled.
void UITasksWindowFeatureRefresher::HideFeature() {
    taskDisposable.Clear();
    feature.Deinit();
    feature.ToggleVisibility(false);
    feature.ToggleUsability(false);
    feature.ToggleLight(false);
    feature.Root().SetParent(home);
}

bool UITasksWindowFeatureRefresher::CheckLevel() const {
    // The limit itself is excluded: a level value of 6 passes and 7 does not. Inject must have
    // been called before.
    return metaModel->UserLevel.Get() < LevelLimit;
}

void UITasksWindowFeatureRefresher::RefreshFeatureView() {
    try {
        HideFeature();
        if (!featureHighlighterSystem->CheckNew(FeatureType::TasksFirst) || !CheckLevel()) return;
        UITaskView* completed = tasksView.FirstCompletedTask();
        // A finished task comes first, as there is a reward to collect; a running one is the
        // second choice.
        UITaskView* target = completed ? completed : tasksView.FirstRunningTask();
        if (!target) return;
        // The row has its place only after the next layout.
        const bool running = completed == nullptr;
        // The target is a raw pointer to a pooled row, so this wait belongs to the group that
        // HideFeature clears before rows are parked.
        taskDisposable += FrameTimer(1).Subscribe([this, target, running] { Place(*target, running); });
    } catch (const std::exception& error) {
        LogSystem::Instance().LogError(error.what());
    }
}

void UITasksWindowFeatureRefresher::Place(UITaskView& target, bool running) {
    // The mark rides on the row, so that it scrolls with it.
    feature.Root().SetParent(target.FeatureAnchor());
    feature.ToggleVisibility(true);
    // It lies over the row, whose buttons must still take the touches.
    feature.ToggleUsability(false);
    feature.ToggleLight(true);
    // On a finished row the mark only points. A running row also ties it to the helper button, and
    // a click on it turns the light off.
    if (!running) return;
    feature.OverrideActivators({&target.HelperButton()});
    taskDisposable += feature.Clicked.Subscribe([this] { OnFeatureClicked(); });
}

// The light is turned off in the highlighter system as well as on the mark itself.
void UITasksWindowFeatureRefresher::OnFeatureClicked() {
    featureHighlighterSystem->ToggleFeatureLight(feature.FeatureType, false);
    feature.ToggleLight(false);
}

void UITasksWindowFeatureRefresher::ClearSubsriptions() {
    HideFeature();
}

}  // namespace Tavrin::Ostra::Client
