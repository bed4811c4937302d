/*
 * Starts the social SDK, logs the player in through it and sends it app events. Init launches the
 * start without waiting, and GetToken awaits that stored task before it tries to log in, so a
 * login asked for early simply waits. Failures come back as error results holding a text. Purchase
 * events take their currency and value from BankHardSystem and go out through SendEvent, which
 * also writes them to the log.
 */
#include "client/meta_features/platform/facebook_system.h"

#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"
#include "client/meta_features/store/bank_hard_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(FacebookSystem);

void FacebookSystem::Init(IGameSystemLocator& locator) {
    bankHardSystem = &locator.GetSystem<BankHardSystem>();
    initPromise = Start();
}

Task<bool> FacebookSystem::Start() {
    auto& social = sdk::SocialLogin::Instance();
    // The SDK is one shared instance, so it may be running already. Success is read from its state
    // afterwards, not from what Init returns.
    if (!social.IsInitialized()) co_await social.Init();
    if (social.IsInitialized()) social.ActivateApp();
    LogSystem::Instance().Log(social.IsInitialized() ? "FacebookSystem: init." : "FacebookSystem: init failed.");
    co_return social.IsInitialized();
}

Task<AuthToken> FacebookSystem::GetToken() {
    // After a failed start the player is never shown a login.
    if (!co_await initPromise) co_return AuthToken::CreateErrorToken("Init failed");
    const AuthResult result = co_await Auth();
    if (!result.status) co_return AuthToken::CreateErrorToken(result.error);
    co_return AuthToken::CreateSuccessToken(sdk::SocialLogin::Instance().AccessTokenUserId());
}

Task<AuthUserData> FacebookSystem::GetUserData() {
    // This doesn't log in by itself, so it is meant to follow a successful GetToken or Auth.
    const auto answer = co_await sdk::SocialLogin::Instance().GraphGet("me?fields=name");
    if (!answer.Error.empty()) co_return AuthUserData::CreateErrorData(answer.Error);
    // An answer without a name still counts as success, with an empty name.
    co_return AuthUserData::CreateSuccessData(answer.Fields.ValueOr("name", ""));
}

Task<AuthResult> FacebookSystem::Auth() {
    auto& social = sdk::SocialLogin::Instance();
    // A player who is still logged in passes without a dialog. Otherwise the state after the
    // dialog decides.
    if (!social.IsLoggedIn()) co_await social.LogInWithReadPermissions({"public_profile", "email"});
    co_return social.IsLoggedIn() ? AuthResult::CreateSuccessResult()
                                  : AuthResult::CreateErrorResult("User cancelled login");
}

void FacebookSystem::SendPurchaseEvent(const std::string& bankItemContentId) {
    const auto& bankItem = GetContent<BankItemContentDataCollection>().GetValue(bankItemContentId);
    SendEvent("fb_mobile_purchase", {{"fb_currency", bankHardSystem->GetBankItemCurrencyCode(bankItem)},
                                     {"fb_content_type", "product"},
                                     {"fb_content_id", bankItemContentId},
                                     {"fb_value", bankHardSystem->GetBankItemCurrencyValue(bankItem)}});
}

void FacebookSystem::SendEvent(const std::string& eventName, const sdk::EventParameters& parameters) {
    sdk::SocialLogin::Instance().LogAppEvent(eventName, parameters);
    std::string lines;
    for (const auto& [key, value] : parameters) {
        // Parameter values are variants of several types, so visit formats whichever one is held,
        // giving a line such as [fb_content_type] => product.
        lines += std::visit([&](const auto& held) { return fmt::format("[{}] => {}\n", key, held); }, value);
    }
    LogSystem::Instance().Log(fmt::format("FacebookSystem: Event name: {}, event parameters:\n{}", eventName, lines));
}

}  // namespace Tavrin::Ostra::Client
