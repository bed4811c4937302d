/*
 * Sends the posted messages to whoever is connected, and describes accounts for the wire.
 */
#include "local_server/push/presence.h"

namespace Tavrin::Ostra::LocalServer {

// A replaced socket closes after the newer one is attached; comparing the pointers keeps its late
// close from taking the player offline.
bool Presence::Detach(int userIndex, const TextSocket& socket) {
    return IsOnline(userIndex) && sockets.at(userIndex) == &socket && sockets.erase(userIndex) > 0;
}

void Presence::Flush() {
    // Messages for players who are offline by now are dropped, not kept.
    for (const auto& [userIndex, packet] : std::exchange(outbox, {})) {
        if (IsOnline(userIndex)) sockets.at(userIndex)->Send(packet.Encode());
    }
}

WireUserModel Presence::Describe(const Account& account) const {
    const MetaModelResponse& model = account.model;
    const int battles = model.statistics.victories + model.statistics.defeats;
    // A stored rating of 6 over 3 victories and 1 defeat gives 1.5; no battles give 1.
    return {.index = static_cast<float>(model.index),
            .nickname = model.nickname,
            .rating = battles == 0 ? 1 : model.statistics.rating / static_cast<float>(battles),
            .level = static_cast<float>(model.level),
            .online = IsOnline(model.index),
            .league = {model.league.contentId, static_cast<float>(model.league.stageIndex),
                       static_cast<float>(model.league.points)}};
}

}  // namespace Tavrin::Ostra::LocalServer
