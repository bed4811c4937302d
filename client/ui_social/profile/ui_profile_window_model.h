// The player's own profile: what its tabs show and the requests they make (account binding, logout, past battles).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/auth_type.h"
#include "common/meta_records/battle_result_records.h"
#include "engine/base/handle.h"

namespace Tavrin::Ostra::Client {

class LobbyDollActionReceiverView;
struct BattleLocationContentDataDocument;
struct BattleModeContentDataDocument;

enum class UIProfileCategoryType : std::int32_t { General, Statistics, History, Account, Insignias, Achievements };

// One past battle, as a row of the history shows it.
struct UIHistoryItemModel {
    std::string battleModeId;
    std::string battleLocationId;
    int kills = 0;
    int deaths = 0;
    int assists = 0;
    int experience = 0;
    MoneyMap money;
    bool isVictory = false;
    bool isFinished = false;
    std::int64_t date = 0;
    int place = 0;  // 0 for the first place.
    bool isDraw = false;

    // Null for a mode or place that the content no longer has.
    const BattleModeContentDataDocument* BattleModeContent() const;
    const BattleLocationContentDataDocument* BattleLocationContent() const;
};

class UIProfileWindowModel final : public UIWindowModelAsync {
public:
    UIProfileWindowModel(IGameSystemLocator& locator, UIProfileCategoryType startupCategory, bool hint);

    IGameSystemLocator& GameSystemLocator;
    const bool Hint;
    const Handle<Client::LobbyDollActionReceiverView> LobbyDollActionReceiverView;
    const UIProfileCategoryType StartupCategory;
    Client::MetaModel& MetaModel;

    static std::vector<UIProfileCategoryType> GetAllProfileCategories();
    bool CategoryValidator(UIProfileCategoryType category) const;
    void SetDollCameraAdjustment() const;

    int UserExperience() const;
    int CurrentLevelExperience() const;
    int NextLevelExperience() const;
    int UserKills() const;
    int UserDeaths() const;
    int UserVictories() const;
    int UserDefeats() const;
    int LeaguePoints() const;
    std::int64_t UserAccountCreationTime() const;

    bool IsFacebookBind() const;
    bool IsGoogleBind() const;
    // When the social account belongs to another player already, asks which of the two to keep.
    Task<> Bind(AuthType authType);
    Task<> Unbind(AuthType authType);
    // Forgets the login and starts again as a new guest.
    void Logout() const;

    // Newest first; nothing when the server could not be asked.
    Task<std::optional<std::vector<UIHistoryItemModel>>> GetHistoryModels();
    static bool HistorySorter(const MetaHistoryResponse::HistoryItem& x, const MetaHistoryResponse::HistoryItem& y);

private:
    void HandleBindResult(const MetaBindResponse& response, AuthType authType);
    Task<> OnAccountChosen(std::string chosenUserId, std::string resetUserId, AuthType authType);

    UserProgressSystem& userProgressSystem;
    TimeSystem& timeSystem;
    MetaSystem& metaSystem;
    DollCameraSystem& dollCameraSystem;
    AuthSystem& authSystem;
    MeshBakerSystem& meshBakerSystem;
    RecoverySystem& recoverySystem;
    std::map<UIProfileCategoryType, bool> categoryallowanceMap{
        {UIProfileCategoryType::General, true},    {UIProfileCategoryType::Statistics, false},
        {UIProfileCategoryType::History, true},    {UIProfileCategoryType::Account, true},
        {UIProfileCategoryType::Insignias, false}, {UIProfileCategoryType::Achievements, false}};
};

}  // namespace Tavrin::Ostra::Client
