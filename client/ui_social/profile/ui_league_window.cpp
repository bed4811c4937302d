/*
 * Runs the league window: it fetches two ratings from the server and counts a task, then fills the
 * three pages and lets the tabs switch between them. The model keeps the fetched rows, where an
 * absent list means that no answer came, and works out from the content where the player's points
 * lie on the track. The pages read those rows once, when they are initialised, so the requests
 * have to end before the pages are bound. Row views are rented from shared pools, and a page's
 * Deinit gives them back to the pool that its Init took them from.
 */
#include "client/ui_social/profile/ui_league_window.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/ui_shared/rewards/ui_product_amount.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_shared/widgets/ui_category_switcher.h"
#include "client/ui_shared/widgets/ui_strip_ends.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "common/content/progression_content.h"
#include "common/content/store_content.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UILeagueWindow);

// The model

UILeagueWindowModel::UILeagueWindowModel(IGameSystemLocator& locator, bool afterBattle)
    : GameSystemLocator(locator),
      AfterBattle(afterBattle),
      metaModel(locator.GetSystem<MetaModel>()),
      metaSystem(locator.GetSystem<MetaSystem>()),
      attributeSystem(locator.GetSystem<AttributesSystem>()) {}

Task<> UILeagueWindowModel::RefreshLeagueRating() {
    // Held across the wait until the coroutine ends, on failure as well as on success.
    const auto busy = Busy();
    auto response = co_await metaSystem.GetLeagueRating(metaModel.League.ContentId.Get(), LeagueRatingLimit);
    if (response.Success()) {
        Rating = std::move(response.rating);
    } else {
        // Rating keeps what it held. After a failed first request it is still absent, and the
        // rating page then shows its empty group.
        LogSystem::Instance().LogError("[UILeagueWindowModel] Unable to refresh league rating.");
    }
}

Task<> UILeagueWindowModel::RefreshLeagueOverallRating() {
    const auto busy = Busy();
    // Takes no league id, unlike the request above, because this rating spans all leagues.
    auto response = co_await metaSystem.GetLeagueOverallRating(LeagueRatingLimit);
    if (response.Success()) {
        OverallRating = std::move(response.rating);
    } else {
        LogSystem::Instance().LogError("[UILeagueWindowModel] Unable to refresh league overall rating.");
    }
}

Task<> UILeagueWindowModel::RegisterTask() {
    const auto busy = Busy();
    // Adds 1 whether or not the ratings arrived, since a failed refresh is logged and returns
    // normally.
    co_await attributeSystem.AdvanceTask(std::string(RatingTaskType), 1);
}

std::vector<UILeagueCategoryType> UILeagueWindowModel::GetAllCategories() {
    return EnumValues<UILeagueCategoryType>();
}

int UILeagueWindowModel::GetMinLimit(int maxLimit) {
    int result = 0;
    for (const auto& league : GetContent<LeagueContentDataCollection>().GetValues()) {
        for (const LeagueStageData& stage : league.stages) {
            // Leaves only the inner loop. The later leagues are still visited and break at once,
            // as long as the limits rise along the whole track. With limits 100 and 200 in one
            // league and 300 and 400 in the next, a maxLimit of 300 gives 200, one of 200 gives
            // 100 and one of 100 gives 0.
            if (stage.limit >= maxLimit) break;
            result = stage.limit;
        }
    }
    return result;
}

bool UILeagueWindowModel::IsStageReached(const LeagueStageData& stage) const {
    // The lower bound counts: with limits 100 and 200, the second stage is reached at exactly 100
    // points.
    return metaModel.League.Points.Get() >= GetMinLimit(stage.limit);
}

