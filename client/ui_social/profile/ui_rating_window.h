// The periodic ratings by kills, score and victories with the prizes of the first places, and the window that shows a
// prize won when a period has ended.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "client/ui_shared/rewards/ui_item_model.h"
#include "common/meta_records/battle_result_records.h"
#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// The windows below hold these by reference or shared pointer, so declarations are enough here.
// Code that uses their members needs their own headers.
class UIItemViews;
class UIMoneyHeaderWidget;
class UIRewardWindowModel;

// The row carries a single number and not the criterion it belongs to, so it has a meaning only
// inside its UIRating or beside the criterion it was asked for.
struct UIRatingItem {
    int place = 0;  // In the server's list, from 0.
    bool isSelf = false;
    std::string nickname;
    int parameter = 0;
};

class UIRatingWindowModel final : public UIWindowModelAsync {
public:
    enum class CriteriaType { kills, score, victories };

    struct UIRating {
        CriteriaType ratingCriteria{};
        std::int64_t resetTime = 0;
        std::vector<UIRatingItem> ratingItems;
    };

    UIRatingWindowModel(IGameSystemLocator& locator, CriteriaType initialCriteria);

    IGameSystemLocator& GameSystemLocator;
    // Empty until fetched, and when the server could not be asked.
    std::vector<UIRating> Ratings;
    std::int64_t ResetTime = 0;
    // Const for the life of the model, which has no field for a tab chosen later; code that needs
    // the open tab must get it elsewhere.
    const CriteriaType InitialCriteria;
    // Ratings is empty both before a fetch and after a failed one, so emptiness alone cannot tell
    // the two apart.
    bool Failed = false;
    // A const map has no operator[]: look strings up with find or at, and decide what an unlisted
    // one means, since at throws on it. A new CriteriaType needs its string here as well.
    const std::map<std::string, CriteriaType> CriteriaByString{
        {"kills", CriteriaType::kills}, {"score", CriteriaType::score}, {"victories", CriteriaType::victories}};

    Task<> RefreshRating();
    // The result is a pointer, as is the rating that UIRatingWindow::ShowSelfRow takes, so expect
    // null for a criterion without a rating.
    const UIRating* FindRating(CriteriaType criteria) const;
    static int GetUserParameter(const MetaGetActiveRatingsResponse::RatingItem& ratingItem, CriteriaType criteria);
    // Returned by value, so the item stays valid when Ratings is replaced. There is no empty
    // result that would tell that the user is not in the list.
    UIRatingItem GetSelfRatingItem(CriteriaType criteria) const;
    // The prize of that place, from 0; nothing past the sixth.
    static std::optional<UserReward> GetUserReward(int place);

    std::string SelfPlayerNickname() const;
    std::int64_t CurrentTime() const;
    const Subject<std::int64_t>& TimeChanged() const;

private:
    MetaModel& metaModel;
    MetaSystem& metaSystem;
    TimeSystem& timeSystem;
    // Differs from the public Ratings by its first letter alone: this one holds the server's
    // records, that one the window's own UIRating form.
    std::vector<MetaGetActiveRatingsResponse::Rating> ratings;
};

// One criterion's tab.
class UIRatingNavigationItem final : public ui::View {
public:
    explicit UIRatingNavigationItem(UIRatingWindowModel::CriteriaType criteria) : criteria(criteria) {}

    void Init();
    // Ends the clicks and nothing else. Those who subscribed to Selected have to end that
    // subscription themselves.
    void Deinit() { clicks.Dispose(); }
    void SelectVisually();
    void DeselectVisually();

    const UIRatingWindowModel::CriteriaType criteria;
    // Hands over the tab itself, so one handler can serve the three tabs and read the criterion
    // from its argument.
    Subject<UIRatingNavigationItem*> Selected;

private:
    // Find runs while the view is constructed, so the layout must already hold elements with these
    // names; renaming one there needs the same change here.
    ui::Button& activeButton = Find<ui::Button>("activeButton");
    ui::Element& selectionFrame = Find("selectionFrame");
    ui::Text& selectedText = Find<ui::Text>("selectedText");
    ui::Text& deselectedText = Find<ui::Text>("deselectedText");
    Subscription clicks;
};

