/*
 * Fills the reward track and the panels of the season window from a loaded season model. Data
 * enters through Init and goes to texts, pictures and visibility; presses travel the other way as
 * signals, relayed from cell to column to track until the window acts on them. Subscriptions
 * gather in a disposable that has to be cleared before the next Init, or one press would be
 * reported twice. The track builds its columns in steps and pools them, so until it is whole it
 * may hold fewer columns than the season has.
 */
#include "client/ui_social/season/ui_battle_season_views.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/meta_client/time_system.h"
#include "common/content/store_content.h"
#include "engine/data/text.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/timers.h"
#include "engine/ui/layout/arrange.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr float NotAvailableAlpha = 0.5F;
constexpr auto ScrollDelay = 100ms;
constexpr std::string_view SeasonMoneySprite = "<sprite name=battlepass>";

std::string Highlighted(const auto& value) {
    return Format("<color=#{0}>{1}</color>", UIBattleSeasonWindowModel::ActiveColor, value);
}

// Only the opacity changes, so both backgrounds stay active and exactly one of them shows after a
// call.
void SetBackActivity(ui::Element& commonBack, ui::Element& currentBack, bool isActive) {
    currentBack.SetAlpha(isActive ? 1 : 0);
    commonBack.SetAlpha(isActive ? 0 : 1);
}

}  // namespace

// The index counts from 0 but the rule works on the number shown, index + 1: indices 0, 4, 9 and
// 14 give columns 1, 5, 10 and 15. Index 0 needs its own test, since 1 is no multiple of 5.
bool IsHighlightedColumn(int index) {
    return index == 0 || (index + 1) % 5 == 0;
}

void UIBattleSeasonHeaderView::Init(const BattlePassPosition& position) {
    label.SetText(std::to_string(position.Index + 1));
    SetBackActivity(commonBack, currentBack, IsHighlightedColumn(position.Index));
}

void UIBattleSeasonPositionView::Init(const BattlePassPosition& position) {
    // Stored before the subscriptions because both handlers read the member. Init does not call
    // UpdateView itself; drawing is left to the language subscription, which also redraws the
    // title in a new language.
    battlePassPosition = position;
    disposable += actionButton.Clicked.Subscribe([this] { Clicked.Emit(battlePassPosition); });
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe([this] { UpdateView(); });
}

void UIBattleSeasonPositionView::UpdateView() {
    const BattlePassItem& item = battlePassPosition.ContentItem;
    ResourceSystem::Instance().SetPictureAsync(icon_reward, item.iconResourceId);
    title.SetText(Localize(item.amountCode));
    SetBackActivity(commonBack, currentBack, IsHighlightedColumn(battlePassPosition.Index));
    const BattlePassPositionState state = battlePassPosition.GetState();
    icon_reward.SetAlpha(state == BattlePassPositionState::NotAvailable ? NotAvailableAlpha : 1);
    icon_taken.SetActive(state == BattlePassPositionState::Taken);
    icon_available.SetActive(state == BattlePassPositionState::Available);
}

void UIBattleSeasonPositionView::SetSelection(const BattlePassPosition& position) {
    // Both parts are compared because the two cells of a column share an index and differ only by
    // pass.
    icon_selection.SetActive(position.PassId == battlePassPosition.PassId &&
                             position.Index == battlePassPosition.Index);
}

void UIBattleSeasonTupleView::Init(const UIBattleSeasonTuple& tuple) {
    // Presses of both cells are passed on unchanged, so the track needs one subscription per
    // column; the position sent tells which cell it was.
    for (UIBattleSeasonPositionView* cell : {&topPositionView, &bottomPositionView}) {
        disposable += cell->Clicked.Subscribe([this](const BattlePassPosition& position) { Clicked.Emit(position); });
    }
    headerView.Init(tuple.TopPosition);
    topPositionView.Init(tuple.TopPosition);
    bottomPositionView.Init(tuple.BottomPosition);
}

// The header subscribes to nothing, so only the two cells have to be released along with the
// column's own relays.
void UIBattleSeasonTupleView::Deinit() {
    disposable.Clear();
    topPositionView.Deinit();
    bottomPositionView.Deinit();
}

