/*
 * Loads the active ratings and shows them as one table with three tabs, and also holds the small
 * window that presents a rating reward. Opening the rating window blanks it and starts
 * LoadAndShow, which waits for the model, subscribes to the clock and the tabs, and then selects
 * the initial tab by the same signal that a click sends. OnTabSelected fills rows that were
 * created once with the window, then decides on the empty notice and the player's own row. Places
 * count from 0 in the code and from 1 on the screen.
 */
#include "client/ui_social/profile/ui_rating_window.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/ui_shared/rewards/ui_item_views.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_shared/settings/ui_settings_window.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"
#include "common/content/settings_content.h"
#include "common/content/store_content.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UIRatingWindow);
OSTRA_WINDOW(UIRatingRewardWindow);

namespace {

// Both limits are exclusive and compare with places counted from 0: places 0 to 2 take the main
// reward, 3 to 5 the support reward, and 6 onwards nothing.
constexpr int RewardedPlaces = 6;
constexpr int SupportedPlacesFrom = 3;

}  // namespace

// The model

UIRatingWindowModel::UIRatingWindowModel(IGameSystemLocator& locator, CriteriaType initialCriteria)
    : GameSystemLocator(locator),
      InitialCriteria(initialCriteria),
      metaModel(locator.GetSystem<MetaModel>()),
      metaSystem(locator.GetSystem<MetaSystem>()),
      timeSystem(locator.GetSystem<TimeSystem>()) {}

Task<> UIRatingWindowModel::RefreshRating() {
    MetaGetActiveRatingsResponse response;
    {
        const auto busy = Busy();
        response = co_await metaSystem.GetActiveRatings();
    }
    // Two lists differ only in the case of their first letter. Ratings holds the rows prepared for
    // the tabs; ratings keeps the server's answer, which GetSelfRatingItem still needs for
    // selfItem. Both are replaced together here.
    Ratings.clear();
    Failed = !response.Success();
    // On failure the old answer is dropped too, so figures from an earlier load cannot appear
    // beside the failure notice.
    ratings = Failed ? std::vector<MetaGetActiveRatingsResponse::Rating>{} : std::move(response.ratings);
    for (const auto& rating : ratings) {
        // A criterion that this client does not know has no tab.
        const auto criteria = CriteriaByString.find(rating.ratingCriteria);
        if (criteria == CriteriaByString.end()) continue;
        // One reset time serves the whole window: the last known rating in the answer sets it.
        ResetTime = rating.resetTime;
        // The reference points into the vector and would dangle once it grows, so it is used only
        // until the next rating is added.
        UIRating& shown = Ratings.emplace_back(UIRating{criteria->second, rating.resetTime, {}});
        int place = 0;
        for (const auto& item : rating.ratingItems) {
            // The place is the position in the server's list; nothing is sorted here. The third
            // item gets place 2.
            shown.ratingItems.push_back({.place = place++,
                                         .isSelf = item.userId == metaModel.UserId.Get(),
                                         .nickname = item.nickname,
                                         .parameter = GetUserParameter(item, criteria->second)});
        }
    }
}

// The pointer leads into Ratings and is good only until the next RefreshRating. Null means that no
// rating for this criterion was received.
const UIRatingWindowModel::UIRating* UIRatingWindowModel::FindRating(CriteriaType criteria) const {
    const auto found = std::ranges::find(Ratings, criteria, &UIRating::ratingCriteria);
    return found == Ratings.end() ? nullptr : &*found;
}

int UIRatingWindowModel::GetUserParameter(const MetaGetActiveRatingsResponse::RatingItem& ratingItem,
                                          CriteriaType criteria) {
    switch (criteria) {
        case CriteriaType::kills:
            return ratingItem.kills;
        case CriteriaType::score:
            return ratingItem.score;
        case CriteriaType::victories:
            return ratingItem.victories;
    }
    // Reached only by a value outside the enumerators above.
    return 0;
}

