/*
 * Works out the experience before the battle, after it and with doubling, hands out the batch of
 * level-ups, and applies a doubling once. A rewarded video goes from ShowAdvertPopup straight to
 * Doubled; a booster that becomes active goes through GetDoubledReward, which asks the server
 * first. Doubled adds the new level-ups to the batch before it emits BonusApplied, so that
 * listeners find them there. Init has to run before the experience fields are read.
 */
#include "client/ui_lobby/battle_reward/ui_battle_reward_window_model.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "common/content/settings_content.h"
#include "engine/math/math.h"

namespace Tavrin::Ostra::Client {

namespace {

// A failed request counts as no level-up, whatever its other fields say.
bool IsLevelUp(const MetaCheckLevelUpResponse& reply) {
    return reply.Success() && reply.isLevelUp;
}

bool HasBooster(IGameSystemLocator& locator) {
    return locator.GetSystem<MetaModel>().BoostersModel.IsActive(
        locator.GetSystem<TimeSystem>().GetCurrentServerTime());
}

}  // namespace

// Members are built in the header's order, where the highlighter reference stands before the three
// flags that are read through it.
UIBattleRewardWindowModel::UIBattleRewardWindowModel(IGameSystemLocator& locator, MetaBattleResultResponse reward,
                                                     std::vector<MetaCheckLevelUpResponse> batchedRewards,
                                                     std::optional<BattleSeasonModel> activeSeason)
    : BatttleReward(std::move(reward)),
      FeatureHighlighterSystem(locator.GetSystem<Client::FeatureHighlighterSystem>()),
      IsAdvertFeatureAvailable(FeatureHighlighterSystem.CheckUsability(FeatureType::BattleAdvert)),
      IsBoosterFeatureAvailable(FeatureHighlighterSystem.CheckUsability(FeatureType::Booster)),
      IsSeasonFeatureAvailable(FeatureHighlighterSystem.CheckUsability(FeatureType::BattleSeason)),
      HasAnyActiveBooster(HasBooster(locator)),
      batchedRewards(std::move(batchedRewards)),
      activeSeason(std::move(activeSeason)),
      locator(locator),
      advertServerTimer(GetContent<MetaSettingsContentDataCollection>().BattleRewardAdvertTimerId(), locator) {}

void UIBattleRewardWindowModel::Init() {
    UIWindowModelAsync::Init();
    const auto& metaModel = locator.GetSystem<MetaModel>();
    const double earned = BatttleReward.body.experience;
    // The user's experience is taken to include the battle's already: 1000 with 150 earned gives
    // 850 before, 1000 after and 1150 with the bonus.
    AfterBattleExp = metaModel.UserExperience.Get();
    BeforeBattleExp = TruncateToInt(AfterBattleExp - earned);
    AfterBonusExp = TruncateToInt(AfterBattleExp + earned);

    boosterChanges = metaModel.BoostersModel.StateChanged.Subscribe([this] {
        // A booster that was active when the model was made is in the earnings already, so only
        // one that starts later asks for the doubling.
        if (!HasAnyActiveBooster && !doubled && HasBooster(locator)) GetDoubledReward();
    });
}

void UIBattleRewardWindowModel::Deinit() {
    UIWindowModelAsync::Deinit();
    boosterChanges.Dispose();
}

bool UIBattleRewardWindowModel::CanUseAdvert() const {
    // A lost video lifts the cooldown alone; the other conditions still hold.
    if ((advertServerTimer.TimeLeft() > 0 && !videoLost) || HasAnyActiveBooster || doubled || !IsAdvertFeatureAvailable)
        return false;
    return locator.GetSystem<AdvertSystem>().AdvertState();
}

std::optional<float> UIBattleRewardWindowModel::ActiveSeasonTokenRatio() const {
    // An empty ratio makes the widget hide its season card.
    if (!IsSeasonFeatureAvailable || !activeSeason) return std::nullopt;
    return activeSeason->Content().tokenRatio;
}

std::optional<MetaCheckLevelUpResponse> UIBattleRewardWindowModel::CheckLevelUp() {
    if (currentBatchedIndex >= batchedRewards.size()) return std::nullopt;
    // The index also moves past a reply that is no level-up, and that call returns nothing, so an
    // empty result can come before the batch's end.
    const MetaCheckLevelUpResponse& reply = batchedRewards[currentBatchedIndex++];
    return IsLevelUp(reply) ? std::optional(reply) : std::nullopt;
}

std::optional<MetaCheckLevelUpResponse> UIBattleRewardWindowModel::CheckLevelUpReachedBy(int levelIndex) {
    if (currentBatchedIndex >= batchedRewards.size()) return std::nullopt;
    const MetaCheckLevelUpResponse& next = batchedRewards[currentBatchedIndex];
    // Looks without taking: with the bar at index 5, a level-up to 6 stays in the batch for later,
    // while one to 4 or 5 is handed out.
    if (IsLevelUp(next) && next.update.level > levelIndex) return std::nullopt;
    return CheckLevelUp();
}

std::vector<MetaCheckLevelUpResponse> UIBattleRewardWindowModel::CheckAllLvlUps() {
    std::vector<MetaCheckLevelUpResponse> levelUps;
    while (auto reply = CheckLevelUp()) levelUps.push_back(std::move(*reply));
    return levelUps;
}

Task<> UIBattleRewardWindowModel::ShowLevelUp(UserReward reward, int newLevelIndex) {
    // The guard lives as long as the coroutine, so the window stays busy, and the bar paused,
    // until the level-up is closed.
    const auto busy = Busy();
    const auto levelUp = UIStack::Instance().Open<UILevelupWindow>(reward, newLevelIndex);
    LevelUpShown.Emit(true);
    co_await SimpleUIUtils::WaitForClose(*levelUp);
    LevelUpShown.Emit(false);
}

Task<bool> UIBattleRewardWindowModel::ShowAdvertPopup() {
    const auto busy = Busy();
    // The cooldown starts before the video is shown; a repeat after a lost one does not start it
    // again.
    if (!videoLost) co_await advertServerTimer.SetTimer();
    // Closing the window clears the flag; the offer must not then appear over whatever came next.
    if (!AsyncState.Get()) co_return false;

    auto& device = locator.GetSystem<PersistenceSystem>();
    device.SetData(DoublingVideoKey, true);
    // Written out before the popup opens, so that the note survives if the game ends during the
    // video.
    device.Flush();
    // Unset while no video was played: the popup was closed without one.
    const auto rewarded = std::make_shared<std::optional<bool>>();
    // The callback shares ownership of the result, so it can still write to it after this
    // coroutine has gone.
    const auto popup = UISystem::Instance().Open<UIAdvertPopupWindow>(
        UIAdvertPopupWindowModel::AdvertType::Battle,
        [rewarded](const auto& reward) { *rewarded = reward.has_value(); });
    co_await SimpleUIUtils::WaitForClose(*popup);
    // The window closed under the popup, as the game ends: the video is cut off, and stays noted.
    if (!AsyncState.Get()) co_return false;
    // A lost video stays noted while the window offers it again: the game may end before the player has chosen.
    if (!rewarded->has_value() || **rewarded) device.RemoveData(DoublingVideoKey);
    if (rewarded->value_or(false)) {
        co_await Doubled();
        co_return false;
    }
    // Once set, the flag stays, even if the next popup is closed without a video; the returned
    // value speaks of this popup alone.
    videoLost = videoLost || rewarded->has_value();
    co_return rewarded->has_value();
}

void UIBattleRewardWindowModel::Leaving() const {
    locator.GetSystem<PersistenceSystem>().RemoveData(DoublingVideoKey);
}

// Nothing is read from the popup when it closes: a booster bought in it arrives through the
// subscription made in Init.
Task<> UIBattleRewardWindowModel::OpenBoosterWindow() {
    const auto busy = Busy();
    const auto offer = UISystem::Instance().Open<UIOfferPopupWindow>(
        GetContent<MetaSettingsContentDataCollection>().BattleRewardOfferId());
    co_await SimpleUIUtils::WaitForClose(*offer);
}

Task<MetaUniversalResponse> UIBattleRewardWindowModel::GetDoubledReward() {
    const auto busy = Busy();
    const MetaUniversalResponse reply = co_await locator.GetSystem<MetaSystem>().DoubleLastBattleReward();
    // A failed reply leaves the reward undoubled, so a later change of the boosters can ask again.
    if (reply.Success()) co_await Doubled();
    co_return reply;
}

// The server grants a level only when asked, so the levels that the doubled experience reached are asked for as after
// the battle, and join the batch before the bar sets out for them.
Task<> UIBattleRewardWindowModel::Doubled() {
    // Checked here to spare a second settling, and again by the exchange at the end, because a
    // video and a booster may both get past this line before either finishes waiting.
    if (doubled) co_return;
    const auto reached = co_await locator.GetSystem<UserProgressSystem>().SettleLevelUps();
    // Taken after the wait, during which the bar may have handed out more of the batch.
    const auto unseen = batchedRewards.begin() + static_cast<std::ptrdiff_t>(currentBatchedIndex);
    // CheckLevelUp returns nothing at a reply that is no level-up, which would stop its callers
    // short of the new ones. Entries before the index stay, so it remains valid: with index 1 and
    // one such reply left, that reply goes and the first new level-up takes its place.
    batchedRewards.erase(std::remove_if(unseen, batchedRewards.end(), std::not_fn(IsLevelUp)), batchedRewards.end());
    std::ranges::copy_if(reached, std::back_inserter(batchedRewards), IsLevelUp);
    if (!std::exchange(doubled, true)) BonusApplied.Emit();
}

}  // namespace Tavrin::Ostra::Client
