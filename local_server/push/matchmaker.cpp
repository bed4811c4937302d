#include "local_server/push/matchmaker.h"

namespace Tavrin::Ostra::LocalServer {

// One search or room at a time: a player who has been sent to a room is sent to it again, and no other is opened.
void Matchmaker::Enter(const UserCall& call) {
    if (const std::optional<MatchFoundData> awaiting = roomHost.PendingMatch(call.Model.index)) {
        Leave(call);
        return presence.Post(call.Model.index, "matchFound", *awaiting);
    }
    if (const std::optional<MatchFoundData> running = roomHost.ReserveVacancy(call.Model.index)) {
        Leave(call);
        return presence.Post(call.Model.index, "matchFound", *running);
    }
    if (!FindBy(queue, call.Model.index, &Searcher::UserIndex))
        queue.push_back({call.Model.index, call.Now + call.Content.Rules().matchmakerWait});
    AnnounceCount();
    if (std::ssize(queue) >= call.Content.MetaSettings().matchmakerQueueSize) Dispatch(call);
}

void Matchmaker::Leave(const UserCall& call) {
    if (std::erase_if(queue, [&](const Searcher& each) { return each.UserIndex == call.Model.index; }) > 0)
        AnnounceCount();
}

void Matchmaker::Dispatch(const Call& call) {
    std::vector<int> players;
    for (const Searcher& searcher : std::exchange(queue, {})) players.push_back(searcher.UserIndex);
    const MatchFoundData match = MakeMatch(call, players, false);
    for (const int player : players) presence.Post(player, "matchFound", match);
}

MatchFoundData Matchmaker::MakeMatch(const Call& call, const std::vector<int>& userIndexes, bool isGroup) const {
    const auto& variants = *call.Content.Lists().singlebattlevariants;
    const auto& variant = variants.at(call.Roll(0, static_cast<int>(variants.size()) - 1));
    // When no further room can be hosted, they fight bots.
    if (userIndexes.size() > 1 && roomHost.CanOpenRoom())
        return roomHost.OpenRoom({variant.battleLocationId, userIndexes, isGroup});
    return {.locationId = variant.battleLocationId, .modeId = variant.battleModeId, .isSingle = true};
}

void Matchmaker::AnnounceCount() {
    for (const Searcher& searcher : queue)
        presence.Post(searcher.UserIndex, "counter", CounterData{static_cast<float>(queue.size())});
}

}  // namespace Tavrin::Ostra::LocalServer