UIRatingItem UIRatingWindowModel::GetSelfRatingItem(CriteriaType criteria) const {
    // The place of 0 is a filler, not a first place. ShowSelfRow takes just the parameter from
    // this item, which stays 0 when the criterion has no rating.
    UIRatingItem self{.place = 0, .isSelf = true, .nickname = SelfPlayerNickname(), .parameter = 0};
    const auto found = std::ranges::find_if(ratings, [&](const auto& rating) {
        const auto known = CriteriaByString.find(rating.ratingCriteria);
        return known != CriteriaByString.end() && known->second == criteria;
    });
    if (found != ratings.end()) self.parameter = GetUserParameter(found->selfItem, criteria);
    return self;
}

// Nothing comes back for a place without a prize, and an empty reward for a product that is
// unknown or neither money nor a consumable. RewardText writes a dash for both.
std::optional<UserReward> UIRatingWindowModel::GetUserReward(int place) {
    if (place < 0 || place >= RewardedPlaces) return std::nullopt;
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    const Products& prizes = place < SupportedPlacesFrom ? settings.RatingReward() : settings.RatingSupportReward();
    if (prizes.empty()) return std::nullopt;
    // Only the first entry of the prizes is used, so a second product in the settings would not be
    // shown.
    const auto& [productKey, amount] = *prizes.begin();

    UserReward reward;
    const StoreProductContentDataDocument* product =
        GetContent<StoreProductContentDataCollection>().GetParameterByType(productKey);
    if (!product) return reward;
    if (product->type == StoreProductType::Money) {
        if (const auto* money = GetContent<MoneyContentDataCollection>().TryGetValue(product->link)) {
            reward.money[money->moneyType] = amount;
        }
    } else if (product->type == StoreProductType::Consumable) {
        MetaModelResponse::Consumable consumable;
        consumable.contentId = product->link;
        consumable.amount = amount;
        reward.consumable = consumable;
    }
    return reward;
}

std::string UIRatingWindowModel::SelfPlayerNickname() const {
    return metaModel.UserNickname.Get();
}

std::int64_t UIRatingWindowModel::CurrentTime() const {
    return timeSystem.GetCurrentServerTime();
}

const Subject<std::int64_t>& UIRatingWindowModel::TimeChanged() const {
    // Returned by reference, so subscribers attach to the time system's own subject.
    return timeSystem.TimeChanged;
}

// The parts

void UIRatingNavigationItem::Init() {
    const std::string name = "item_rating_param_" + EnumName(criteria);
    selectedText.SetKey(name);
    deselectedText.SetKey(name);
    // The item only reports the click and leaves its look alone. The window answers by deselecting
    // all the tabs and selecting this one, which keeps a single tab lit.
    clicks = activeButton.Clicked.Subscribe([this] { Selected.Emit(this); });
}

void UIRatingNavigationItem::SelectVisually() {
    selectionFrame.SetActive(true);
    selectedText.SetActive(true);
    deselectedText.SetActive(false);
}

void UIRatingNavigationItem::DeselectVisually() {
    selectionFrame.SetActive(false);
    selectedText.SetActive(false);
    deselectedText.SetActive(true);
}

void UIRatingView::Refresh(const UIRatingItem& ratingItem) {
    // The texts are set before the group is switched on, because Clean only switches it off and
    // leaves the previous player's texts in place.
    selfImage.SetActive(ratingItem.isSelf);
    placeText.SetText(std::to_string(ratingItem.place + 1));
    // Other players chose these names: they are drawn as typed.
    nicknameText.SetLiteral(ratingItem.nickname);
    scoreText.SetText(SimpleUIUtils::SeparateThousands(ratingItem.parameter, " "));
    UISystem::ToggleGroup(activeGroup, true);
}

void UIRatingView::Clean() {
    UISystem::ToggleGroup(activeGroup, false);
}

std::string UIRatingRewardView::RewardText(const std::optional<UserReward>& reward) {
    if (!reward) return "-";
    // Money comes first: a reward with both money and a consumable shows just the money, and only
    // its first currency. An amount of 500 in silver gives the number followed by the silver
    // sprite; any other currency gets the gold one.
    if (!reward->money.empty()) {
        const auto& [moneyType, amount] = *reward->money.begin();
        return Format("{0} <sprite name={1}>", amount, moneyType == MoneyType::Silver ? "silver" : "gold");
    }
    if (reward->consumable) {
        const auto* content = GetContent<ConsumableContentDataCollection>().TryGetValue(reward->consumable->contentId);
        if (!content) return "-";
        return Format("{0} <sprite name={1}>", reward->consumable->amount, ToLower(EnumName(content->consumableType)));
    }
    return "-";
}

