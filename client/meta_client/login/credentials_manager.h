// Keeps the user id on the device. The id is the guest's password, so it must never be logged.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/login/auth_token_source.h"

namespace Tavrin::Ostra::Client {

class CredentialsManager final : public IAuthTokenSource {
public:
    CredentialsManager(IGameSystemLocator& locator, std::string credentialsPathMeta);

    // Empty when none is stored.
    std::string GetMetaCredentials() const;
    void SetMetaCredentials(const std::string& userId);
    void ClearCredentials();

    Task<AuthToken> GetToken() override;
    Task<AuthUserData> GetUserData() override;

private:
    PersistenceSystem& persistenceSystem;
    std::string credentialsPathMeta;
};

}  // namespace Tavrin::Ostra::Client
