// Answers the game hub's operations and keeps the rooms. A link acts only for the player that it has joined as.
#pragma once

#include <functional>
#include <list>
#include <map>

#include "local_server/room/room.h"

namespace Tavrin::Ostra::LocalServer {

// For the room server's thread alone.
class RoomService {
public:
    RoomService(const Catalog& catalog, const RoomRules& rules, MetaService& meta, PeerServer& server);

    void Open(MatchFoundData match, const RoomOrder& order);
    void Invite(const std::string& roomId, int userIndex);
    std::vector<MatchFoundData> Vacancies() const;
    // Who was invited and has not come in, with the room.
    std::map<int, MatchFoundData> Pending() const;
    std::size_t Count() const { return rooms.size(); }

    // Every operation is answered: one that cannot be read or done, with a server error.
    void Answer(LinkId link, const PeerMessage& operation);
    void OnClosed(LinkId link, bool gaveWay = false);
    void Update();

private:
    struct Seat {
        Room* In = nullptr;
        RoomPlayer* Player = nullptr;

        explicit operator bool() const { return Player != nullptr; }
    };

    // The handler takes the link and the operation's arguments, and gives its result.
    template <class Result, class... Arguments, class Handler>
    void On(HubOperation<Result, Arguments...> operation, Handler handler);
    // The handler takes the link's room and player instead. It is skipped for a link that is in no begun battle. What
    // it handles is the player's input, which keeps him from being dropped for idling.
    template <class... Arguments, class Handler>
    void OnInRoom(HubCommand<Arguments...> operation, Handler handler);
    // The same for an action of the referee, which counts only once the countdown is over.
    template <class... Arguments, class Action>
    void OnInBattle(HubCommand<Arguments...> operation, Action action);

    void RouteEntry();
    void RouteRelays();
    void RouteCombat();

    bool Join(LinkId link, const std::string& userId, const std::string& roomId);
    bool Rejoin(LinkId link, const std::string& userId);
    void Resume(LinkId link, const std::string& userId, const std::vector<std::string>& knownPlayers);
    // The user's seat, unless the link is another player's. The link that held it is closed.
    Seat TakeOver(LinkId link, const std::string& userId);
    BattlePurchaseResponse Purchase(LinkId link, const std::string& storeItemId);

    template <class Key, class Field>
    Seat FindSeat(const Key& key, Field field);
    Room* FindRoom(const std::string& roomId);

    const Catalog& catalog;
    const RoomRules& rules;
    BattleDesk desk;
    PeerServer& server;
    std::list<Room> rooms;
    std::map<std::uint8_t, std::function<PeerValue(LinkId, const PeerMessage&)>> routes;
};

}  // namespace Tavrin::Ostra::LocalServer
