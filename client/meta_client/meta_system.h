// The gateway to the meta server: one call for each endpoint. A successful reply has reached the user model by the
// time its task ends. GetSlaveInfo, GetContent, GetModel and GetActiveMarathons repeat until they succeed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/arsenal_records.h"
#include "common/meta_records/auth_type.h"
#include "common/meta_records/battle_result_records.h"
#include "common/meta_records/progression_records.h"
#include "common/meta_records/store_records.h"
#include "engine/net/http_client.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class MetaClient;
struct MetaContentResponse;

class MetaSystem final : public IGameSystem {
public:
    // Between the attempts of a request that is repeated until it succeeds, from the third on.
    static constexpr Duration RepeatDelay = 3000ms;
    // A battle's report and its result are sent again while the server does not answer, after waits of 1 s, 2 s, 4 s
    // and 8 s: a server that is restarting has a quarter of a minute to come back.
    static constexpr int PersistAttempts = 5;
    static constexpr Duration FirstPersistWait = 1000ms;
    // A local server answers these in a blink: one that has taken the connection and said nothing for this long is
    // silent, and the player behind the loading window is not kept for more than five of these and the waits.
    static constexpr Duration PersistAttemptTimeout = 4s;

    MetaSystem();
    ~MetaSystem() override;

    // From the last successful login.
    std::string RequiredClientVersion;
    std::string UpgradeAndroidUrl;
    std::string UpgradeIOSUrl;
    // Sent with every request; it holds the token from the first login on.
    HttpHeaders MetaHeaders;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { StopPing(); }

    std::string MetaServerAddress() const;
    std::string MasterServerAddress() const;
    // Raised when a request that is sent again while the server does not answer has had no answer twice in a row, with
    // the second cause: the request is tried again at its pace.
    const Subject<std::string>& Unanswered() const;
    void StartPing();
    void StopPing();

    // Login and data.
    Task<MetaGetSlaveInfoResponse> GetSlaveInfo();
    Task<MetaRegisterResponse> Register();
    Task<MetaAuthResponse> Auth(const std::string& authToken, AuthType authType);
    Task<MetaChooseResponse> Choose(const std::string& chosenUserId, const std::string& resetUserId,
                                    const std::string& authToken, AuthType authType);
    Task<MetaBindResponse> Bind(const std::string& authToken, AuthType authType);
    Task<MetaUnbindResponse> Unbind(AuthType authType);
    Task<MetaContentResponse> GetContent();
    Task<std::int64_t> GetServerTime();  // -1 when the request fails.
    Task<MetaNicknameResponse> ChangeNickname(const std::string& nickname);
    Task<MetaModelResponse> GetModel();
    Task<MetaUniversalResponse> SetAttribute(const std::string& key, const std::string& value);
    Task<std::optional<std::string>> GetAttribute(std::string key);
    Task<bool> SendProblemDescription(const std::string& problemDescription);
    Task<bool> ClientLog(const std::string& log);

    // Arsenal and customization.
    Task<bool> UpgradeWeapon(const std::string& weaponIID);
    Task<bool> SpeedUpWeapon(const std::string& weaponIID);
    Task<bool> SetCurrentBag(int currentBagIndex);
    Task<bool> SetWeaponSlot(int bagIndex, int slotIndex, const std::string& weaponInstanceId);
    Task<bool> EquipWeapon(const std::string& weaponContentId);
    Task<bool> SetServerTimer(const std::string& timerId);
    Task<MetaUniversalResponse> SetWeaponSkin(const std::string& weaponContentId,
                                              const std::string& weaponSkinContentId);
    Task<MetaUniversalResponse> UpdateCustomizationActiveItems(const std::vector<std::string>& activeItems,
                                                               const OrderedMap<std::string, int>& colorIndices);
    Task<MetaUniversalResponse> OpenChest(const std::string& chestIID);
    Task<MetaUniversalResponse> OpenDailyChest();
    Task<MetaUniversalResponse> RentWeapon(const std::string& weaponContentId);