float UILeagueWindowModel::LeagueRatio() const {
    const auto& leagues = GetContent<LeagueContentDataCollection>();
    const LeagueStageData& first = leagues.GetFirstStage();
    const LeagueStageData& last = leagues.GetLastStage();
    const int points = metaModel.League.Points.Get();
    const LeagueStageData* found = leagues.GetStageByPoints(points);
    // Points that match no stage are counted in the last one.
    const LeagueStageData& current = found ? *found : last;
    // A track of one stage is walked in one step.
    const float step = last.index > 0 ? 1.0F / static_cast<float>(last.index) : 1.0F;

    // Tested before the last stage: on a track of one stage both tests match, and this branch lets
    // the marker move with the points instead of standing at 1.
    if (current.index == first.index) {
        return current.limit > 0 ? step * static_cast<float>(points) / static_cast<float>(current.limit) : 0;
    }
    // No row follows the last stage, so the marker stays on that stage's mount.
    if (current.index == last.index) return 1;
    const LeagueStageData* previous = leagues.GetStageByTransparentIndex(current.index - 1);
    const int previousLimit = previous ? previous->limit : 0;
    const int width = current.limit - previousLimit;
    // A stage without width would divide by zero; the marker then stands at the start of the
    // stage.
    const float inside = width > 0 ? static_cast<float>(points - previousLimit) / static_cast<float>(width) : 0;
    return step * static_cast<float>(current.index) + step * inside;
}

const LeagueModel& UILeagueWindowModel::League() const {
    return metaModel.League;
}

int UILeagueWindowModel::SelfIndex() const {
    return metaModel.Index;
}

bool UILeagueWindowModel::Contains(const std::optional<RatingRows>& rows) const {
    // An absent rating counts as one without the player, so a failed request also leads to the
    // pinned row. Rows are matched by userIndex, not by nickname.
    return rows && std::ranges::any_of(*rows, [this](const auto& row) { return row.userIndex == SelfIndex(); });
}

MetaModelResponse::RatingLeague UILeagueWindowModel::FakeSelfRatingLeague() const {
    // Built from the client's own model in the shape of a server row, so that the pinned row is
    // drawn by the same Refresh as the others.
    return {.contentId = metaModel.League.ContentId.Get(),
            .stageIndex = metaModel.League.StageIndex.Get(),
            .nickname = metaModel.UserNickname.Get(),
            .points = metaModel.League.Points.Get(),
            .level = metaModel.UserLevel.Get(),
            .userIndex = metaModel.Index};
}

// The rows

std::string UILeagueStageView::RewardText(const LeagueStageData& stage) {
    std::string text;
    // Products and amounts are paired by index, up to the end of the shorter list. A product that
    // yields no text is skipped together with its separator: texts A, none and B give A and B with
    // one gap between them.
    for (std::size_t i = 0; i < stage.rewardProducts.size() && i < stage.rewards.size(); ++i) {
        const auto amount = ProductAmountText(stage.rewardProducts[i], stage.rewards[i]);
        if (amount) text += (text.empty() ? "" : "  ") + *amount;
    }
    return text;
}

void UILeagueStageView::Refresh(const LeagueStageData& stage, bool isReached) {
    ResourceSystem& resources = ResourceSystem::Instance();
    resources.SetPictureAsync(stageImage, stage.iconResourceId);
    resources.SetPictureAsync(chestImage, stage.rewardIconResourceId);
    chestImage.SetActive(!stage.rewardProducts.empty());
    rewardText.SetText(RewardText(stage));
    // Shows the points at which the stage begins; its own limit is where the next stage begins.
    limitText.SetText(
        Format("{0} {1}", UILeagueWindowModel::LPSpriteCode, UILeagueWindowModel::GetMinLimit(stage.limit)));
    emptyPatchImage.SetActive(!isReached);
    fullPatchImage.SetActive(isReached);
}

