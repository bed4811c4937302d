#include "client/meta_client/meta_system.h"

#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/meta_client/meta_client.h"
#include "client/meta_client/meta_pinger_system.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "client/meta_client/records/meta_api.h"
#include "client/meta_client/records/meta_content_response.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int ExecutionTimeoutSeconds = 20;
constexpr int ConnectionTimeoutSeconds = 10;
constexpr auto RepeatDelay = 3000ms;

template <class Response>
Task<bool> Succeeded(Task<Response> call) {
    co_return (co_await call).Success();
}

}  // namespace

template <class Response, class Request>
Task<Response> MetaSystem::Post(const char* path, const Request& request) const {
    return metaClient->PostToApi<Response>(MetaServerAddress() + path, &MetaHeaders, request);
}

template <class Response, class Request>
Task<Response> MetaSystem::Repeat(const char* path, const Request& request) const {
    return metaClient->PostToApiRepetable<Response>(MetaServerAddress() + path, &MetaHeaders, request, RepeatDelay);
}

template <class Response>
Task<Response> MetaSystem::Apply(Task<Response> call) {
    const int sentIn = activations;
    Response reply = co_await call;
    // After a reset the model is loaded anew: it holds the change already, or it is another account's.
    if (activations != sentIn) co_return reply;
    if (reply.Success()) metaModelUpdater->UpdateModel(reply);
    // What the lost reply would have said of the money can still be had.
    if constexpr (!std::is_same_v<Response, MetaAfterBattleSyncResponse>) {
        if (reply.error == MetaClient::UnfinishedError) AfterBattleSync();
    }
    co_return reply;
}

template <class Response>
Task<Response> MetaSystem::LogIn(Task<Response> call) {
    Response reply = co_await call;
    if (reply.Success()) {
        MetaHeaders[MetaTokenKey] = reply.userJWT;
        RequiredClientVersion = reply.requiredClientVersion;
        UpgradeAndroidUrl = reply.upgradeAndroidUrl;
        UpgradeIOSUrl = reply.upgradeIOSUrl;
        StartPing();
    }
    co_return reply;
}

MetaSystem::MetaSystem()
    : MetaHeaders{{MetaContentTypeKey, "application/json"}},
      metaClient(std::make_unique<MetaClient>(ExecutionTimeoutSeconds, ConnectionTimeoutSeconds)) {}

MetaSystem::~MetaSystem() = default;

void MetaSystem::Init(IGameSystemLocator& locator) {
    ++activations;
    metaModelUpdater = &locator.GetSystem<MetaModelUpdater>();
    runtimeConfigurationSystem = &locator.GetSystem<RuntimeConfigurationSystem>();
    metaPingerSystem = &locator.GetSystem<MetaPingerSystem>();
    if (MetaHeaders.contains(MetaTokenKey)) StartPing();
}

std::string MetaSystem::MetaServerAddress() const {
    return runtimeConfigurationSystem->MetaServerAddress.value().Origin();
}

std::string MetaSystem::MasterServerAddress() const {
    return runtimeConfigurationSystem->MasterServerAddress.value().Origin();
}

void MetaSystem::StartPing() {
    metaPingerSystem->PostConnectionInit(MetaHeaders, MetaServerAddress());
    metaPingerSystem->StartPing();
}

void MetaSystem::StopPing() {
    metaPingerSystem->StopPing();
}

Task<MetaGetSlaveInfoResponse> MetaSystem::GetSlaveInfo() {
    return metaClient->PostToApiRepetable<MetaGetSlaveInfoResponse>(
        MasterServerAddress() + MetaApiGetSlaveInfo, &MetaHeaders, MetaGetSlaveInfoRequest{}, RepeatDelay);
}

Task<MetaRegisterResponse> MetaSystem::Register() {
    return LogIn(Post<MetaRegisterResponse>(MetaApiRegister, MetaRegisterRequest{}));
}

Task<MetaAuthResponse> MetaSystem::Auth(const std::string& authToken, AuthType authType) {
    return LogIn(Post<MetaAuthResponse>(MetaApiAuth, MetaAuthRequest{authToken, EnumName(authType)}));
}

Task<MetaChooseResponse> MetaSystem::Choose(const std::string& chosenUserId, const std::string& resetUserId,
                                            const std::string& authToken, AuthType authType) {
    return Post<MetaChooseResponse>(MetaApiChoose,
                                    MetaChooseRequest{chosenUserId, resetUserId, authToken, EnumName(authType)});
}

