// The wait for a match. It leads to an online battle, to one against bots, or back to the lobby.
#pragma once

#include <memory>

#include "client/core/state_machine/game_state.h"

namespace Tavrin::Ostra::Client {

struct MatchFoundData;
struct MetaPackage;

struct MetaToMatchmakingPayload {
    std::shared_ptr<Client::MetaPackage> MetaPackage;
};

class MatchmakingState final : public IGameState {
public:
    MatchmakingState();

    // The payload is a MetaToMatchmakingPayload.
    void Init(GameStateMachine& machine, std::any payload) override;
    void Deinit() override;

private:
    void CancelSearching();
    void OnError();
    void OnMatchFound(const MatchFoundData& match);
    void JumpToSingle(const MatchFoundData& match);
    void JumpToNet(const MatchFoundData& match);

    GameStateMachine* gameStateMachine = nullptr;
    MetaToMatchmakingPayload inPayload;
    int searches = 0;
    bool isExiting = false;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
