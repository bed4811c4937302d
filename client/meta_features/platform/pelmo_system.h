// Starts the publisher's services, tells them who is playing, and sends the game's analytics events.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/reactive/subscription.h"
#include "sdk/pelmo.h"

namespace Tavrin::Ostra::Client {

enum class PelmoEvent {
    Main,
    Tasks,
    Settings,
    Ratings,
    Profile,
    Marathon,
    IndividualMarathon,
    Customization,
    Bank,
    Arsenal,
    ArsenalStore,
    Login,
    Auth,
    Tutorial,
    BattleSearch,
    BattleJoining,
    BattleJoined,
    DollTouched,
    ChestOpened,
    AdvertWatched,
    MedkitTaken,
    ArmorTaken,
    GrenadeTaken,
    Loading,
    BattleSeason,
    BattleSeasonStore
};

class PelmoSystem final : public IGameSystem,
                          public ActiveInstance<PelmoSystem>,
                          private sdk::IPelmoServerDataDelegate {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;

    // Without a parameter of its own, an event carries the days since the account was created.
    void SendEvent(PelmoEvent category, int customParameter = -1);
    bool AuthenticateUser();
    static bool IsUserRegistered(const std::string& userId);

private:
    void loadServerDataDidFinished(const std::string& jsonString) override;
    static void OnAppFocusChanged(bool state);

    MetaModel* metaModel = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
