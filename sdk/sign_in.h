// The two outside accounts that a player can log in with: a social network's and the phone platform's.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/task.h"
#include "engine/data/ordered_map.h"

namespace sdk {

using EventParameters = engine::OrderedMap<std::string, std::variant<std::string, std::int64_t>>;

class SocialLogin {
public:
    struct GraphResult {
        engine::OrderedMap<std::string, std::string> Fields;
        std::string Error;
    };

    static SocialLogin& Instance();
    virtual ~SocialLogin() = default;

    // Ask IsInitialized and IsLoggedIn for the outcome of these two.
    virtual engine::Task<> Init() = 0;
    virtual engine::Task<> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessTokenUserId() const = 0;
    virtual engine::Task<GraphResult> GraphGet(std::string query) = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class GameSignIn {
public:
    static GameSignIn& Instance();
    virtual ~GameSignIn() = default;

    bool DebugLogEnabled = true;

    // Makes this the platform's social service.
    virtual void Activate() = 0;
    virtual engine::Task<bool> Authenticate() = 0;
    // Empty until the user is authenticated.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
};

}  // namespace sdk
