// A long-lived service of the client, and the way services find each other.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/core/state_machine/systems.h"
#include "common/prelude.h"
#include "engine/base/fault.h"
#include "engine/reactive/subscription.h"

namespace engine {
class Node;
}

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

class GameStateMachine;

// What a system may be made with besides the other systems, which it finds in Init: the machine, the scene that
// outlives the states, and the root of the windows and overlays.
struct GameSystemContext {
    GameStateMachine& Machine;
    Node& Scene;
    Node& UIRoot;
};

using GameSystemFactory = std::function<std::unique_ptr<IGameSystem>(const GameSystemContext&)>;

// Made by OSTRA_SYSTEM before `main`.
struct GameSystemRegistration {
    GameSystemRegistration(std::string_view name, GameSystemFactory make);
};

// How the system of that name is made, as its .cpp registered it; null if none did. Fails if two did.
const GameSystemFactory* RegisteredSystemFactory(std::string_view name);

template <class System>
GameSystemFactory SystemFactory() {
    return [](const GameSystemContext&) -> std::unique_ptr<IGameSystem> { return std::make_unique<System>(); };
}

template <class System, class Make>
GameSystemFactory SystemFactory(Make make) {
    return [make](const GameSystemContext& game) -> std::unique_ptr<IGameSystem> { return make(game); };
}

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

// Registers a system: one line in its own .cpp, inside the namespace. `OSTRA_SYSTEM(TaskSystem);` makes it by default;
// one made with arguments names how, from the context: `OSTRA_SYSTEM(PoolSystem, [](const GameSystemContext& game) {
// return std::make_unique<PoolSystem>(game.Scene.AddChild("Pools")); });`. A state's set makes it when the game starts.
#define OSTRA_SYSTEM(System, ...)                                                                                  \
    const ::Tavrin::Ostra::Client::GameSystemRegistration ostraSystemRegistration##System {                        \
        ::Tavrin::Ostra::Client::SystemName<System>(), ::Tavrin::Ostra::Client::SystemFactory<System>(__VA_ARGS__) \
    }
