/*
 * Logs the player in through the platform's game account and supplies the token and name for a
 * login. Init activates the shared SDK object that the other methods use. GetToken runs Auth first
 * and reads the user id only after it succeeds.
 */
#include "client/meta_features/platform/google_play_system.h"

#include "client/core/logging/log_system.h"
#include "sdk/sign_in.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(GooglePlaySystem);

void GooglePlaySystem::Init(IGameSystemLocator& /*locator*/) {
    auto& signIn = sdk::GameSignIn::Instance();
    signIn.DebugLogEnabled = false;
    signIn.Activate();
    LogSystem::Instance().Log("GooglePlaySystem: init.");
}

Task<AuthToken> GooglePlaySystem::GetToken() {
    const AuthResult result = co_await Auth();
    // The SDK's bool carries no reason, so the text set in Auth is what reaches the caller.
    if (!result.status) co_return AuthToken::CreateErrorToken(result.error);
    co_return AuthToken::CreateSuccessToken(sdk::GameSignIn::Instance().UserId());
}

Task<AuthUserData> GooglePlaySystem::GetUserData() {
    // No login is started here: an account without a name yet gives error data.
    const std::string name = sdk::GameSignIn::Instance().UserName();
    co_return name.empty() ? AuthUserData::CreateErrorData("Name is empty.") : AuthUserData::CreateSuccessData(name);
}

Task<AuthResult> GooglePlaySystem::Auth() {
    const bool succeeded = co_await sdk::GameSignIn::Instance().Authenticate();
    co_return succeeded ? AuthResult::CreateSuccessResult() : AuthResult::CreateErrorResult("Authentication failed");
}

}  // namespace Tavrin::Ostra::Client
