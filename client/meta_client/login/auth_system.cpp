/*
 * Gets a login token from the source registered for an AuthType and hands it to the matching
 * MetaSystem call. Auth, Bind and Choose share one path: GetToken finds the source, and a failed
 * token becomes an error response without any request to the meta server. Init must run first, as
 * it fills the map and sets metaSystem. After Deinit the map is empty, so each type is reported as
 * unsupported.
 */
#include "client/meta_client/login/auth_system.h"

#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

namespace {

std::string Unsupported(AuthType authType, std::string_view purpose) {
    return fmt::format("{} {} is unsupported.", EnumName(authType), purpose);
}

}  // namespace

void AuthSystem::Init(IGameSystemLocator& locator) {
    authTokenSourceMap = signIns(locator);
    // Added after the assignment above, which replaces the whole map; this entry also wins over a
    // Game source that signIns may have supplied. The map holds bare pointers and owns none of its
    // sources.
    authTokenSourceMap[AuthType::Game] = &locator.GetSystem<MetaModel>().CredentialManager();
    metaSystem = &locator.GetSystem<MetaSystem>();
}

Task<MetaAuthResponse> AuthSystem::Auth(AuthType authType) {
    const AuthToken token = co_await GetToken(authType, "auth");
    if (!token.status) co_return SimpleUIUtils::GetErrorResponse<MetaAuthResponse>(token.error);
    co_return co_await metaSystem->Auth(token.token, authType);
}

Task<MetaBindResponse> AuthSystem::Bind(AuthType authType) {
    const AuthToken token = co_await GetToken(authType, "binding");
    if (!token.status) co_return SimpleUIUtils::GetErrorResponse<MetaBindResponse>(token.error);
    co_return co_await metaSystem->Bind(token.token, authType);
}

Task<MetaChooseResponse> AuthSystem::Choose(std::string chosenUserId, std::string resetUserId, AuthType authType) {
    const AuthToken token = co_await GetToken(authType, "choosing");
    if (!token.status) co_return SimpleUIUtils::GetErrorResponse<MetaChooseResponse>(token.error);
    co_return co_await metaSystem->Choose(chosenUserId, resetUserId, token.token, authType);
}

Task<MetaUnbindResponse> AuthSystem::Unbind(AuthType authType) {
    // Needs no token, so the type need not be in the map.
    return metaSystem->Unbind(authType);
}

Task<AuthUserData> AuthSystem::GetUserData(AuthType authType) {
    if (!authTokenSourceMap.contains(authType))
        co_return AuthUserData::CreateErrorData(Unsupported(authType, "user data"));
    co_return co_await authTokenSourceMap.at(authType)->GetUserData();
}

Task<AuthToken> AuthSystem::GetToken(AuthType authType, std::string purpose) {
    if (!authTokenSourceMap.contains(authType)) co_return AuthToken::CreateErrorToken(Unsupported(authType, purpose));
    co_return co_await authTokenSourceMap.at(authType)->GetToken();
}

}  // namespace Tavrin::Ostra::Client
