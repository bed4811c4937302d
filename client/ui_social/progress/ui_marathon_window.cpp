/*
 * Shows the marathon as a strip of day cards and lets the player take the reward of the current
 * day. The model turns the marathon's reward list into card models and derives day times from
 * their indexes. The window rents cards from a pool, fills them, and picks one; every pick ends in
 * RefreshButtons, which sets the buttons and the countdown for a locked day. A change of the
 * marathons model rebuilds the strip. Two groups bound the subscriptions: whileOpen covers the
 * opening, and whileShown covers one set of cards and is cleared before those cards go back.
 */
#include "client/ui_social/progress/ui_marathon_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/feature_rules.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/ui_shared/rewards/ui_product_amount.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/widgets/ui_strip_ends.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIMarathonWindow);

// The window's model

UIMarathonWindowModel::UIMarathonWindowModel(IGameSystemLocator& locator)
    : GameSystemLocator(locator),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      marathonSystem(locator.GetSystem<MarathonSystem>()),
      timeSystem(locator.GetSystem<TimeSystem>()) {}

bool UIMarathonWindowModel::IsMarathonActive() const {
    return marathonSystem.IsMarathonActive();
}

// The models point into the marathon's own reward list instead of copying it, so they are usable
// only while that list stays in place.
std::vector<UIMarathonBonusModel> UIMarathonWindowModel::GetBonusModels() const {
    std::vector<UIMarathonBonusModel> bonuses;
    const auto& rewards = marathonSystem.CurrentMarathon().Content().rewards;
    for (std::size_t index = 0; index < rewards.size(); ++index)
        bonuses.push_back({static_cast<int>(index), &rewards[index]});
    return bonuses;
}

bool UIMarathonWindowModel::CheckTaken(const UIMarathonBonusModel& bonus) const {
    return marathonSystem.CheckTaken(bonus.rewardIndex);
}

bool UIMarathonWindowModel::CheckCurrent(const UIMarathonBonusModel& bonus) const {
    return marathonSystem.CheckCurrent(bonus.rewardIndex);
}

// A day can be current and already taken, so both checks are needed. After a successful take this
// tells whether the window still has something to offer.
bool UIMarathonWindowModel::HasCurrentReward() const {
    return std::ranges::any_of(GetBonusModels(),
                               [this](const auto& bonus) { return CheckCurrent(bonus) && !CheckTaken(bonus); });
}

std::int64_t UIMarathonWindowModel::MarathonStartTime() const {
    return marathonSystem.CurrentMarathon().Content().startTime;
}

// Index 0 begins with the marathon itself, and index 2 begins two full days later. The index is
// not checked against the number of rewards, which MarathonFinishTime relies on.
std::int64_t UIMarathonWindowModel::GetBonusStartTime(int index) const {
    // In 64 bits, since a few weeks of milliseconds do not fit in 32.
    return MarathonStartTime() + static_cast<std::int64_t>(index) * DayMilliseconds;
}

// The end is the start of the day after the last one: seven rewards use indexes 0 to 6, so index 7
// gives the start plus seven days. With no rewards it equals the start.
std::int64_t UIMarathonWindowModel::MarathonFinishTime() const {
    return GetBonusStartTime(static_cast<int>(marathonSystem.CurrentMarathon().Content().rewards.size()));
}

bool UIMarathonWindowModel::IsMarathonLive() const {
    return marathonSystem.IsMarathonLive();
}

Subject<const MarathonsModel*>& UIMarathonWindowModel::FullRefreshRequested() const {
    return MetaModel.MarathonsModel.ModelStream;
}

// The capture refers to the time system and not to this model, so the returned function depends
// only on the time system staying alive.
std::function<std::int64_t()> UIMarathonWindowModel::CurrentTimeResolver() const {
    return [&time = timeSystem] { return time.GetCurrentServerTime(); };
}

