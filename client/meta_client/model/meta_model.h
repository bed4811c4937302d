// The client's copy of the player's profile. It talks to no server: MetaModelUpdater fills it from the replies.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/login/credentials_manager.h"
#include "client/meta_client/model/arsenal_model.h"
#include "client/meta_client/model/profile_models.h"
#include "client/meta_client/model/reward_models.h"

namespace Tavrin::Ostra::Client {

class MetaModel final : public IGameSystem {
public:
    static constexpr char CredentialsPathMeta[] = "userid";

    ObservableValue<std::string> UserId;
    ObservableValue<std::string> UserNickname;
    ObservableValue<int> UserExperience;
    ObservableValue<int> UserLevel;
    ObservableMap<MoneyType, int> Money;
    Client::ChestsModel ChestsModel;
    Client::BoostersModel BoostersModel;
    Client::DailyChestModel DailyChestModel;
    Client::ContractModel ContractModel;
    Client::ArsenalModel ArsenalModel;
    Client::CustomizationModel CustomizationModel;
    Client::IndividualMarathonModel IndividualMarathonModel;
    Client::MarathonsModel MarathonsModel;
    ObservableList<std::string> UniqueStoreItems;  // Once-only store items that the player has.
    Client::StatisticsModel StatisticsModel;
    Client::AttributesModel AttributesModel;
    Client::SocialAccountModel SocialAccountModel;
    Client::ServerTimersModel ServerTimersModel;
    std::int64_t CreationTime = 0;
    int DaysPassAfterCreation = -1;  // Until the lobby has the server's time.
    int Index = 0;                   // The short id that other players may know.
    ObservableValue<int> SinglePlayerPoints;
    Client::IpInfo IpInfo;
    ObservableValue<bool> Rated;
    ObservableValue<bool> RetentionWiseRewarded;
    ObservableList<std::shared_ptr<RentModel>> Rent;
    LeagueModel League;
    FriendsModel Friends;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;

    static std::string UserVersion();

    int GetMoneyAmount(MoneyType type) const;
    bool IsEnoughMoney(const Prices& prices) const { return !GetInsufficientMoneyType(prices); }
    // The first currency of the price that the player is short of.
    std::optional<MoneyType> GetInsufficientMoneyType(const Prices& prices) const;

    // The rating for one battle.
    float GetConvertedRating() const;
    std::shared_ptr<FriendModel> GetSelfFriend() const;

    CredentialsManager& CredentialManager() { return credentialManager.value(); }
    std::string GetMetaCredentials() { return CredentialManager().GetMetaCredentials(); }
    bool SetMetaCredentials(const std::string& userId) { return CredentialManager().SetMetaCredentials(userId); }
    void ClearCredentials() { CredentialManager().ClearCredentials(); }

private:
    std::optional<CredentialsManager> credentialManager;
};

}  // namespace Tavrin::Ostra::Client
