// One login: silent when the device holds a user id, and through the login window when it does not.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/auth_type.h"
#include "common/meta_records/meta_response_base.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class AuthHandler final : public TaskOwner {
public:
    AuthHandler(MetaModel& metaModel, MetaSystem& metaSystem, AuthSystem& authSystem)
        : metaModel(metaModel), metaSystem(metaSystem), authSystem(authSystem) {}

    // Tries until it succeeds, or meets a critical failure.
    Task<MetaResponseBase> Start();

    static bool IsCritical(const MetaResponseBase& reply) { return reply.code == 0; }
    static std::string CropNameIfNeeded(const std::string& originalName);

private:
    Task<MetaResponseBase> Step();
    static Task<AuthType> PromtpUserToLogin();
    Task<MetaResponseBase> HandleGameAuth();
    Task<MetaResponseBase> HandleGameRegister();
    Task<MetaResponseBase> HandleSocialAuth(AuthType authType);
    Task<MetaResponseBase> HandleSocialRegister(AuthType authType);
    static Task<bool> OfferRetry(const char* bodyText);
    Task<> KeepCredentials(std::string userId);

    MetaModel& metaModel;
    MetaSystem& metaSystem;
    AuthSystem& authSystem;
};

}  // namespace Tavrin::Ostra::Client
