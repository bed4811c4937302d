// What a finished battle earned, the levels that came with it, and the two ways to double it: an advert and a booster.
#pragma once

#include <optional>
#include <vector>

#include "client/core/ui_framework/ui_window_model.h"
#include "client/meta_client/timers/server_timer.h"
#include "client/meta_features/progression/battle_season_model.h"
#include "common/meta_records/battle_result_records.h"
#include "common/meta_records/progression_records.h"

namespace Tavrin::Ostra::Client {

class UIBattleRewardWindowModel final : public UIWindowModelAsync {
public:
    UIBattleRewardWindowModel(IGameSystemLocator& locator, MetaBattleResultResponse reward,
                              std::vector<MetaCheckLevelUpResponse> batchedRewards,
                              std::optional<BattleSeasonModel> activeSeason);

    void Init() override;
    void Deinit() override;

    bool CanUseAdvert() const;
    bool CanUseBooster() const { return !HasAnyActiveBooster && IsBoosterFeatureAvailable && !doubled; }
    std::optional<float> ActiveSeasonTokenRatio() const;

    // Hands out each level-up of the batch once; nothing when they are used up.
    std::optional<MetaCheckLevelUpResponse> CheckLevelUp();
    // The next level-up of the batch, if the bar has come as far as its level.
    std::optional<MetaCheckLevelUpResponse> CheckLevelUpReachedBy(int levelIndex);
    std::vector<MetaCheckLevelUpResponse> CheckAllLvlUps();

    // These keep the window busy until they are done.
    Task<> ShowLevelUp(UserReward reward, int newLevelIndex);
    // True when a video was played and did not double the reward: the server still holds the battle undoubled, and
    // the window offers the video again, the cooldown that this one started notwithstanding.
    Task<bool> ShowAdvertPopup();
    // A doubling video under way is noted on the device until its outcome is known, so that one cut off by the game's
    // end is offered again at the next start.
    static constexpr char DoublingVideoKey[] = "battle_doubling_video";
    // The player leaves the window, the reward doubled or kept as it is.
    void Leaving() const;
    // The offer of a booster, which doubles this battle's reward too.
    Task<> OpenBoosterWindow();
    Task<MetaUniversalResponse> GetDoubledReward();

    const MetaBattleResultResponse BatttleReward;
    Client::FeatureHighlighterSystem& FeatureHighlighterSystem;
    // As they were when the model was made.
    const bool IsAdvertFeatureAvailable;
    const bool IsBoosterFeatureAvailable;
    const bool IsSeasonFeatureAvailable;
    const bool HasAnyActiveBooster;

    // What the server holds back from earlier battles fought without a booster: a booster bought here pays it too.
    int HeldBackSilver = 0;
    int HeldBackExperience = 0;
    int BeforeBattleExp = 0;
    int AfterBattleExp = 0;
    int AfterBonusExp = 0;
    // The server has doubled the reward, for an advert or for a booster bought since.
    Subject<> BonusApplied;
    // While the level reached is told in its own window (true), this one stands back.
    Subject<bool> LevelUpShown;

private:
    Task<> Doubled();

    std::vector<MetaCheckLevelUpResponse> batchedRewards;
    std::size_t currentBatchedIndex = 0;
    std::optional<BattleSeasonModel> activeSeason;
    IGameSystemLocator& locator;
    ServerTimer advertServerTimer;
    bool doubled = false;
    bool videoLost = false;
    Subscription boosterChanges;
};

}  // namespace Tavrin::Ostra::Client