void UILeagueFameItemView::Refresh(const MetaModelResponse::RatingLeague& row, int place, bool isEven, bool isSelf) {
    // Places and levels count from 0: place 0 is shown as 1 and level 4 as 5.
    placeText.SetText(place < 0 ? "-" : std::to_string(place + 1));
    // Other players chose these names: they are drawn as typed.
    nicknameText.SetLiteral(row.nickname);
    pointsText.SetText(Format("{0} {1}", UILeagueWindowModel::LPSpriteCode, row.points));
    levelText.SetText(std::to_string(row.level + 1));
    // Exactly one of the three backgrounds is on, and the player's own one wins over the striping.
    selfBackgroundImage.SetActive(isSelf);
    blackBackgroundImage.SetActive(isEven && !isSelf);
    whiteBackgroundImage.SetActive(!isEven && !isSelf);

    const auto* league = GetContent<LeagueContentDataCollection>().TryGetValue(row.contentId);
    // The row may name a league that the content lacks, or an index outside that league's stages.
    // The icon is then hidden, and the stages are not indexed.
    const bool known =
        league && row.stageIndex >= 0 && static_cast<std::size_t>(row.stageIndex) < league->stages.size();
    stageImage.SetActive(known);
    if (known) {
        ResourceSystem::Instance().SetPictureAsync(
            stageImage, league->stages[static_cast<std::size_t>(row.stageIndex)].smallIconResourceId);
    }
}

// The League tab

void UILeagueWindowLeagueGroup::Init(UILeagueWindowModel& model) {
    UILeagueWindowGroupBase::Init(model);
    auto& pool = UIPoolSystem::Instance().UILeagueLeaguePool;
    bool first = true;
    for (const auto& league : GetContent<LeagueContentDataCollection>().GetValues()) {
        for (const LeagueStageData& stage : league.stages) {
            auto& view = pool.RentAndAnchor(scrollContainer.Content());
            // The first stage is drawn as reached whatever the player's points are.
            view.Refresh(stage, first || model.IsStageReached(stage));
            // Kept in track order: RefreshIndicator takes the first and the last view as the ends
            // of the bar.
            views.push_back(&view);
            first = false;
        }
    }
    FollowStripEnds(scrollContainer, startShade, endShade, disposable);
    // The rows have their places only after the next layout.
    disposable += FrameTimer(1).Subscribe([this] { RefreshIndicator(); });
}

// Puts the marker SafeSliderShift units from the left edge where the ends of the track permit it.
// With a track of 1000, a mount of 100 and a container of 600, the upper bound is 500: a ratio of
// 0.5 gives 500 + 50 - 250 = 300, a ratio of 1 gives 800, cut to 500, and a ratio of 0 gives -200,
// raised to 0. The inner maximum also keeps the upper bound from falling below the lower one,
// which std::clamp requires.
float UILeagueWindowLeagueGroup::ScrollFor(float trackWidth, float ratio, float mountWidth, float containerWidth) {
    const float wanted = trackWidth * ratio + mountWidth * 0.5F - SafeSliderShift;
    // A track narrower than its frame does not scroll.
    return std::clamp(wanted, 0.0F, std::max(0.0F, trackWidth - containerWidth + mountWidth));
}

void UILeagueWindowLeagueGroup::RefreshIndicator() {
    if (views.empty()) return;
    // Off since PreAsyncInit, so that the marker is not seen before it has a place.
    splittingAnchor.SetActive(true);
    ui::Element& content = scrollContainer.Content();
    const float unitsPerPixel = 1 / content.ScreenPixelsPerUnit();
    // Measures from the content's left edge, so the current scroll position cancels out, and
    // converts pixels to the content's units: at 2 pixels per unit, a mount centre 300 pixels from
    // the edge lies at 150.
    const auto mountX = [&](const UILeagueStageView* view) {
        const ui::Rect mount = view->IndicatorMountAnchor().ScreenRect();
        return (mount.Center().x - content.ScreenRect().Min.x) * unitsPerPixel;
    };
    const float firstMount = mountX(views.front());
    const float trackWidth = mountX(views.back()) - firstMount;

    const float ratio = windowModel->LeagueRatio();
    const float mountWidth = views.front()->IndicatorMountWidth();
    const float containerWidth = scrollContainer.Size().x;
    const float markerWidth = splittingHinterAnchor.Size().x;

    // The bar runs through the middle of the rows, where their mounts are.
    splittingAnchor.SetOffset({firstMount, 0});
    splittingAnchor.SetWidth(trackWidth);
    splittingIndicator.SetFill(ratio);
    // Half the marker's width is taken off to centre it on the point: on a track of 1000 at ratio
    // 0.5, a marker 80 wide starts at 460.
    splittingHinterAnchor.SetOffset({trackWidth * ratio - markerWidth * 0.5F, 0});
    splittingHinterText.SetText(
        Format("{0} {1}", UILeagueWindowModel::LPSpriteCode, windowModel->League().Points.Get()));
    scrollContainer.SetPosition(ScrollFor(trackWidth, ratio, mountWidth, containerWidth));
}

