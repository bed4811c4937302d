/*
 * Starts and clears the profile's sub-models and answers questions about the player. The money,
 * rating and friend methods work out their answers from the current values on each call and store
 * nothing.
 */
#include "client/meta_client/model/meta_model.h"

#include "client/meta_client/version_checker.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MetaModel);

void MetaModel::Init(IGameSystemLocator& locator) {
    // Until this runs, CredentialManager() throws std::bad_optional_access, and so do the
    // credential methods built on it.
    credentialManager.emplace(locator, CredentialsPathMeta);
    ArsenalModel.Init();
    MarathonsModel.Init();
    SocialAccountModel.Init();
}

void MetaModel::Deinit() {
    Money.Clear();
    UniqueStoreItems.Clear();
    ArsenalModel.Deinit();
    CustomizationModel.Deinit();
    ChestsModel.Deinit();
    BoostersModel.Deinit();
    DailyChestModel.Deinit();
    ContractModel.Deinit();
    IndividualMarathonModel.Deinit();
    MarathonsModel.Deinit();
    StatisticsModel.Deinit();
    AttributesModel.Deinit();
    SocialAccountModel.Deinit();
    ServerTimersModel.Deinit();
    Rent.Clear();
    Friends.Friends.Clear();
    Friends.IncomingFriendsRequests.Clear();
    Friends.OutgoingFriendRequests.Clear();
}

std::string MetaModel::UserVersion() {
    return ApplicationVersion;
}

int MetaModel::GetMoneyAmount(MoneyType type) const {
    return Money.GetOr(type);
}

std::optional<MoneyType> MetaModel::GetInsufficientMoneyType(const Prices& prices) const {
    for (const auto& [type, price] : prices) {
        // Prices are negative changes to the balance: -500 against 300 gives -200, so that
        // currency is short, while -500 against 500 gives 0 and is enough. The sum is 64-bit so
        // that it cannot overflow.
        if (std::int64_t{price} + GetMoneyAmount(type) < 0) return type;
    }
    return std::nullopt;
}

float MetaModel::GetConvertedRating() const {
    const std::int64_t battles = std::int64_t{StatisticsModel.Victories.Get()} + StatisticsModel.Defeats.Get();
    // With no battles the answer is 1, which avoids a division by zero. The cast keeps the
    // fraction: a rating of 100 over 8 battles gives 12.5.
    return battles == 0 ? 1 : StatisticsModel.Rating.Get() / static_cast<float>(battles);
}

std::shared_ptr<FriendModel> MetaModel::GetSelfFriend() const {
    auto self = std::make_shared<FriendModel>(Index);
    self->Nickname.Set(UserNickname.Get());
    self->Rating.Set(GetConvertedRating());
    self->Level.Set(UserLevel.Get());
    self->Online.Set(true);
    self->League = {League.ContentId.Get(), League.StageIndex.Get(), League.Points.Get()};
    return self;
}

}  // namespace Tavrin::Ostra::Client
