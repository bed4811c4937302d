// A long-lived service of the client, and the way services find each other.
#pragma once

#include <string>
#include <string_view>

#include "client/core/prelude.h"
#include "client/core/state_machine/systems.h"
#include "engine/base/fault.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

// A system's class name without its namespace. It is the system's key, and needs only a declaration of the class.
template <class T>
constexpr std::string_view SystemName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    return name.substr(name.find_last_of(": ") + 1);
}

class IGameSystemLocator;

// Made once at start-up. Init and Deinit alternate as states that require the system come and go.
class IGameSystem {
public:
    IGameSystem() = default;
    IGameSystem(const IGameSystem&) = delete;
    IGameSystem& operator=(const IGameSystem&) = delete;
    virtual ~IGameSystem() = default;

    virtual void Init(IGameSystemLocator& /*locator*/) {}
    virtual void Deinit() {}
};

class IGameSystemLocator {
public:
    virtual ~IGameSystemLocator() = default;

    // Throws unless the current state requires the system.
    template <class T>
    T& GetSystem() {
        return static_cast<T&>(GetSystem(SystemName<T>()));
    }

protected:
    virtual IGameSystem& GetSystem(std::string_view name) = 0;
};

// Base of a system that is reachable from anywhere while it is active: Init calls SetInstance, Deinit ClearInstance.
template <class T>
class ActiveInstance {
public:
    static T& Instance() {
        if (!active) Fail(std::string(SystemName<T>()) + ".Instance is used while the system is not active.");
        return static_cast<T&>(*active);
    }
    static bool HasInstance() { return active != nullptr; }

protected:
    ~ActiveInstance() { ClearInstance(); }

    void SetInstance() { active = this; }
    void ClearInstance() {
        if (active == this) active = nullptr;
    }

private:
    static inline ActiveInstance* active = nullptr;
};

}  // namespace Tavrin::Ostra::Client