    // Store, offers, boosters and adverts.
    Task<MetaCustomOfferListResponse> GetCustomOfferList();
    Task<MetaUniversalResponse> TakeCustomOfferReward(const std::string& customOfferId);
    Task<MetaRewardResponse> PurchaseItem(const std::string& storeItemId);
    Task<MetaUniversalResponse> SoftPurchase(const std::string& storeItemId);
    Task<MetaBattlePurchaseResponse> PurchaseBattleItem(const std::string& storeItemId);
    Task<MetaUniversalResponse> BattleSoftPurchase(const std::string& battleSeasonId,
                                                   const std::string& battleStoreItemId);
    Task<MetaRewardResponse> CheckHardPurchase();
    // The same before the user model is loaded, which it leaves alone: the model is read next, and holds what came.
    Task<MetaRewardResponse> CheckHardPurchaseBeforeLoading();
    Task<MetaRewardResponse> CheckAdvert(const std::string& viewId);
    Task<MetaUniversalResponse> GetAdvertReward(const std::string& advertItemId);
    Task<MetaCheckDelayedBoosterResponse> CheckDelayedBooster();
    Task<MetaUniversalResponse> ConfirmDelayedBooster(const std::string& boosterId, bool accepted);

    // Progression. A take of a reward that the server has paid already (IsTakenAlready) first brings the user model
    // up to date.
    Task<MetaGetActiveMarathonsResponse> GetActiveMarathons();
    Task<MetaTaskListResponse> GetTaskList();
    Task<MetaUniversalResponse> TakeTaskReward(const std::string& taskContentId);
    Task<MetaSeasonsListResponse> GetSeasonList();
    Task<MetaUniversalResponse> TakeSeasonReward(const std::string& seasonId, const std::string& passId, int index);
    Task<MetaRewardResponse> TakeMarathonReward(const std::string& marathonCID, int rewardIndex);
    Task<MetaUniversalResponse> DoubleLastBattleReward();
    Task<MetaUniversalResponse> TakeIndividualMarathonReward(int index);
    Task<MetaUniversalResponse> TakeContractReward(int index);
    Task<MetaCheckLevelUpResponse> CheckLevelUp();
    Task<bool> RegisterRateUsEvent();
    Task<MetaUniversalResponse> GetRetentionReward();
    Task<MetaUniversalResponse> AdvanceTask(const std::string& type, int increment);

    // Battle, league and rating.
    // Asked again while the server does not answer, as a battle's report is.
    Task<MetaBattleResultResponse> GetBattleResult();
    Task<MetaAfterBattleSyncResponse> AfterBattleSync();
    Task<MetaUniversalResponse> LeagueRewardSync();
    Task<MetaGetLeagueRatingResponse> GetLeagueRating(const std::string& leagueId, int limit);
    Task<MetaGetLeagueRatingResponse> GetLeagueOverallRating(int limit);
    Task<MetaGetActiveRatingsResponse> GetActiveRatings();
    Task<MetaHistoryResponse> GetHistory();
    Task<MetaCheckRatingRewardResponse> CheckRatingReward();
    // A battle against bots is reported by the client alone, so its report is posted again until the server answers
    // it, a few times at most: the server refuses a second report of one battle, so a copy pays nothing twice.
    Task<MetaResponseBase> SetSingleBattleResult(const MetaSetSelfBattleResultRequest::BattleResultSet& battleResult);
    // Whether the server answered the last such report, once: the lobby asks for the battle's result after that.
    std::optional<Task<bool>> TakeSingleBattleReport() { return std::exchange(singleBattleReport, std::nullopt); }
    Task<MetaGetSelfBattleModelResponse> GetSelfBattleModel();

private:
    template <class Response, class Request>
    Task<Response> Post(const char* path, const Request& request) const;
    template <class Response, class Request>
    Task<Response> Repeat(const char* path, const Request& request) const;
    template <class Response, class Request>
    Task<Response> Persist(const char* path, const Request& request) const;
    template <class Response, class Request>
    Task<Response> PostPurchase(const char* path, Request request) const;
    template <class Response>
    Task<Response> Apply(Task<Response> call);
    template <class Response>
    Task<Response> LogIn(Task<Response> call);
    // A take refused as taken already (its earlier reply was lost) brings the user model up to the server's.
    template <class Response>
    Task<Response> Take(Task<Response> call);
    Task<> CatchUpWithTaken();
    Task<MetaResponseBase> ReportSingleBattle(MetaSetSelfBattleResultRequest request) const;

    std::unique_ptr<MetaClient> metaClient;
    MetaModelUpdater* metaModelUpdater = nullptr;
    RuntimeConfigurationSystem* runtimeConfigurationSystem = nullptr;
    MetaPingerSystem* metaPingerSystem = nullptr;
    int activations = 0;
    std::optional<Task<bool>> singleBattleReport;
};

}  // namespace Tavrin::Ostra::Client
