// Waits in the meta server's queue for a battle, over the push channel.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/push_records.h"
#include "engine/data/json_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class MatchmakerSystem final : public IGameSystem {
public:
    static constexpr char MatchmakerRequestApiEnterMatchmaker[] = "enterMatchmaker";
    static constexpr char MatchmakerRequestApiLeaveMatchmaker[] = "leaveMatchmaker";
    static constexpr char MatchmakerAnswerApiMatchFound[] = "matchFound";
    static constexpr char MatchmakerAnswerApiCounterChanged[] = "counter";

    Subject<MatchFoundData> MatchFound;
    Subject<int> CounterChanged;
    const Subject<>& ErrorHappened() const;
    // How many were in the queue when the server last said.
    int Counter() const { return counter; }

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { disposable.Clear(); }

    void StartMatchmaking();
    void CancelMatchmaking();

private:
    PersistentConnectionSystem* persistenceConnectionSystem = nullptr;
    Json jsonObjectPayload;
    int counter = 0;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