void UIBattleSeasonTupleView::SetSelection(const BattlePassPosition& position) {
    topPositionView.SetSelection(position);
    bottomPositionView.SetSelection(position);
}

void UIBattleSeasonView::Init(const UIBattleSeasonModel& model) {
    tuples = model.PositionTuples;
    // The first batch reaches from the start of the track to the right edge of the view at the
    // current scroll, which Deinit does not reset and which may therefore not be 0.
    AddColumns(ColumnsInView(scrollRect.Size().x, ColumnWidth(), scrollRect.Position()));
    if (IsWhole()) return;
    // Each frame asks for a total of two more columns than exist, and the handler ends its own
    // subscription once the last one is in.
    building = EveryFrame().Subscribe([this] {
        AddColumns(itemViews.size() + ColumnsPerFrame);
        if (IsWhole()) building.Dispose();
    });
}

// The result counts from the first column of the track, not from the scroll position, because
// AddColumns takes a total. With a column of 94 the step is 100; a track of 600 at scroll 0
// reaches 597, so 6 columns plus one spare give 7. At scroll 303 the reach is 900 and the result
// 10.
std::size_t UIBattleSeasonView::ColumnsInView(float trackWidth, float columnWidth, float scroll) {
    const float step = columnWidth + ColumnGap;
    if (step <= 0) return 0;
    const float reach = std::max(scroll, 0.F) + std::max(trackWidth, 0.F) - ContentPadding;
    // A negative reach, as with a track that has no width yet, is raised to 0, so at least one
    // column is asked for whenever the step is positive.
    return static_cast<std::size_t>(std::max(std::ceil(reach / step), 0.F)) + 1;
}

float UIBattleSeasonView::ColumnWidth() {
    // The first column is made here to be asked the width it would like, and waits among the free ones until used.
    if (viewInstances.empty()) {
        UIBattleSeasonTupleView& first = columnTemplate.Create<UIBattleSeasonTupleView>(scrollRect.Content());
        first.SetLayoutElementState(true);
        viewInstances.push_back(&first);
    }
    // Measured without a width limit instead of read from the layout, as a column that was only
    // just created has not been laid out.
    return ui::Measure(viewInstances.front()->Root(), Vec2(ui::Unlimited)).x;
}

// The count is a total, so asking for what is already there does nothing. The next tuple is found
// by the number of columns made, which keeps itemViews and tuples in step: column i always shows
// tuple i.
void UIBattleSeasonView::AddColumns(std::size_t count) {
    while (itemViews.size() < std::min(count, tuples.size())) {
        UIBattleSeasonTupleView& view = GetView();
        disposable += view.Clicked.Subscribe([this](const BattlePassPosition& position) { OnViewClicked(position); });
        view.Init(tuples[itemViews.size()]);
        // Columns made after SetSelection was called would otherwise miss the mark.
        if (selection) view.SetSelection(*selection);
        itemViews.push_back(&view);
    }
}

// The first freeInstanceIndex entries of viewInstances are in use and the rest are free. A new
// column is created only when none is free, and reuse follows the order of creation, so columns
// keep their places in the row.
UIBattleSeasonTupleView& UIBattleSeasonView::GetView() {
    if (freeInstanceIndex == viewInstances.size())
        viewInstances.push_back(&columnTemplate.Create<UIBattleSeasonTupleView>(scrollRect.Content()));
    UIBattleSeasonTupleView& view = *viewInstances[freeInstanceIndex++];
    view.SetLayoutElementState(false);
    return view;
}

// Only the count of used columns goes down; the view is not looked up in the pool. This works
// because Deinit releases all of them together: freeing a single one from the middle would make
// GetView hand out another that is still in use.
void UIBattleSeasonView::DestroyView(UIBattleSeasonTupleView& view) {
    --freeInstanceIndex;
    view.SetLayoutElementState(true);
}

void UIBattleSeasonView::Deinit() {
    // Stopped first, so that no later frame adds columns to a track that has been emptied.
    building.Dispose();
    for (UIBattleSeasonTupleView* view : itemViews) {
        view->Deinit();
        DestroyView(*view);
    }
    itemViews.clear();
    tuples.clear();
    selection.reset();
    // This also drops a scroll that SetTargetPosition has scheduled but not yet run.
    disposable.Clear();
}

