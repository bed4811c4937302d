/*
 * Gives the profile tabs their figures and carries out their requests. The getters read the shared
 * meta model and the progress system at the moment of the call and keep no copy. Binding,
 * unbinding and history are coroutines that hold a busy guard while they wait for an answer. A
 * binding conflict goes on to a choice window, whose answer switches the stored login and resets
 * the game through the recovery system, the same ending that Logout has.
 */
#include "client/ui_social/profile/ui_profile_window_model.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/meta_client/login/auth_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/ui_shared/account/ui_choose_account_window.h"
#include "common/content/battle_content.h"
#include "common/meta_records/account_records.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

// Looked up at each call rather than stored, so the item itself carries just the id.
const BattleModeContentDataDocument* UIHistoryItemModel::BattleModeContent() const {
    return GetContent<BattleModeContentDataCollection>().TryGetValue(battleModeId);
}

const BattleLocationContentDataDocument* UIHistoryItemModel::BattleLocationContent() const {
    return GetContent<BattleLocationContentDataCollection>().TryGetValue(battleLocationId);
}

// The systems are kept as references, so they must outlive this model. The type is written
// Client::MetaModel because the member of the same name hides it inside the class.
UIProfileWindowModel::UIProfileWindowModel(IGameSystemLocator& locator, UIProfileCategoryType startupCategory,
                                           bool hint)
    : GameSystemLocator(locator),
      Hint(hint),
      LobbyDollActionReceiverView(UISystem::Instance().LobbyDollReceiver()),
      StartupCategory(startupCategory),
      MetaModel(locator.GetSystem<Client::MetaModel>()),
      userProgressSystem(locator.GetSystem<UserProgressSystem>()),
      timeSystem(locator.GetSystem<TimeSystem>()),
      metaSystem(locator.GetSystem<MetaSystem>()),
      dollCameraSystem(locator.GetSystem<DollCameraSystem>()),
      authSystem(locator.GetSystem<AuthSystem>()),
      meshBakerSystem(locator.GetSystem<MeshBakerSystem>()),
      recoverySystem(locator.GetSystem<RecoverySystem>()) {}

std::vector<UIProfileCategoryType> UIProfileWindowModel::GetAllProfileCategories() {
    return EnumValues<UIProfileCategoryType>();
}

bool UIProfileWindowModel::CategoryValidator(UIProfileCategoryType category) const {
    // A category absent from the map counts as not allowed, so a new enumerator stays closed until
    // it gets an entry. With the present map General, History and Account pass, and the other
    // three do not.
    const auto allowed = categoryallowanceMap.find(category);
    return allowed != categoryallowanceMap.end() && allowed->second;
}

void UIProfileWindowModel::SetDollCameraAdjustment() const {
    dollCameraSystem.AdjustCamera(CameraAdjustmentType::Profile);
}

int UIProfileWindowModel::UserExperience() const {
    return MetaModel.UserExperience.Get();
}

int UIProfileWindowModel::CurrentLevelExperience() const {
    return userProgressSystem.GetCurrentLevelExperience();
}

int UIProfileWindowModel::NextLevelExperience() const {
    return userProgressSystem.GetNextLevelExperience();
}

int UIProfileWindowModel::UserKills() const {
    return MetaModel.StatisticsModel.Kills.Get();
}

int UIProfileWindowModel::UserDeaths() const {
    return MetaModel.StatisticsModel.Deaths.Get();
}

int UIProfileWindowModel::UserVictories() const {
    return MetaModel.StatisticsModel.Victories.Get();
}

int UIProfileWindowModel::UserDefeats() const {
    return MetaModel.StatisticsModel.Defeats.Get();
}

int UIProfileWindowModel::LeaguePoints() const {
    return MetaModel.League.Points.Get();
}

std::int64_t UIProfileWindowModel::UserAccountCreationTime() const {
    return MetaModel.CreationTime;
}

bool UIProfileWindowModel::IsFacebookBind() const {
    // An empty id is how an unbound account is recorded; the same holds for Google below.
    return !MetaModel.SocialAccountModel.Facebook.Get().empty();
}