Task<MetaBindResponse> MetaSystem::Bind(const std::string& authToken, AuthType authType) {
    return Apply(Post<MetaBindResponse>(MetaApiBind, MetaBindRequest{authToken, EnumName(authType)}));
}

Task<MetaUnbindResponse> MetaSystem::Unbind(AuthType authType) {
    return Apply(Post<MetaUnbindResponse>(MetaApiUnbind, MetaUnbindRequest{EnumName(authType)}));
}

Task<MetaContentResponse> MetaSystem::GetContent() {
    return Repeat<MetaContentResponse>(MetaApiContent, MetaContentRequest{});
}

Task<std::int64_t> MetaSystem::GetServerTime() {
    const auto reply = co_await Post<MetaGetServerTimeResponse>(MetaApiGetServerTime, MetaGetServerTimeRequest{});
    co_return reply.Success() ? reply.time : -1;
}

Task<MetaNicknameResponse> MetaSystem::ChangeNickname(const std::string& nickname) {
    return Apply(Post<MetaNicknameResponse>(MetaApiNickname, MetaNicknameRequest{nickname}));
}

Task<MetaModelResponse> MetaSystem::GetModel() {
    auto reply = co_await Repeat<MetaModelResponse>(MetaApiModel, MetaModelRequest{});
    metaModelUpdater->InitialUpdate(reply);
    co_return reply;
}

Task<MetaUniversalResponse> MetaSystem::SetAttribute(const std::string& key, const std::string& value) {
    return Apply(Post<MetaUniversalResponse>(MetaApiSetAttributeReward, MetaSetAttributeRequest{key, value}));
}

Task<std::optional<std::string>> MetaSystem::GetAttribute(std::string key) {
    co_return (co_await Post<MetaGetAttributeResponse>(MetaApiGetAttributeReward, MetaGetAttributeRequest{key})).value;
}

Task<bool> MetaSystem::SendProblemDescription(const std::string& problemDescription) {
    return Succeeded(Post<MetaSendProblemDescriptionResponse>(MetaApiSendProblemDescription,
                                                              MetaSendProblemDescriptionRequest{problemDescription}));
}

Task<bool> MetaSystem::ClientLog(const std::string& log) {
    return Succeeded(Post<MetaClientLogResponse>(MetaApiClientLog, MetaClientLogRequest{1, log}));
}

Task<bool> MetaSystem::UpgradeWeapon(const std::string& weaponIID) {
    return Succeeded(Apply(Post<MetaUpgradeWeaponResponse>(MetaApiUpgradeWeapon, MetaUpgradeWeaponRequest{weaponIID})));
}

Task<bool> MetaSystem::SpeedUpWeapon(const std::string& weaponIID) {
    return Succeeded(Apply(Post<MetaUniversalResponse>(MetaApiSpeedUpWeapon, MetaSpeedUpWeaponRequest{weaponIID})));
}

Task<bool> MetaSystem::SetCurrentBag(int currentBagIndex) {
    return Succeeded(
        Apply(Post<MetaSetCurrentBagResponse>(MetaApiSetCurrentBag, MetaSetCurrentBagRequest{currentBagIndex})));
}

Task<bool> MetaSystem::SetWeaponSlot(int bagIndex, int slotIndex, const std::string& weaponInstanceId) {
    return Succeeded(Apply(Post<MetaSetWeaponSlotResponse>(
        MetaApiSetWeaponSlot, MetaSetWeaponSlotRequest{bagIndex, slotIndex, weaponInstanceId})));
}

Task<bool> MetaSystem::EquipWeapon(const std::string& weaponContentId) {
    return Succeeded(Apply(Post<MetaUniversalResponse>(MetaApiEquipWeapon, MetaEquipWeaponRequest{weaponContentId})));
}

Task<bool> MetaSystem::SetServerTimer(const std::string& timerId) {
    return Succeeded(
        Apply(Post<MetaSetServerTimerResponse>(MetaApiSetServerTimer, MetaSetServerTimerRequest{timerId})));
}

Task<MetaUniversalResponse> MetaSystem::SetWeaponSkin(const std::string& weaponContentId,
                                                      const std::string& weaponSkinContentId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiSetWeaponSkin,
                                             MetaSetWeaponSkinRequest{weaponContentId, weaponSkinContentId}));
}

