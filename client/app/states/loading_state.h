// Takes the client from start-up, or from a reset, to a logged-in user with content and user model, and on to the
// lobby or the tutorial. The payload is nothing, or a bool that forces the tutorial.
#pragma once

#include <any>

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

class LoadingState final : public IGameState {
public:
    LoadingState();

    void Init(GameStateMachine& gameStateMachine, std::any payload) override;

private:
    template <class T>
    T& System() const;

    Task<> LoadOrReport(bool forceTutorial);
    Task<> Load(bool forceTutorial);

    Task<bool> MaintenanceCheck();
    void HandleMaintenanceCheckFailure();
    Task<> MetaAuthForever(Duration interval);
    Task<bool> MetaAuthStep();
    void ConnectToRoomServer();
    bool HandleVersionCheck();
    Task<> LoadContentStep();
    void InitContentDependentSystems();
    Task<> LoadUserModel();
    void InitUserDependentSystems();
    bool IsNewPlayer() const;
    void Leave(bool forceTutorial);

    GameStateMachine* machine = nullptr;
};

}  // namespace Tavrin::Ostra::Client