// The rating window

UIRatingWindow::UIRatingWindow()
    : headerWidget(Attach<UIMoneyHeaderWidget>("headerWidget")),
      navigationItems{&Attach<UIRatingNavigationItem>("killsTab", UIRatingWindowModel::CriteriaType::kills),
                      &Attach<UIRatingNavigationItem>("scoreTab", UIRatingWindowModel::CriteriaType::score),
                      &Attach<UIRatingNavigationItem>("victoriesTab", UIRatingWindowModel::CriteriaType::victories)} {
    // The rows are made once and reused by each tab and each opening. The two vectors grow
    // together, so the same index means the same place in both.
    const ui::Template rowTemplate = FindTemplate("row");
    ui::Element& rows = Find("rows");
    for (int place = 0; place < RenderablePlayersCount; ++place) {
        ui::Element& row = rowTemplate.Create(rows);
        ratingViews.push_back(&ui::Attach<UIRatingView>(row));
        ratingRewardViews.push_back(&ui::Attach<UIRatingRewardView>(row.Find("rewardView")));
    }
}

void UIRatingWindow::OnWindowOpen(UIRatingWindowModel& model) {
    BindWidget(headerWidget, model.GameSystemLocator, model.GameSystemLocator.GetSystem<MetaModel>(),
               UIWindowId::RatingWindow);
    OnClick("settingsButton",
            [] { UIStack::Instance().Open<UISettingsWindow>(/*isLobby=*/true, UISettingsCategoryType::Graphics); });
    UISystem::ToggleGroup(loadingGroup, false);
    UISystem::Instance().FaderController.ToggleOn(UIFaderController::FaderIndex);
    UISystem::Instance().ToggleDoll(false);
    // The rows still hold the players of the last opening, and the answer takes a while, so they
    // are hidden before the request starts.
    for (UIRatingView* row : ratingViews) row->Clean();
    resetTimeGroup.SetActive(false);
    emptyGroup.SetActive(false);
    // Not awaited: the window is open in its blank state while the ratings load.
    LoadAndShow();
}

// A member coroutine of the window: it ends with the opening.
Task<> UIRatingWindow::LoadAndShow() {
    UIRatingWindowModel& model = Model();
    co_await model.RefreshRating();

    resetTimeGroup.SetActive(!model.Ratings.empty());
    // The subscription brings later ticks only when the clock changes, so the line after it writes
    // the text once straight away.
    whileOpen += model.TimeChanged().Subscribe([this](std::int64_t now) { ShowResetTime(now); });
    ShowResetTime(model.CurrentTime());

    // All the subscriptions must exist before the loop below emits, or the initial selection would
    // reach nobody and the table would stay blank.
    for (UIRatingNavigationItem* item : navigationItems) {
        whileOpen += item->Selected.Subscribe([this](UIRatingNavigationItem* selected) { OnTabSelected(*selected); });
        BindWidget(*item);
    }
    for (UIRatingNavigationItem* item : navigationItems) {
        // Goes through the tab's own signal so that the first tab is shown by the same path as a
        // click. This runs after a failed load as well, and that is how the failure notice
        // appears.
        if (item->criteria == model.InitialCriteria) item->Selected.Emit(item);
    }
    // Prizes depend on the place and not on the criterion, so they are bound once and stay the
    // same on each tab.
    for (std::size_t place = 0; place < ratingRewardViews.size(); ++place) {
        BindWidget(*ratingRewardViews[place], UIRatingWindowModel::GetUserReward(static_cast<int>(place)));
    }
    UISystem::ToggleGroup(loadingGroup, true);
    PelmoSystem::Instance().SendEvent(PelmoEvent::Ratings);
}

void UIRatingWindow::ShowResetTime(std::int64_t now) {
    // Both times are in milliseconds. The division drops the fraction: 90500 left gives 90
    // seconds.
    const std::int64_t secondsLeft = (Model().ResetTime - now) / 1000;
    resetTimeText.SetText(Format(Localize("item_rating_reset"), SimpleUIUtils::FormatTimeReduced(secondsLeft)));
}