bool UIProfileWindowModel::IsGoogleBind() const {
    return !MetaModel.SocialAccountModel.Google.Get().empty();
}

Task<> UIProfileWindowModel::Bind(AuthType authType) {
    // Declared outside the inner block so that the answer outlives the busy guard. The guard is
    // gone before HandleBindResult runs, so the choice window does not open under a busy state.
    MetaBindResponse response;
    {
        const auto busy = Busy();
        response = co_await authSystem.Bind(authType);
    }
    if (response.Success()) HandleBindResult(response, authType);
}

void UIProfileWindowModel::HandleBindResult(const MetaBindResponse& response, AuthType authType) {
    // Without a conflict there is nothing to choose and the binding is complete. Past this line
    // both users are dereferenced, so a conflict answer has to carry the two of them.
    if (!response.IsConflict()) return;
    // The callback may come long after this call returns, so it holds a shared pointer that keeps
    // the model alive until then. shared_from_this yields the base type, hence the cast.
    UIStack::Instance().Open<UIChooseAccountWindow>(
        *response.targetUser, *response.bindedUser,
        [self = std::static_pointer_cast<UIProfileWindowModel>(shared_from_this()), authType](std::string chosenUserId,
                                                                                              std::string resetUserId) {
            self->OnAccountChosen(std::move(chosenUserId), std::move(resetUserId), authType);
        });
}

// The ids are taken by value because they are needed again after the wait: chosenUserId becomes
// the new login.
Task<> UIProfileWindowModel::OnAccountChosen(std::string chosenUserId, std::string resetUserId, AuthType authType) {
    const MetaChooseResponse response = co_await authSystem.Choose(chosenUserId, resetUserId, authType);
    // A failed choice leaves the current login as it was.
    if (!response.Success()) co_return;
    // The chosen id goes in after the old credentials are cleared and before the reset, so that
    // the restart finds the new login. Logout makes the same two calls without setting an id, and
    // so ends with none.
    MetaModel.ClearCredentials();
    MetaModel.SetMetaCredentials(chosenUserId);
    recoverySystem.Reset();
}

Task<> UIProfileWindowModel::Unbind(AuthType authType) {
    // Held to the end of the coroutine, as nothing follows the request here.
    const auto busy = Busy();
    co_await authSystem.Unbind(authType);
}

void UIProfileWindowModel::Logout() const {
    MetaModel.ClearCredentials();
    recoverySystem.Reset();
}

Task<std::optional<std::vector<UIHistoryItemModel>>> UIProfileWindowModel::GetHistoryModels() {
    MetaHistoryResponse response;
    {
        const auto busy = Busy();
        response = co_await metaSystem.GetHistory();
    }
    // Failure is told apart from an empty history: the caller gets no list at all instead of a
    // list of length zero.
    if (!response.Success()) co_return std::nullopt;

    std::ranges::sort(response.history, HistorySorter);
    std::vector<UIHistoryItemModel> models;
    models.reserve(response.history.size());
    // The strings and the money map are moved out, so the response's items must not be read after
    // this loop. Sorting comes first and needs only the dates.
    for (auto& item : response.history) {
        models.push_back({.battleModeId = std::move(item.battleMode),
                          .battleLocationId = std::move(item.battleLocation),
                          .kills = item.kills,
                          .deaths = item.deaths,
                          .assists = item.assists,
                          .experience = item.experience,
                          .money = std::move(item.money),
                          .isVictory = item.isVictory,
                          .isFinished = item.isFinished,
                          .date = item.date,
                          .place = item.place,
                          .isDraw = item.isDraw});
    }
    co_return models;
}

bool UIProfileWindowModel::HistorySorter(const MetaHistoryResponse::HistoryItem& x,
                                         const MetaHistoryResponse::HistoryItem& y) {
    // Strictly greater, as std::ranges::sort requires; with >= two equal dates would each come
    // before the other. Dates 100, 300, 200 end as 300, 200, 100, and battles of the same date
    // have no fixed order.
    return x.date > y.date;
}

}  // namespace Tavrin::Ostra::Client
