/*
 * Brings searching players into a room, or to bots when there is no company or no room to be had.
 * Enter tries in turn a match already waiting, a vacancy in a running battle, and the queue.
 * Dispatch empties the whole queue, while MatchGroup takes no more than a side holds; both get
 * their battle from MakeMatch.
 */
#include "local_server/push/matchmaker.h"

#include <algorithm>
#include <ranges>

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
    // Entering again keeps the place and the deadline. New searchers join at the back, so with an
    // unchanged wait the front is the first to fall due, and IsOverdue looks at it alone.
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
    RoomOrder order;
    for (const Searcher& searcher : std::exchange(queue, {})) order.UserIndexes.push_back(searcher.UserIndex);
    const MatchFoundData match = MakeMatch(call, order);
    for (const int player : order.UserIndexes) presence.Post(player, "matchFound", match);
}

MatchFoundData Matchmaker::MatchGroup(const Call& call, const std::vector<int>& members) {
    RoomOrder order{.UserIndexes = members, .Group = members};
    // Members leave the queue first, or one could be taken as a rival of their own group. With
    // members {1, 2} and queue {2, 5, 6}, a side of two or more gives {1, 2, 5, 6}.
    std::erase_if(queue, [&](const Searcher& each) { return Contains(members, each.UserIndex); });
    const std::size_t rivals = std::min(queue.size(), RoomOrder::SideSize);
    for (const Searcher& searcher : queue | std::views::take(rivals)) order.UserIndexes.push_back(searcher.UserIndex);
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(rivals));
    if (rivals > 0) AnnounceCount();

    const MatchFoundData match = MakeMatch(call, order);
    // Rivals follow the members, so dropping the first two of {1, 2, 5, 6} leaves 5 and 6. The
    // members hear from Groups::Start.
    for (const int rival : order.UserIndexes | std::views::drop(members.size()))
        presence.Post(rival, "matchFound", match);
    return match;
}

MatchFoundData Matchmaker::MakeMatch(const Call& call, RoomOrder order) const {
    const auto& variants = *call.Content.Lists().singlebattlevariants;
    const auto& variant = variants.at(call.Roll(0, static_cast<int>(variants.size()) - 1));
    // When no further room can be hosted, they fight bots.
    if (order.UserIndexes.size() > 1 && roomHost.CanOpenRoom()) {
        order.LocationId = variant.battleLocationId;
        return roomHost.OpenRoom(order);
    }
    return {.locationId = variant.battleLocationId, .modeId = variant.battleModeId, .isSingle = true};
}

void Matchmaker::AnnounceCount() {
    for (const Searcher& searcher : queue)
        presence.Post(searcher.UserIndex, "counter", CounterData{static_cast<float>(queue.size())});
}

}  // namespace Tavrin::Ostra::LocalServer
