#include "client/meta_client/login/credentials_manager.h"

#include <fmt/format.h>

#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/game_constants.h"

namespace Tavrin::Ostra::Client {

CredentialsManager::CredentialsManager(IGameSystemLocator& locator, std::string credentialsPathMeta)
    : persistenceSystem(locator.GetSystem<PersistenceSystem>()), credentialsPathMeta(std::move(credentialsPathMeta)) {}

std::string CredentialsManager::ServerKey(const std::string& credentialsPathMeta) {
    const GameConstants& constants = GameConstants::Current();
    return fmt::format("{}@{}:{}", credentialsPathMeta, constants.MasterHost, constants.MasterPort);
}

// An id stored under the plain key, before ids were kept per server, is taken for any server that has none of its own.
// It is never written nor erased, so a server that refuses it leaves it for the one that made it.
std::string CredentialsManager::GetMetaCredentials() const {
    const std::string key = ServerKey(credentialsPathMeta);
    return persistenceSystem.GetData<std::string>(persistenceSystem.HasValue(key) ? key : credentialsPathMeta);
}

// Written to disk at once: an id lost to a crash would be an account lost.
bool CredentialsManager::SetMetaCredentials(const std::string& userId) {
    persistenceSystem.SetData(ServerKey(credentialsPathMeta), userId);
    return persistenceSystem.Flush();
}

// An empty id of its own hides the plain key from this server.
void CredentialsManager::ClearCredentials() {
    const std::string key = ServerKey(credentialsPathMeta);
    if (const std::string userId = GetMetaCredentials(); !userId.empty()) {
        persistenceSystem.SetData(key + ".refused", userId);
    }
    persistenceSystem.SetData(key, std::string());
    persistenceSystem.Flush();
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