Task<MetaUniversalResponse> MetaSystem::UpdateCustomizationActiveItems(
    const std::vector<std::string>& activeItems, const OrderedMap<std::string, int>& colorIndices) {
    return Apply(Post<MetaUniversalResponse>(MetaApiUpdateCustomizationActiveItems,
                                             MetaUpdateCustomizationActiveItemsRequest{activeItems, colorIndices}));
}

Task<MetaUniversalResponse> MetaSystem::OpenChest(const std::string& chestIID) {
    return Apply(Post<MetaUniversalResponse>(MetaApiOpenChest, MetaOpenChestRequest{chestIID}));
}

Task<MetaUniversalResponse> MetaSystem::OpenDailyChest() {
    return Apply(Post<MetaUniversalResponse>(MetaApiOpenDailyChest, MetaOpenDailyChestRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::RentWeapon(const std::string& weaponContentId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiRentWeapon, MetaRentWeaponRequest{weaponContentId}));
}

Task<MetaCustomOfferListResponse> MetaSystem::GetCustomOfferList() {
    return Post<MetaCustomOfferListResponse>(MetaApiGetCustomOfferList, MetaCustomOfferListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeCustomOfferReward(const std::string& customOfferId) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeCustomOfferReward, MetaTakeCustomOfferRewardRequest{customOfferId}));
}

Task<MetaRewardResponse> MetaSystem::PurchaseItem(const std::string& storeItemId) {
    return Apply(Post<MetaRewardResponse>(MetaApiPurchaseItem, MetaPurchaseItemRequest{storeItemId}));
}

Task<MetaUniversalResponse> MetaSystem::SoftPurchase(const std::string& storeItemId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiSoftPurchase, MetaSoftPurchaseRequest{storeItemId}));
}

Task<MetaBattlePurchaseResponse> MetaSystem::PurchaseBattleItem(const std::string& storeItemId) {
    return Post<MetaBattlePurchaseResponse>(MetaApiBattlePurchase, MetaBattlePurchaseRequest{storeItemId});
}

Task<MetaUniversalResponse> MetaSystem::BattleSoftPurchase(const std::string& battleSeasonId,
                                                           const std::string& battleStoreItemId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiBattleSoftPurchase,
                                             MetaBattleSoftPurchaseRequest{battleStoreItemId, battleSeasonId}));
}

Task<MetaRewardResponse> MetaSystem::CheckHardPurchase() {
    return Apply(Post<MetaRewardResponse>(MetaApiCheckHardPurchase, MetaCheckHardPurchaseRequest{}));
}

Task<MetaRewardResponse> MetaSystem::CheckAdvert(const std::string& viewId) {
    return Apply(Post<MetaRewardResponse>(MetaApiCheckAdvertReward, MetaCheckAdvertRequest{viewId}));
}

Task<MetaUniversalResponse> MetaSystem::GetAdvertReward(const std::string& advertItemId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiGetAdvertReward, MetaGetAdvertRewardRequest{advertItemId}));
}

Task<MetaCheckDelayedBoosterResponse> MetaSystem::CheckDelayedBooster() {
    return Post<MetaCheckDelayedBoosterResponse>(MetaApiCheckDelayedBooster, MetaCheckDelayedBoosterRequest{});
}

Task<MetaUniversalResponse> MetaSystem::ConfirmDelayedBooster(const std::string& boosterId, bool accepted) {
    return Apply(Post<MetaUniversalResponse>(MetaApiConfirmDelayedBooster,
                                             MetaConfirmDelayedBoosterRequest{accepted, boosterId}));
}

Task<MetaGetActiveMarathonsResponse> MetaSystem::GetActiveMarathons() {
    return Apply(Repeat<MetaGetActiveMarathonsResponse>(MetaApiGetActiveMarathons, MetaGetActiveMarathonsRequest{}));
}

Task<MetaTaskListResponse> MetaSystem::GetTaskList() {
    return Post<MetaTaskListResponse>(MetaApiGetTaskList, MetaTaskListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeTaskReward(const std::string& taskContentId) {
    return Apply(Post<MetaUniversalResponse>(MetaApiTakeTaskReward, MetaTakeTaskRewardRequest{taskContentId}));
}

Task<MetaSeasonsListResponse> MetaSystem::GetSeasonList() {
    return Post<MetaSeasonsListResponse>(MetaApiGetSeasonList, MetaSeasonsListRequest{});
}

Task<MetaUniversalResponse> MetaSystem::TakeSeasonReward(const std::string& seasonId, const std::string& passId,
                                                         int index) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeSeasonReward, MetaTakeSeasonRewardRequest{seasonId, passId, index}));
}