void UILeagueWindowLeagueGroup::Deinit() {
    // Cleared before the views go back, so that a frame timer still pending cannot run
    // RefreshIndicator on returned rows.
    disposable.Clear();
    auto& pool = UIPoolSystem::Instance().UILeagueLeaguePool;
    for (UILeagueStageView* view : std::exchange(views, {})) pool.Return(*view);
}

// The Rating and Fame tabs

void UILeagueWindowRatingGroup::Init(UILeagueWindowModel& model) {
    UILeagueWindowGroupBase::Init(model);
    // Deinit makes the same choice from the same flag; a row returned to the other pool would be
    // mixed with views of another page.
    auto& pool = overall ? UIPoolSystem::Instance().UILeagueFamePool : UIPoolSystem::Instance().UILeagueRatingPool;
    const auto& rows = overall ? model.OverallRating : model.Rating;
    int place = 0;
    // An absent rating is walked as an empty list. The list made here lives until the loop ends.
    for (const auto& row : rows ? *rows : UILeagueWindowModel::RatingRows{}) {
        auto& view = pool.RentAndAnchor(viewAnchor);
        view.Refresh(row, place, place % 2 == 0, row.userIndex == model.SelfIndex());
        views.push_back(&view);
        ++place;
    }
    // A rating that could not be fetched says so, and the player's own row still shows where the player stands.
    emptyGroup.SetActive(!rows);
    const bool ranked = overall ? model.IsSelfInOverallRating() : model.IsSelfInRating();
    selfView.Root().SetActive(!ranked);
    if (!ranked) selfView.Refresh(model.FakeSelfRatingLeague(), -1, true, true);

    // The image is optional: where the page's layout lacks it, the cast yields null and the step
    // is skipped. Where it exists, the player's stage index must lie within the league's stages,
    // because at() throws otherwise.
    if (auto* stageImage = dynamic_cast<ui::Image*>(Root().TryFind("stageImage"))) {
        const auto& league = model.League();
        const auto& stage = league.Content().stages.at(static_cast<std::size_t>(league.StageIndex.Get()));
        ResourceSystem::Instance().SetPictureAsync(*stageImage, stage.iconResourceId);
    }
}

void UILeagueWindowRatingGroup::Deinit() {
    auto& pool = overall ? UIPoolSystem::Instance().UILeagueFamePool : UIPoolSystem::Instance().UILeagueRatingPool;
    for (UILeagueFameItemView* view : std::exchange(views, {})) pool.Return(*view);
}

// The window

namespace {

class UILeagueCategoryDrawer final : public UITextualCategoryDrawer<UILeagueCategoryType> {
    // The key contains the enumerator's name, so renaming a category also changes the localization
    // key that is looked up.
    void UpdateLocalization() override { categoryName.SetKey("window_league_category_" + EnumName(CategoryData())); }
};

}  // namespace

class UILeagueCategorySwitcher final : public UICategorySwitcher<UILeagueCategoryType> {
    UICategoryDrawer<UILeagueCategoryType>& CreateCategoryDrawer(ui::Element& categoryAnchor) override {
        return categoryTemplate.Create<UILeagueCategoryDrawer>(categoryAnchor);
    }