// One of the fixed rows.
class UIRatingView final : public ui::View {
public:
    void Refresh(const UIRatingItem& ratingItem);
    void Clean();

private:
    ui::Element& activeGroup = Find("activeGroup");
    ui::Element& selfImage = Find("selfImage");
    ui::Text& placeText = Find<ui::Text>("placeText");
    ui::Text& nicknameText = Find<ui::Text>("nicknameText");
    ui::Text& scoreText = Find<ui::Text>("scoreText");
};

class UIRatingRewardView final : public ui::View {
public:
    // Static, so that a plain text element such as the window's selfPlayerRewardText can get the
    // same wording without a reward view. An empty reward is valid input: GetUserReward gives one
    // past the sixth place.
    static std::string RewardText(const std::optional<UserReward>& reward);

    void Init(const std::optional<UserReward>& reward) { ratingRewardText.SetText(RewardText(reward)); }
    // Init subscribes to nothing, so there is nothing to undo here.
    void Deinit() {}

private:
    ui::Text& ratingRewardText = Find<ui::Text>("ratingRewardText");
};

class UIRatingWindow final : public UIWindowAsync<UIRatingWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::RatingWindow;
    static constexpr std::string_view Layout = "windows/rating";
    static constexpr int RenderablePlayersCount = 10;

    UIRatingWindow();

private:
    void OnWindowOpen(UIRatingWindowModel& model) override;
    // OnWindowOpen returns void and cannot await, so the part that waits is a coroutine of its
    // own.
    Task<> LoadAndShow();
    void OnWindowClose() override;
    void OnBack() override;
    void ShowResetTime(std::int64_t now);
    void OnTabSelected(UIRatingNavigationItem& item);
    // The criterion comes separately because a null rating could not name it.
    void ShowSelfRow(const UIRatingWindowModel::UIRating* rating, UIRatingWindowModel::CriteriaType criteria);

    ui::Element& loadingGroup = Find("loadingGroup");
    UIMoneyHeaderWidget& headerWidget;
    // Plain pointers without an initializer: the constructor has to set all three before a tab is
    // used.
    std::array<UIRatingNavigationItem*, 3> navigationItems;
    std::vector<UIRatingView*> ratingViews;
    std::vector<UIRatingRewardView*> ratingRewardViews;
    ui::Element& resetTimeGroup = Find("resetTimeGroup");
    ui::Text& resetTimeText = Find<ui::Text>("resetTimeText");
    ui::Text& parameterText = Find<ui::Text>("parameterText");
    ui::Text& selfPlayerPlaceText = Find<ui::Text>("selfPlayerPlaceText");
    ui::Text& selfPlayerNicknameText = Find<ui::Text>("selfPlayerNicknameText");
    ui::Text& selfPlayerParameterText = Find<ui::Text>("selfPlayerParameterText");
    ui::Text& selfPlayerRewardText = Find<ui::Text>("selfPlayerRewardText");
    ui::Element& selfPlayerView = Find("selfPlayerView");
    ui::Element& emptyGroup = Find("emptyGroup");
    ui::Text& emptyText = Find<ui::Text>("emptyText");
};

class UIRatingRewardWindowModel final : public UIWindowModelBase {
public:
    UIRatingRewardWindowModel(IGameSystemLocator& locator, const UserReward& userReward);

    const UIItemModels& ItemModelList() const;

private:
    // A shared_ptr learns how to delete its object when it is created, so the forward declaration
    // above is enough for this header.
    std::shared_ptr<UIRewardWindowModel> supportModel;
};

class UIRatingRewardWindow final : public UIWindow<UIRatingRewardWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::RatingRewardWindow;
    static constexpr std::string_view Layout = "windows/rating_reward";

    UIRatingRewardWindow();

private:
    void OnWindowOpen(UIRatingRewardWindowModel& model) override;

    UIItemViews& itemViews;
};

}  // namespace Tavrin::Ostra::Client
