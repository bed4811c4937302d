#include "client/meta_client/login/credentials_manager.h"

#include "client/core/persistence/persistence_system.h"

namespace Tavrin::Ostra::Client {

CredentialsManager::CredentialsManager(IGameSystemLocator& locator, std::string credentialsPathMeta)
    : persistenceSystem(locator.GetSystem<PersistenceSystem>()), credentialsPathMeta(std::move(credentialsPathMeta)) {}

std::string CredentialsManager::GetMetaCredentials() const {
    return persistenceSystem.GetData<std::string>(credentialsPathMeta);
}

// Written to disk at once: an id lost to a crash would be an account lost.
void CredentialsManager::SetMetaCredentials(const std::string& userId) {
    persistenceSystem.SetData(credentialsPathMeta, userId);
    persistenceSystem.Flush();
}

void CredentialsManager::ClearCredentials() {
    persistenceSystem.RemoveData(credentialsPathMeta);
}

Task<AuthToken> CredentialsManager::GetToken() {
    const std::string userId = GetMetaCredentials();
    co_return userId.empty() ? AuthToken::CreateErrorToken("Token not found.") : AuthToken::CreateSuccessToken(userId);
}

Task<AuthUserData> CredentialsManager::GetUserData() {
    const std::string userId = GetMetaCredentials();
    co_return userId.empty() ? AuthUserData::CreateErrorData("Name is empty.")
                             : AuthUserData::CreateSuccessData(userId);
}

}  // namespace Tavrin::Ostra::Client