Task<MetaRewardResponse> UIMarathonWindowModel::TakeReward(int index) {
    // The local lives in the coroutine's frame, so it is held until the answer has arrived and is
    // released on an exception too.
    const auto busy = Busy();
    co_return co_await marathonSystem.TakeReward(index);
}

// A card

void UIMarathonBonusView::Init(UIMarathonBonusModel model, UIMarathonWindowModel& newWindowModel) {
    bonusModel = model;
    windowModel = &newWindowModel;
    disposable += bonusButton.Clicked.Subscribe([this] { Clicked.Emit(this); });
    // Indexes count from zero and days from one, so index 0 is written as day 1.
    bonusIndexText.SetText(Format(Localize("window_marathon_day"), model.rewardIndex + 1));
    const Products& products = model.reward->products;
    if (products.empty()) {
        bonusAmountText.SetText("");
    } else {
        // Only the first product is written on the card, even when the reward holds several. An
        // amount whose product has no text falls back to its bare digits, so 1500 becomes "1500"
        // with no separator or icon.
        const auto& [product, amount] = products.front();
        bonusAmountText.SetText(ProductAmountText(product, amount).value_or(std::to_string(amount)));
    }
    ResourceSystem::Instance().SetPictureAsync(bonusImage, model.reward->iconResourceId);
    Refresh();
}

void UIMarathonBonusView::Refresh() {
    using enum BonusViewRefreshState;
    // Taken is tested before Current because today's card is both once its reward has been
    // collected, and it must then stop offering itself.
    RefreshAs(IsTaken() ? Taken : (IsCurrent() ? Current : Locked));
}

// Sets every state-dependent part each time, so a pooled card carries nothing over from its last
// state. A locked card is dimmed as a whole, a taken one only in its picture, and the amount gives
// way to the taken mark.
void UIMarathonBonusView::RefreshAs(BonusViewRefreshState state) {
    using enum BonusViewRefreshState;
    const bool locked = state == Locked;
    bonusButton.SetInteractable(state == Current);
    backgroundNormal.SetActive(!locked);
    backgroundLocked.SetActive(locked);
    fadeImage.SetActive(locked);
    canvasGroup.SetAlpha(locked ? 0.3F : 1);
    takenImage.SetActive(state == Taken);
    bonusAmountText.SetActive(state != Taken);
    bonusImage.SetAlpha(state == Taken ? 0.3F : 1);
    currentImage.SetActive(state == Current);
}

// The window

UIMarathonWindow::UIMarathonWindow() : headerWidget(Attach<UIMoneyHeaderWidget>("headerWidget")) {}