void UIRatingWindow::OnTabSelected(UIRatingNavigationItem& item) {
    for (UIRatingNavigationItem* other : navigationItems) other->DeselectVisually();
    item.SelectVisually();
    for (UIRatingView* row : ratingViews) row->Clean();

    const UIRatingWindowModel::UIRating* rating = Model().FindRating(item.criteria);
    // Bounded by both the rows that exist and the players received. With two players, rows 0 and 1
    // are filled and the others stay hidden from the Clean above; with no rating nothing is
    // filled.
    const std::size_t shown = rating ? std::min(ratingViews.size(), rating->ratingItems.size()) : 0;
    for (std::size_t row = 0; row < shown; ++row) ratingViews[row]->Refresh(rating->ratingItems[row]);
    // Each tab counts its own figure, and its title says which.
    parameterText.SetKey("item_rating_param_" + EnumName(item.criteria));

    const bool empty = !rating || rating->ratingItems.empty();
    emptyGroup.SetActive(empty);
    // An empty table has two causes with different texts: the request failed, or it succeeded and
    // has no players for this criterion.
    emptyText.SetKey(Model().Failed ? "window_rating_unavailable" : "window_rating_empty");
    ShowSelfRow(rating, item.criteria);
}

void UIRatingWindow::ShowSelfRow(const UIRatingWindowModel::UIRating* rating,
                                 UIRatingWindowModel::CriteriaType criteria) {
    // Where the player stands is unknown when the ratings could not be had.
    if (Model().Failed) {
        selfPlayerView.SetActive(false);
        return;
    }
    // A named list, so that both branches are lvalues of one type and items refers to the model's
    // list without copying it.
    const std::vector<UIRatingItem> none;
    const auto& items = rating ? rating->ratingItems : none;
    const auto self = std::ranges::find_if(items, &UIRatingItem::isSelf);
    // The separate row is only for a player whom the table does not show. Places start at 0, so a
    // place equal to RenderablePlayersCount is the first without a row of its own.
    if (self != items.end() && self->place < RenderablePlayersCount) {
        selfPlayerView.SetActive(false);
        return;
    }
    selfPlayerView.SetActive(true);
    selfPlayerRewardText.SetText("-");
    // The player is in the received list but below the drawn rows, so the exact place is known: 40
    // is written as 41.
    if (self != items.end()) {
        selfPlayerPlaceText.SetText(std::to_string(self->place + 1));
        selfPlayerNicknameText.SetLiteral(self->nickname);
        selfPlayerParameterText.SetText(SimpleUIUtils::SeparateThousands(self->parameter, " "));
        return;
    }
    // The player is not in the received list, so no exact place can be given and a fixed text
    // takes its position. The figure comes from the selfItem that the server sends beside the
    // list.
    selfPlayerPlaceText.SetText("30+");
    selfPlayerNicknameText.SetLiteral(Model().SelfPlayerNickname());
    selfPlayerParameterText.SetText(std::to_string(Model().GetSelfRatingItem(criteria).parameter));
}

void UIRatingWindow::OnBack() {
    if (!UIStack::Instance().BackTo(UIWindowId::MainWindow)) CloseWindow();
}

void UIRatingWindow::OnWindowClose() {
    for (UIRatingView* row : ratingViews) row->Clean();
}

// The rating reward window

UIRatingRewardWindowModel::UIRatingRewardWindowModel(IGameSystemLocator& locator, const UserReward& userReward)
    : supportModel(std::make_shared<UIRewardWindowModel>(userReward, locator.GetSystem<MetaModel>())) {}

const UIItemModels& UIRatingRewardWindowModel::ItemModelList() const {
    // The list belongs to the support model, which this model holds, so the reference is valid as
    // long as this model lives.
    return supportModel->ItemModelList;
}

UIRatingRewardWindow::UIRatingRewardWindow() : itemViews(Attach<UIItemViews>("itemViews")) {}

void UIRatingRewardWindow::OnWindowOpen(UIRatingRewardWindowModel& model) {
    BindWidget(itemViews, model.ItemModelList());
    // The button only closes the window; no request is made from here.
    OnClick("takeButton", [this] { CloseWindow(); });
}

}  // namespace Tavrin::Ostra::Client