    ui::Template categoryTemplate = FindTemplate("category");
};

// Both arrays follow the order of UILeagueCategoryType, because OnCategorySelected uses the
// category's number as an index. Each page appears twice: as the element that is switched on and
// off, and as the group that fills it.
UILeagueWindow::UILeagueWindow()
    : switcher(Attach<UILeagueCategorySwitcher>("switcher")),
      headerWidget(Attach<UIMoneyHeaderWidget>("headerWidget")),
      categoryVisibleGroups{&Find("leaguePage"), &Find("ratingPage"), &Find("famePage")},
      categoryFunctionalGroups{&Attach<UILeagueWindowLeagueGroup>("leaguePage"),
                               &Attach<UILeagueWindowRatingGroup>("ratingPage", false),
                               &Attach<UILeagueWindowRatingGroup>("famePage", true)} {}

// Sets up what needs no server answer, then starts the requests. The after-battle form shows the
// next button and the header, and the ordinary form shows the tabs, back button, settings and
// title.
void UILeagueWindow::OnWindowOpen(UILeagueWindowModel& model) {
    const bool afterBattle = model.AfterBattle;
    Find("nextButton").SetActive(afterBattle);
    Find("headerGroup").SetActive(afterBattle);
    // After a battle the track takes the room of the tabs, and the header that of the title.
    Find("switcherGroup").SetActive(!afterBattle);
    Find("backButtonGroup").SetActive(!afterBattle);
    Find("settingsGroup").SetActive(!afterBattle);
    Find("windowTitleGroup").SetActive(!afterBattle);
    OnClick("nextButton", [this] { OnBack(); });
    BindWidget(headerWidget, model.GameSystemLocator, model.GameSystemLocator.GetSystem<MetaModel>(),
               UIWindowId::LeagueWindow);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });

    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    for (UILeagueWindowGroupBase* group : categoryFunctionalGroups) group->PreAsyncInit();
    // Off while the requests run; LoadAndShow switches it on again after the last of them.
    UISystem::ToggleGroup(loadingGroup, false);
    LoadAndShow();
}

// A member coroutine of the window: closing the window during the requests ends it, so no panel is started late,
// and only the panels that were started are stopped. The requests go one after the other, the league's rating
// first, so that the server sees them in the same order at every opening.
Task<> UILeagueWindow::LoadAndShow() {
    UILeagueWindowModel& model = Model();
    co_await model.RefreshLeagueRating();
    co_await model.RefreshLeagueOverallRating();
    co_await model.RegisterTask();
    UISystem::ToggleGroup(loadingGroup, true);

    // Subscribed before the tabs are bound and League is selected, so that a change made by either
    // step reaches OnCategorySelected.
    whileOpen += switcher.CurrentCategory.Stream().Subscribe(
        [this](UILeagueCategoryType category) { OnCategorySelected(category); });
    BindWidget(switcher, UILeagueWindowModel::GetAllCategories(), &UILeagueWindowModel::CategoryValidator);
    switcher.SelectCategory(UILeagueCategoryType::League);
    // All three pages are filled here, whichever tab is selected; later tab changes only switch
    // their visibility.
    for (UILeagueWindowGroupBase* group : categoryFunctionalGroups) BindWidget(*group, model);
}

void UILeagueWindow::OnCategorySelected(UILeagueCategoryType category) {
    for (ui::Element* group : categoryVisibleGroups) UISystem::ToggleGroup(*group, false);
    // A category added without a page in the arrays makes at() throw here.
    UISystem::ToggleGroup(*categoryVisibleGroups.at(static_cast<std::size_t>(category)), true);
}

void UILeagueWindow::OnBack() {
    // Closes just this window when the stack cannot go back to the main window. The next button
    // shown after a battle takes the same path.
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

}  // namespace Tavrin::Ostra::Client