Task<MetaRewardResponse> MetaSystem::TakeMarathonReward(const std::string& marathonCID, int rewardIndex) {
    return Apply(
        Post<MetaRewardResponse>(MetaApiTakeMarathonReward, MetaTakeMarathonRewardRequest{marathonCID, rewardIndex}));
}

Task<MetaUniversalResponse> MetaSystem::DoubleLastBattleReward() {
    return Apply(Post<MetaUniversalResponse>(MetaApiDoubleLastBattleRewarde, MetaDoubleLastBattleRewardRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::TakeIndividualMarathonReward(int index) {
    return Apply(
        Post<MetaUniversalResponse>(MetaApiTakeIndividualMarathonReward, MetaTakeIndividualMarathonReward{index}));
}

Task<MetaUniversalResponse> MetaSystem::TakeContractReward(int index) {
    return Apply(Post<MetaUniversalResponse>(MetaApiTakeContractReward, MetaTakeContractReward{index}));
}

Task<MetaCheckLevelUpResponse> MetaSystem::CheckLevelUp() {
    return Apply(Post<MetaCheckLevelUpResponse>(MetaApiCheckLevelUp, MetaCheckLevelUpRequest{}));
}

Task<bool> MetaSystem::RegisterRateUsEvent() {
    return Succeeded(
        Apply(Post<MetaRegisterRateUsEventResponse>(MetaApiRegisterRateUsEvent, MetaRegisterRateUsEventRequest{})));
}

Task<MetaUniversalResponse> MetaSystem::GetRetentionReward() {
    return Apply(Post<MetaUniversalResponse>(MetaApiGetRetentionReward, MetaGetRetentionRewardRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::AdvanceTask(const std::string& type, int increment) {
    return Apply(Post<MetaUniversalResponse>(MetaApiAdvanceTask, MetaAdvanceTaskRequest{type, increment}));
}

Task<MetaBattleResultResponse> MetaSystem::GetBattleResult() {
    return Apply(Post<MetaBattleResultResponse>(MetaApiBattleResult, MetaBattleResultRequest{}));
}

Task<MetaAfterBattleSyncResponse> MetaSystem::AfterBattleSync() {
    return Apply(Post<MetaAfterBattleSyncResponse>(MetaApiAfterBattleSync, MetaAfterBattleSyncRequest{}));
}

Task<MetaUniversalResponse> MetaSystem::LeagueRewardSync() {
    return Apply(Post<MetaUniversalResponse>(MetaApiLeagueRewardSync, MetaLeagueRewardSyncRequest{}));
}

Task<MetaGetLeagueRatingResponse> MetaSystem::GetLeagueRating(const std::string& leagueId, int limit) {
    return Post<MetaGetLeagueRatingResponse>(MetaApiGetLeagueRating, MetaGetLeagueRatingRequest{leagueId, limit});
}

Task<MetaGetLeagueRatingResponse> MetaSystem::GetLeagueOverallRating(int limit) {
    return Post<MetaGetLeagueRatingResponse>(MetaApiGetLeagueRating, MetaGetLeagueOverallRatingRequest{limit});
}

Task<MetaGetActiveRatingsResponse> MetaSystem::GetActiveRatings() {
    return Post<MetaGetActiveRatingsResponse>(MetaApiGetActiveRatings, MetaGetActiveRatingsRequest{});
}

Task<MetaHistoryResponse> MetaSystem::GetHistory() {
    return Post<MetaHistoryResponse>(MetaApiGetHistory, MetaHistoryRequest{});
}

Task<MetaCheckRatingRewardResponse> MetaSystem::CheckRatingReward() {
    return Post<MetaCheckRatingRewardResponse>(MetaApiCheckRatingReward, MetaCheckRatingRewardRequest{});
}

Task<MetaResponseBase> MetaSystem::SetSingleBattleResult(
    const MetaSetSelfBattleResultRequest::BattleResultSet& battleResult) {
    return Post<MetaResponseBase>(MetaApiSetSingleBattleResult, MetaSetSelfBattleResultRequest{{battleResult}});
}

Task<MetaGetSelfBattleModelResponse> MetaSystem::GetSelfBattleModel() {
    return Post<MetaGetSelfBattleModelResponse>(MetaApiGetSelfBattleModel, MetaGetSelfBattleModelRequest{});
}

}  // namespace Tavrin::Ostra::Client
