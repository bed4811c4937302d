// Logging in with the phone platform's game account.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/login/auth_token_source.h"

namespace Tavrin::Ostra::Client {

class GooglePlaySystem final : public IGameSystem, public IAuthTokenSource {
public:
    void Init(IGameSystemLocator& locator) override;

    Task<AuthToken> GetToken() override;
    Task<AuthUserData> GetUserData() override;
    static Task<AuthResult> Auth();
};

}  // namespace Tavrin::Ostra::Client
