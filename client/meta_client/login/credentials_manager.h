// Keeps the user id on the device, one for each master server, so that one server's answer never touches the account
// of another. The id is the guest's password, so it must never be logged.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/login/auth_token_source.h"

namespace Tavrin::Ostra::Client {

class CredentialsManager final : public IAuthTokenSource {
public:
    CredentialsManager(IGameSystemLocator& locator, std::string credentialsPathMeta);

    // The key of the current master's id.
    static std::string ServerKey(const std::string& credentialsPathMeta);

    // Empty when none is stored.
    std::string GetMetaCredentials() const;
    // False when the id could not be written to disk; it is kept in memory, and the next call tries again.
    bool SetMetaCredentials(const std::string& userId);
    // For this master only. The id is kept aside under another key rather than erased.
    void ClearCredentials();

    Task<AuthToken> GetToken() override;
    Task<AuthUserData> GetUserData() override;

private:
    PersistenceSystem& persistenceSystem;
    std::string credentialsPathMeta;
};

}  // namespace Tavrin::Ostra::Client
