// Runs the meta calls that need a login token, taking it from the source of the chosen way to log in.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/login/auth_token_source.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/auth_type.h"

namespace Tavrin::Ostra::Client {

class AuthSystem final : public IGameSystem {
public:
    using TokenSources = std::map<AuthType, IAuthTokenSource*>;
    // The outside services' sign-ins, taken from the state's systems at each Init; the game's own is added to them.
    using SignIns = std::function<TokenSources(IGameSystemLocator&)>;

    explicit AuthSystem(SignIns signIns) : signIns(std::move(signIns)) {}

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { authTokenSourceMap.clear(); }

    Task<MetaAuthResponse> Auth(AuthType authType);
    Task<MetaBindResponse> Bind(AuthType authType);
    Task<MetaChooseResponse> Choose(std::string chosenUserId, std::string resetUserId, AuthType authType);
    Task<MetaUnbindResponse> Unbind(AuthType authType);
    Task<AuthUserData> GetUserData(AuthType authType);

private:
    Task<AuthToken> GetToken(AuthType authType, std::string purpose);

    SignIns signIns;
    TokenSources authTokenSourceMap;
    MetaSystem* metaSystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
