// The league: the track of every stage with the player's place on it, the rating of the player's league and the
// rating of all leagues together.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/ui_framework/ui_window.h"
#include "common/meta_records/user_records.h"

namespace engine::ui {
class ScrollView;
}

namespace Tavrin::Ostra::Client {

struct LeagueModel;
struct LeagueStageData;
class UILeagueCategorySwitcher;
class UIMoneyHeaderWidget;

enum class UILeagueCategoryType { League, Rating, Fame };

class UILeagueWindowModel final : public UIWindowModelAsync {
public:
    using RatingRows = std::vector<MetaModelResponse::RatingLeague>;

    static constexpr std::string_view LPSpriteCode = "<sprite name=lp>";
    static constexpr std::string_view RatingTaskType = "openRating";
    static constexpr int LeagueRatingLimit = 10;

    UILeagueWindowModel(IGameSystemLocator& locator, bool afterBattle);

    IGameSystemLocator& GameSystemLocator;
    // Nothing until the server has answered.
    std::optional<RatingRows> Rating;
    std::optional<RatingRows> OverallRating;
    const bool AfterBattle;

    Task<> RefreshLeagueRating();
    Task<> RefreshLeagueOverallRating();
    Task<> RegisterTask();

    static std::vector<UILeagueCategoryType> GetAllCategories();
    static bool CategoryValidator(UILeagueCategoryType /*category*/) { return true; }

    // The points at which the stage that ends at `maxLimit` begins; 0 for the first stage of the track.
    static int GetMinLimit(int maxLimit);
    bool IsStageReached(const LeagueStageData& stage) const;
    // The player's place on the whole track, from 0 to 1.
    float LeagueRatio() const;

    const LeagueModel& League() const;
    int SelfIndex() const;
    bool IsSelfInRating() const { return Contains(Rating); }
    bool IsSelfInOverallRating() const { return Contains(OverallRating); }
    MetaModelResponse::RatingLeague FakeSelfRatingLeague() const;

private:
    bool Contains(const std::optional<RatingRows>& rows) const;

    MetaModel& metaModel;
    MetaSystem& metaSystem;
    AttributesSystem& attributeSystem;
};

// One stage of the track.
class UILeagueStageView final : public ui::View {
public:
    void Refresh(const LeagueStageData& stage, bool isReached);
    // What reaching the stage pays, each amount with its currency's or supply's picture.
    static std::string RewardText(const LeagueStageData& stage);

    ui::Element& IndicatorMountAnchor() const { return indicatorMountAnchor; }
    float IndicatorMountWidth() { return indicatorMountChecker.Size().x; }

private:
    ui::Image& stageImage = Find<ui::Image>("stageImage");
    ui::Image& chestImage = Find<ui::Image>("chestImage");
    ui::Element& emptyPatchImage = Find("emptyPatchImage");
    ui::Element& fullPatchImage = Find("fullPatchImage");
    ui::Element& indicatorMountAnchor = Find("indicatorMountAnchor");
    ui::Element& indicatorMountChecker = Find("indicatorMountChecker");
    ui::Text& limitText = Find<ui::Text>("limitText");
    ui::Text& rewardText = Find<ui::Text>("rewardText");
};

// One row of a rating; the player's own row is marked. A place below 0 is a player who is not ranked.
class UILeagueFameItemView final : public ui::View {
public:
    void Refresh(const MetaModelResponse::RatingLeague& row, int place, bool isEven, bool isSelf);

private:
    ui::Element& selfBackgroundImage = Find("selfBackgroundImage");
    ui::Element& blackBackgroundImage = Find("blackBackgroundImage");
    ui::Element& whiteBackgroundImage = Find("whiteBackgroundImage");
    ui::Image& stageImage = Find<ui::Image>("stageImage");
    ui::Text& placeText = Find<ui::Text>("placeText");
    ui::Text& nicknameText = Find<ui::Text>("nicknameText");
    ui::Text& pointsText = Find<ui::Text>("pointsText");
    ui::Text& levelText = Find<ui::Text>("levelText");
};

class UILeagueWindowGroupBase : public ui::View {
public:
    // Before the window waits for the ratings.
    virtual void PreAsyncInit() {}
    virtual void Init(UILeagueWindowModel& model) { windowModel = &model; }
    virtual void Deinit() {}

protected:
    UILeagueWindowModel* windowModel = nullptr;
};

class UILeagueWindowLeagueGroup final : public UILeagueWindowGroupBase {
public:
    static constexpr float SafeSliderShift = 250;

    void PreAsyncInit() override { splittingAnchor.SetActive(false); }
    void Init(UILeagueWindowModel& model) override;
    void Deinit() override;

    // How far the track scrolls so that the marker is in view, within what the track allows.
    static float ScrollFor(float trackWidth, float ratio, float mountWidth, float containerWidth);

private:
    void RefreshIndicator();

    ui::ScrollView& scrollContainer = Find<ui::ScrollView>("scrollContainer");
    ui::Element& startShade = Find("startShade");
    ui::Element& endShade = Find("endShade");
    ui::Element& splittingAnchor = Find("splittingAnchor");
    ui::Image& splittingIndicator = Find<ui::Image>("splittingIndicator");
    ui::Element& splittingHinterAnchor = Find("splittingHinterAnchor");
    ui::Text& splittingHinterText = Find<ui::Text>("splittingHinterText");
    std::vector<UILeagueStageView*> views;
    DisposableGroup disposable;
};

// The rows of one rating with the player's pinned row; the league's rating also shows the player's stage.
class UILeagueWindowRatingGroup final : public UILeagueWindowGroupBase {
public:
    explicit UILeagueWindowRatingGroup(bool overall) : overall(overall) {}

    void Init(UILeagueWindowModel& model) override;
    void Deinit() override;

private:
    bool overall;
    ui::Element& viewAnchor = Find("viewAnchor");
    UILeagueFameItemView& selfView = Attach<UILeagueFameItemView>("selfView");
    ui::Element& emptyGroup = Find("emptyGroup");
    std::vector<UILeagueFameItemView*> views;
};

class UILeagueWindow final : public UIWindowAsync<UILeagueWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::LeagueWindow;
    static constexpr std::string_view Layout = "windows/league";

    UILeagueWindow();

private:
    void OnWindowOpen(UILeagueWindowModel& model) override;
    Task<> LoadAndShow();
    void OnBack() override;
    void OnCategorySelected(UILeagueCategoryType category);

    ui::Element& loadingGroup = Find("loadingGroup");
    UILeagueCategorySwitcher& switcher;
    UIMoneyHeaderWidget& headerWidget;
    std::array<ui::Element*, 3> categoryVisibleGroups;
    std::array<UILeagueWindowGroupBase*, 3> categoryFunctionalGroups;
};

}  // namespace Tavrin::Ostra::Client