void UIMarathonWindow::OnWindowOpen(UIMarathonWindowModel& model) {
    // It is opened only while a marathon runs; one that has gone meanwhile leaves nothing to show.
    if (!model.IsMarathonActive()) {
        UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
        OnBack();
        return;
    }
    whileOpen += model.FullRefreshRequested().Subscribe([this](const MarathonsModel* /*marathons*/) { FullRefresh(); });
    // Both counters must exist before InitBonusViews, since selecting a card reaches
    // RefreshButtons, which dereferences lockedCounter.
    timeleftCounter.emplace(model.CurrentTimeResolver());
    lockedCounter.emplace(model.CurrentTimeResolver());
    whileOpen += timeleftCounter->SecondsLeft.Subscribe([this](std::int64_t seconds) {
        // Whole days are rounded down and one is added, so the running day counts: 90,000 seconds
        // give 1 + 1 = 2, and the last hour still shows 1.
        marathonTimeleftText.SetText(Format(Localize("window_marathon_timeleft"), seconds / 86'400 + 1));
    });
    whileOpen += lockedCounter->SecondsLeft.Subscribe(
        [this](std::int64_t seconds) { timerText.SetText(SimpleUIUtils::FormatTimeFull(seconds)); });
    // The counters are members and outlive the opening, so they are stopped explicitly when its
    // subscriptions go.
    whileOpen += OnDispose([this] {
        timeleftCounter->Stop();
        lockedCounter->Stop();
    });
    OnClick("takeButton", [this] { OnTakeClicked(); });
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    BindWidget(headerWidget, model.GameSystemLocator, model.MetaModel, UIWindowId::MarathonWindow);
    InitBonusViews();
    CheckFullLock();
    PelmoSystem::Instance().SendEvent(PelmoEvent::Marathon);
}

void UIMarathonWindow::OnWindowClose() {
    DeinitBonusViews();
}

void UIMarathonWindow::OnBack() {
    // If the stack cannot go back to the main window, this window closes itself, so leaving works
    // either way.
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

void UIMarathonWindow::InitBonusViews() {
    auto& pool = UIPoolSystem::Instance().UIMarathonBonusViewPool;
    for (const UIMarathonBonusModel& bonus : Model().GetBonusModels()) {
        UIMarathonBonusView& card = pool.RentAndAnchor(bonusViewAnchor);
        card.Init(bonus, Model());
        // A rented card may still show the selection frame from its previous use.
        card.DeselectVisually();
        whileShown += card.Clicked.Subscribe([this](UIMarathonBonusView* clicked) { OnBonusViewClicked(*clicked); });
        bonusViews.push_back(&card);
    }
    // The anchor has to be a scroll view in the layout; the reference cast throws std::bad_cast
    // otherwise.
    FollowStripEnds(dynamic_cast<ui::ScrollView&>(bonusViewAnchor), startShade, endShade, whileShown);
    SelectActualBonusView();
}

void UIMarathonWindow::DeinitBonusViews() {
    // The subscriptions go before the cards: they include the frame timer of
    // SelectActualBonusView, which holds a raw pointer to a card and must not run once that card
    // is back in the pool.
    whileShown.Clear();
    auto& pool = UIPoolSystem::Instance().UIMarathonBonusViewPool;
    // The exchange empties the member first, so a second call finds no cards and nothing is
    // returned to the pool twice.
    for (UIMarathonBonusView* card : std::exchange(bonusViews, {})) {
        card->Deinit();
        pool.Return(*card);
    }
}

void UIMarathonWindow::FullRefresh() {
    DeinitBonusViews();
    InitBonusViews();
}

// Tries four rules in turn: the current day not yet taken, any current day, the latest taken day
// (searched from the back), then the first card. If days 1 to 3 are taken and none is current, day
// 3 is chosen.
void UIMarathonWindow::SelectActualBonusView() {
    if (bonusViews.empty()) return;
    const auto first = [](auto&& views, auto rule) {
        const auto found = std::ranges::find_if(views, rule);
        return found == std::ranges::end(views) ? nullptr : *found;
    };
    UIMarathonBonusView* card = first(bonusViews, [](auto* view) { return view->IsCurrent() && !view->IsTaken(); });
    if (!card) card = first(bonusViews, [](auto* view) { return view->IsCurrent(); });
    if (!card) card = first(std::views::reverse(bonusViews), [](auto* view) { return view->IsTaken(); });
    if (!card) card = bonusViews.front();
    OnBonusViewClicked(*card);
    // Once the cards have their places, the chosen one is brought into view.
    whileShown += FrameTimer(1).Subscribe([this, card] {
        auto& scroll = dynamic_cast<ui::ScrollView&>(bonusViewAnchor);
        ui::Element& content = scroll.Content();
        // Screen rectangles are in pixels while the strip is positioned in layout units. At 2
        // pixels per unit, a card 300 pixels from the content's edge starts at 150.
        const float unitsPerPixel = 1 / content.ScreenPixelsPerUnit();
        const auto start = [&](const UIMarathonBonusView* view) {
            // Measuring from the content's edge keeps the present scroll position out of the
            // result.
            return (view->Root().ScreenRect().Min.x - content.ScreenRect().Min.x) * unitsPerPixel;
        };
        std::vector<float> starts;
        for (const UIMarathonBonusView* view : bonusViews) starts.push_back(start(view));
        scroll.SetPosition(StripPosition(starts, start(card), card->Root().Size().x, scroll.Size().x, scroll.Range()));
    });
}

float UIMarathonWindow::StripPosition(const std::vector<float>& starts, float chosenStart, float cardWidth,
                                      float viewWidth, float range) {
    // The upper bound is raised to zero because std::clamp needs ordered bounds, and a strip
    // shorter than the view may have a negative range.
    const float centred = std::clamp(chosenStart - (viewWidth - cardWidth) / 2, 0.0F, std::max(range, 0.0F));
    if (starts.empty()) return centred;
    // Stopping where a card starts keeps the first card in view whole, with the margin that the strip starts with.
    std::optional<float> best;
    // Among the stops that show the chosen card whole and lie within the range, the one nearest to
    // centred wins, the earlier on a tie. With starts 10, 120, 230, 340, 450, width 100, view 300
    // and range 260, the card at 230 centres at 130. Stop 0 cuts it off, 110 and 220 show it, 330
    // is out of range, so 110 is the answer.
    for (const float cardStart : starts) {
        const float position = cardStart - starts.front();
        const bool shown = chosenStart >= position && chosenStart + cardWidth <= position + viewWidth;
        if (position > range || !shown) continue;
        if (!best || std::abs(position - centred) < std::abs(*best - centred)) best = position;
    }
    // No stop may qualify, for instance when the card is wider than the view; the centred position
    // then serves.
    return best.value_or(centred);
}

void UIMarathonWindow::OnBonusViewClicked(UIMarathonBonusView& card) {
    // The model is kept rather than the card, because cards are replaced on a refresh.
    // RefreshButtons finds the card again by its reward index.
    currentBonusModel = card.Model();
    for (UIMarathonBonusView* view : bonusViews) view->DeselectVisually();
    card.SelectVisually();
    RefreshButtons();
}

void UIMarathonWindow::RefreshButtons() {
    const auto card = std::ranges::find_if(
        bonusViews, [this](auto* view) { return view->Model().rewardIndex == currentBonusModel->rewardIndex; });
    if (card == bonusViews.end()) return;
    const bool taken = (*card)->IsTaken();
    const bool current = (*card)->IsCurrent();
    takenButton.SetActive(taken);
    takeButton.SetActive(!taken && current);
    timerButton.SetActive(!current);
    // The previous card's countdown must end before the new choice is shown, or it would go on
    // writing into timerText. A current day starts none.
    lockedCounter->Stop();
    if (!current) lockedCounter->Start(Model().GetBonusStartTime(currentBonusModel->rewardIndex));
}

// Outside the live period the time left is hidden and its counter is not started. Stopping before
// starting lets this be called again without two countdowns.
void UIMarathonWindow::CheckFullLock() {
    const bool live = Model().IsMarathonLive();
    marathonTimeleftText.SetActive(live);
    if (!live) return;
    timeleftCounter->Stop();
    timeleftCounter->Start(Model().MarathonFinishTime());
}

// A member coroutine of the window; the take itself runs on if the window closes meanwhile.
Task<> UIMarathonWindow::OnTakeClicked() {
    if (!currentBonusModel) co_return;
    UIMarathonWindowModel& model = Model();
    // Built before the request, so that it reads the model ahead of the reward and the reward
    // window gets the earlier values.
    const UIRewardWindowModel::SavedValuesContainer before(model.MetaModel);
    const MetaRewardResponse response = co_await model.TakeReward(currentBonusModel->rewardIndex);
    if (!response.Success()) {
        TellTakeFailed(response);
        co_return;
    }
    const auto reward = UISystem::Instance().Open<UIRewardWindow>(response, model.MetaModel, before);
    co_await SimpleUIUtils::WaitForClose(*reward);
    // Asked only after the reward window has closed, so the player sees the reward first. A failed
    // take has already returned above and leaves this window open.
    if (!model.HasCurrentReward()) OnBack();
}

}  // namespace Tavrin::Ostra::Client
