// The two sign-ins, each with an identity that is made up once and then kept on this device.
#pragma once

#include <string>
#include <vector>

#include "sdk/sign_in.h"

namespace sdk {

// Keeps the login state and records app events for tests to read. Logging in does not depend on
// Init having finished: initialized is only reported, not checked.
class LocalSocialLogin final : public SocialLogin, public engine::TaskOwner {
public:
    struct AppEvent {
        std::string Name;
        EventParameters Parameters;
    };

    std::string Name = "Social Tester";
    int Activations = 0;
    std::vector<AppEvent> AppEvents;

    engine::Task<> Init() override;
    engine::Task<> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    bool IsInitialized() const override { return initialized; }
    // Derived from the identity instead of a flag of its own, so the two cannot disagree. Nothing
    // here clears userId, so a login lasts as long as this object.
    bool IsLoggedIn() const override { return !userId.empty(); }
    std::string AccessTokenUserId() const override { return userId; }
    engine::Task<GraphResult> GraphGet(std::string query) override;

    void ActivateApp() override { ++Activations; }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
        AppEvents.push_back({name, parameters});
    }

private:
    bool initialized = false;
    std::string userId;
};

// Authenticate succeeds only once Activate has been called, whatever the backend answers. Until a
// first success both the user's id and name are empty.
class LocalGameSignIn final : public GameSignIn, public engine::TaskOwner {
public:
    std::string Name = "Platform Tester";

    void Activate() override { active = true; }
    engine::Task<bool> Authenticate() override;
    std::string UserId() const override { return userId; }
    // The name is withheld until there is an identity, so callers never see a name without an id.
    std::string UserName() const override { return userId.empty() ? "" : Name; }

private:
    bool active = false;
    std::string userId;
};

}  // namespace sdk