void UIBattleSeasonView::SetSelection(const BattlePassPosition& position) {
    selection = position;
    for (UIBattleSeasonTupleView* view : itemViews) view->SetSelection(position);
}

void UIBattleSeasonView::OnViewClicked(const BattlePassPosition& position) {
    // The mark moves at once, before the window hears of the press and without waiting for it.
    SetSelection(position);
    Clicked.Emit(position);
}

void UIBattleSeasonView::SetTargetPosition(const BattlePassPosition& position) {
    scrollRect.StopMovement();
    // The index is copied because the position may be gone when the timer fires. The width is read
    // only then, from the first column as laid out. For index 10 and a width of 94 the target is 3
    // + 100 * 10 = 1003, and a track of 600 then needs 17 columns.
    disposable += Timer(ScrollDelay).Subscribe([this, index = position.Index] {
        if (itemViews.empty()) return;
        const float width = itemViews.front()->Root().Size().x;
        // The columns from the target on are there before it is scrolled to, however long the season.
        const float target = TargetScroll(width, index);
        AddColumns(ColumnsInView(scrollRect.Size().x, width, target));
        scrollRect.SetPosition(target);
    });
}

void UIBattleSeasonPreviewView::Init(const BattlePassPosition& position) {
    disposable += storeButton.Clicked.Subscribe([this] { Clicked.Emit(); });
    // The item is copied into the handler, which runs again on a language change, when the
    // position passed in may no longer exist.
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe([this, item = position.ContentItem] {
        ResourceSystem::Instance().SetPictureAsync(icon_reward, item.iconResourceId);
        amount.SetText(Localize(item.amountCode));
        title.SetText(Localize(item.titleCode));
    });
}

void UIBattleSeasonUpgradeView::Init(const UIBattleSeasonModel& model) {
    ResourceSystem::Instance().SetPictureAsync(basicPassIcon, model.BasicPass.Content().iconResourceId);
    ResourceSystem::Instance().SetPictureAsync(premiumPassIcon, model.PremiumPass.Content().iconResourceId);
    // At the last stage there is nothing left to upgrade to, so the button is disabled and its
    // label says so.
    const bool complete = UIBattleSeasonWindowModel::IsMaxStageReached(model);
    actionButton.SetInteractable(!complete);
    actionButton.Label().SetText(Localize(complete ? "window_season_pass_unavailable" : "item_upgrade"));
    disposable += actionButton.Clicked.Subscribe([this, model] { Clicked.Emit(model); });
}

void UIBattleSeasonStageView::Init(const UIBattleSeasonModel& model) {
    // Stage indices count from 0, so index 3 of a last index 29 reads 4 / 30, and -1, before the
    // first position, reads 0.
    progressText.SetText(Format("{0} / {1}", Highlighted(UIBattleSeasonWindowModel::GetCurrentStageIndex(model) + 1),
                                UIBattleSeasonWindowModel::GetMaxStageIndex(model) + 1));
}

void UIBattleSeasonProgressView::Init(const UIBattleSeasonModel& model) {
    const int stage = UIBattleSeasonWindowModel::GetCurrentStageIndex(model);
    const int width = UIBattleSeasonWindowModel::GetMaxProgressInStage(model);
    // A width of -1 stands for having no further stage, so it must be caught before it is used as
    // a divisor or shown.
    if (width == -1) {
        HandleMaxStage(stage);
    } else {
        HandleCommonStage(stage, UIBattleSeasonWindowModel::GetCurrentProgressInStage(model), width);
    }
}

void UIBattleSeasonProgressView::HandleMaxStage(int stage) {
    progressText.SetText(std::string(SeasonMoneySprite) + Localize("window_season_max"));
    // The numbers are one lower than in HandleCommonStage, so the full bar ends at the last stage:
    // index 29 shows 29 and 30, not 30 and 31.
    startStageText.SetText(Highlighted(stage));
    endStageText.SetText(std::to_string(stage + 1));
    progressBar.SetFill(1);
}

