// Finding the servers, making and entering accounts, and binding them to a social login.
#include <fmt/format.h>

#include "common/meta_records/account_records.h"
#include "engine/data/text.h"
#include "local_server/accounts/secrets.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr std::size_t MaxLoginBytes = 256;

AuthType ParseLogin(const std::string& typeName, const std::string& login) {
    const std::vector<AuthType> types = EnumValues<AuthType>();
    const AuthType* type = FindBy(types, typeName, EnumName<AuthType>);
    Require(type && !login.empty() && login.size() <= MaxLoginBytes, "The login is malformed", Status::BadRequest);
    return *type;
}

std::string& SocialLogin(Account& account, std::optional<AuthType> type) {
    Require(type == AuthType::Facebook || type == AuthType::Google, "Not a social login", Status::BadRequest);
    return type == AuthType::Facebook ? account.model.facebook : account.model.google;
}

template <class Reply>
Reply Welcome(const Call& call, const Account& account) {
    Reply reply;
    reply.requiredClientVersion = call.Announced.RequiredClientVersion;
    reply.upgradeAndroidUrl = call.Content.MetaSettings().upgradeAndroidUrl;
    reply.upgradeIOSUrl = call.Content.MetaSettings().upgradeIOSUrl;
    reply.userId = account.model._id;
    reply.userJWT = IssueToken(account);
    return reply;
}

void IssueStartingKit(const UserCall& call) {
    Ledger(call).Grant(call.Content.Rules().startingProducts);
    call.Model.customization.activeitems = call.Content.Rules().startingOutfit;

    MetaModelResponse::Arsenal& arsenal = call.Model.arsenal;
    for (const auto& weapon : arsenal.weapons) Equip(call, weapon.contentId);
    MetaModelResponse::Bag& bag = arsenal.bags.emplace_back();
    for (const WeaponSlotType slot : {WeaponSlotType::First, WeaponSlotType::Second, WeaponSlotType::Third}) {
        const auto* fitting =
            FindBy(arsenal.weapons, true, [&](const auto& weapon) { return FitsSlot(call, slot, weapon.contentId); });
        bag.slots.push_back({slot, fitting ? fitting->_id : ""});
    }
}

MetaGetSlaveInfoResponse GetSlaveInfo(const Call& call) {
    return {{}, call.Announced.Maintenance, call.Announced.MetaAddress, call.Announced.GameAddress};
}

MetaRegisterResponse Register(const Call& call) {
    Account& account = call.Accounts.Create();
    MetaModelResponse& model = account.model;
    model.nickname = fmt::format("Recruit{}", model.index);
    model.creationTime = model.individualMarathon.startTime = call.Now;
    model.dailyChest = {0, 0};
    model.league.contentId = call.Content.Lists().leagues->at(0)._id;
    model.ipInfo = ToJson(IpInfo());
    IssueStartingKit({call, account});
    return Welcome<MetaRegisterResponse>(call, account);
}

MetaAuthResponse Auth(const Call& call, const MetaAuthRequest& request) {
    const Account* account =
        call.Accounts.FindByLogin(ParseLogin(request.authType, request.authToken), request.authToken);
    Require(account != nullptr, "No such account", Status::NotFound);
    return Welcome<MetaAuthResponse>(call, *account);
}

MetaBindResponse::UserInfo Describe(const MetaModelResponse& model) {
    using enum MetaBindResponse::AccountType;
    const auto type = !model.facebook.empty() ? Facebook : !model.google.empty() ? Google : None;
    return {type, model._id, model.nickname, model.level};
}

MetaBindResponse Bind(const UserCall& call, const MetaBindRequest& request) {
    const AuthType type = ParseLogin(request.authType, request.authToken);
    std::string& login = SocialLogin(call.User, type);
    const Account* owner = call.Accounts.FindByLogin(type, request.authToken);
    if (owner && owner != &call.User) {
        // The social login is that account's key, so whoever presents it may learn the account's id.
        return {{}, call.Model.facebook, call.Model.google, Describe(call.Model), Describe(owner->model)};
    }
    login = request.authToken;
    return {{}, call.Model.facebook, call.Model.google, {}, {}};
}

// The account that is not chosen loses the social login and nothing else.
MetaChooseResponse Choose(const UserCall& call, const MetaChooseRequest& request) {
    const AuthType type = ParseLogin(request.authType, request.authToken);
    Account* owner = call.Accounts.FindByLogin(type, request.authToken);
    Require(owner && owner != &call.User, "The login is not in conflict");

    const bool keepsCurrent = request.chosenUserId == call.Model._id;
    Account& chosen = keepsCurrent ? call.User : *owner;
    const Account& other = keepsCurrent ? *owner : call.User;
    Require(request.chosenUserId == chosen.model._id && request.resetUserId == other.model._id,
            "Those are not the accounts in conflict");
    SocialLogin(*owner, type).clear();
    SocialLogin(chosen, type) = request.authToken;
    return {{}, chosen.model._id};
}

MetaUnbindResponse Unbind(const UserCall& call, const MetaUnbindRequest& request) {
    SocialLogin(call.User, ParseEnum<AuthType>(request.authType)).clear();
    return {{}, call.Model.facebook, call.Model.google};
}

// Reports need no login: they matter most when logging in fails.
MetaResponseBase ClientLog(const Call& call, const MetaClientLogRequest& request) {
    call.Accounts.AddReport("log", request.log);
    return {};
}

MetaResponseBase SendProblemDescription(const Call& call, const MetaSendProblemDescriptionRequest& request) {
    Require(Utf8Length(request.problemDescription) <= MetaSendProblemDescriptionRequest::MaxLength,
            "The description is too long", Status::BadRequest);
    call.Accounts.AddReport("problem", request.problemDescription);
    return {};
}

}  // namespace

void AddLoginRoutes(Routes& routes) {
    routes.Add(MetaApiGetSlaveInfo, GetSlaveInfo);
    routes.Add(MetaApiRegister, Register);
    routes.Add(MetaApiAuth, Auth);
    routes.Add(MetaApiBind, Bind);
    routes.Add(MetaApiChoose, Choose);
    routes.Add(MetaApiUnbind, Unbind);
    routes.Add(MetaApiClientLog, ClientLog);
    routes.Add(MetaApiSendProblemDescription, SendProblemDescription);
}

}  // namespace Tavrin::Ostra::LocalServer
