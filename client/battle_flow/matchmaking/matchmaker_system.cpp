/*
 * Enters and leaves the matchmaking queue over the persistent connection and turns the pushed JSON
 * bodies into typed signals. Init has to run first: it finds the connection and builds the payload
 * that both requests carry.
 */
#include "client/battle_flow/matchmaking/matchmaker_system.h"

#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/persistent_connection_system.h"
#include "engine/data/json.h"
#include "engine/math/math.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MatchmakerSystem);

namespace {

struct Searcher {
    std::string id;
    RECORD_FIELDS(id)
};

}  // namespace

const Subject<>& MatchmakerSystem::ErrorHappened() const {
    return persistenceConnectionSystem->ErrorHappened;
}

void MatchmakerSystem::Init(IGameSystemLocator& locator) {
    persistenceConnectionSystem = &locator.GetSystem<PersistentConnectionSystem>();
    // The user id is read once, here; a later change of id does not reach this payload.
    jsonObjectPayload = ToJsonValue(Searcher{locator.GetSystem<MetaModel>().UserId.Get()});
}

void MatchmakerSystem::StartMatchmaking() {
    PersistentConnectionSystem& channel = *persistenceConnectionSystem;
    // Both listeners are in place before the enter request goes out, so even an immediate answer
    // is heard.
    disposable += channel.Listen(MatchmakerAnswerApiMatchFound,
                                 [this](const std::string& body) { MatchFound.Emit(FromJson<MatchFoundData>(body)); });
    disposable += channel.Listen(MatchmakerAnswerApiCounterChanged, [this](const std::string& body) {
        // Stored before the signal, so a subscriber that calls Counter() already gets the new
        // number.
        counter = TruncateToInt(FromJson<CounterData>(body).counter);
        CounterChanged.Emit(counter);
    });
    channel.Send(MatchmakerRequestApiEnterMatchmaker, jsonObjectPayload);
}

void MatchmakerSystem::CancelMatchmaking() {
    // Listening stops before the leave request is sent, so a match found in the meantime is no
    // longer raised. The last counter value stays.
    disposable.Clear();
    persistenceConnectionSystem->Send(MatchmakerRequestApiLeaveMatchmaker, jsonObjectPayload);
}

}  // namespace Tavrin::Ostra::Client