// Before the first position the stage is -1: the bar runs from nothing to the first position.
void UIBattleSeasonProgressView::HandleCommonStage(int stage, int progress, int width) {
    progressText.SetText(Format("{0}{1} / {2}", SeasonMoneySprite, Highlighted(progress), width));
    startStageText.SetText(Highlighted(stage + 1));
    endStageText.SetText(std::to_string(stage + 2));
    // A width of 0 fills the bar instead of dividing by zero. Progress 30 of 120 fills 0.25, and
    // progress outside the stage is held between empty and full.
    progressBar.SetFill(width > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(width), 0.F, 1.F)
                                  : 1.F);
}

void UIBattleSeasonBoostView::Init(const UIBattleSeasonWindowModel& windowModel, const UIBattleSeasonModel& model) {
    productText.SetText(
        Format("{0}+{1}", SeasonMoneySprite, std::abs(UIBattleSeasonWindowModel::GetBattleSeasonDeltaMoney(model))));
    // The price comes from the store item that the season's content links to, not from the season
    // itself.
    const StoreItemContentDataDocument& upgrade =
        GetContent<StoreItemContentDataCollection>().GetValue(model.SeasonInstance.Content().upgradeStoreItemLink);
    // A price that cannot be paid leads to the bank, and the bank back here.
    priceButton.Init(windowModel.GameSystemLocator, upgrade.prices, UIWindowId::BattleSeasonWindow);
    disposable += priceButton.OnPurchaseClickAsObservable().Subscribe(
        [this, season = model.SeasonInstance] { BoostRequested.Emit(season); });
}

void UIBattleSeasonBoostView::Deinit() {
    disposable.Clear();
    priceButton.Deinit();
}

void UIBattleSeasonTimeView::Init(const UIBattleSeasonWindowModel& windowModel, const UIBattleSeasonModel& model) {
    // Reset before subscribing, so that a view used again can report the end of its next season.
    ended = false;
    const BattleSeasonContentDataDocument& content = model.SeasonInstance.Content();
    const auto update = [this, &clock = windowModel.TimeSystem, end = content.startTime + content.duration,
                         titleCode = content.titleCode] { UpdateView(clock, end, titleCode); };
    disposable += windowModel.TimeSystem.TimeChanged.Subscribe(update);
    disposable += LocalizationSystem::Instance().CurrentLanguage().Subscribe(update);
}

void UIBattleSeasonTimeView::UpdateView(const TimeSystem& clock, std::int64_t end, const std::string& titleCode) {
    seasonTitle.SetText(Localize(titleCode));
    const std::int64_t left = end - clock.GetCurrentServerTime();
    // The division turns milliseconds into whole seconds and one is added: 4500 left shows 5, and
    // 500 shows 1. Past the end the value stays at 1 and never goes negative.
    seasonTimer.SetText(Format(Localize("window_season_timeleft_pattern"),
                               SimpleUIUtils::FormatTimeReduced(std::max<std::int64_t>(left, 0) / 1000 + 1)));
    // The flag is set only once the time is up, and it lets Ended go out a single time per Init,
    // although later ticks and language changes come through here too.
    if (left <= 0 && !std::exchange(ended, true)) Ended.Emit();
}

void UIBattleSeasonStatView::Init(const UIBattleSeasonWindowModel& windowModel, const UIBattleSeasonModel& model) {
    // The relays are in place before the parts are filled, so a season found to be over while
    // timeView starts is still reported.
    disposable +=
        boostView.BoostRequested.Subscribe([this](const BattleSeasonModel& season) { BoostRequested.Emit(season); });
    disposable += timeView.Ended.Subscribe([this] { Ended.Emit(); });
    stageView.Init(model);
    progressView.Init(model);
    boostView.Init(windowModel, model);
    timeView.Init(windowModel, model);
}

// The stage and progress views only write texts and the bar, so they have nothing to release.
void UIBattleSeasonStatView::Deinit() {
    disposable.Clear();
    boostView.Deinit();
    timeView.Deinit();
}

void UIBattleSeasonHintView::Init(const UIBattleSeasonModel& model) {
    // The hint to buy shows only while neither paid pass is owned and stages remain; in all other
    // cases the second hint takes its place.
    const bool basic = !model.PremiumPass.IsBought && !model.UltraPass.IsBought &&
                       !UIBattleSeasonWindowModel::IsMaxStageReached(model);
    basicHint.SetActive(basic);
    premiumHint.SetActive(!basic);
}

}  // namespace Tavrin::Ostra::Client
