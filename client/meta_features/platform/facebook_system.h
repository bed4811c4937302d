// Logging in with the social network, and telling its analytics about purchases.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/login/auth_token_source.h"
#include "sdk/sign_in.h"

namespace Tavrin::Ostra::Client {

// Serves login code through IAuthTokenSource, while purchase events are reached through the class
// itself.
class FacebookSystem final : public IGameSystem, public IAuthTokenSource {
public:
    void Init(IGameSystemLocator& locator) override;

    Task<AuthToken> GetToken() override;
    Task<AuthUserData> GetUserData() override;
    static Task<AuthResult> Auth();

    void SendPurchaseEvent(const std::string& bankItemContentId);
    static void SendEvent(const std::string& eventName, const sdk::EventParameters& parameters);

private:
    static Task<bool> Start();

    BankHardSystem* bankHardSystem = nullptr;
    // Set by Init and kept, so GetToken can await the outcome of the start instead of starting the
    // SDK again. Init must therefore come before GetToken.
    Task<bool> initPromise;
};

}  // namespace Tavrin::Ostra::Client
