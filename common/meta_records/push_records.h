// What travels on the push channel for friends, groups and matchmaking. The server's numbers are decimals.
#pragma once

#include <string>
#include <vector>

#include "common/meta_records/meta_response_base.h"

namespace Tavrin::Ostra::Client {

// Truncates toward zero; what no integer can hold gives 0.
inline int WireInteger(float number) {
    return number > -2e9F && number < 2e9F ? static_cast<int>(number) : 0;
}

// From the client.

// Carried by the channel's handshake, since the messages name their sender without proof.
struct PushCredentials {
    std::string token;
    RECORD_FIELDS(token)
};
struct RegisterIndexMessage {
    int index = 0;
    RECORD_FIELDS(index)
};
// Of every message between two users.
struct UserPairMessage {
    int senderIndex = 0;
    int approverIndex = 0;
    RECORD_FIELDS(senderIndex, approverIndex)
};
struct GroupReadyMessage {
    int senderIndex = 0;
    bool ready = false;
    RECORD_FIELDS(senderIndex, ready)
};
struct GroupStartMessage {
    int senderIndex = 0;
    RECORD_FIELDS(senderIndex)
};
struct MatchmakerMessage {
    std::string id;
    RECORD_FIELDS(id)
};

// From the server.

struct WireUserModel {
    struct League {
        std::string contentId;
        float stageIndex = 0;
        float points = 0;
        RECORD_FIELDS(contentId, stageIndex, points)
    };

    float index = 0;
    std::string nickname;
    float rating = 0;
    float level = 0;
    bool online = false;
    League league;
    RECORD_FIELDS(index, nickname, rating, level, online, league)
};
struct SendFriendRequestUpdate {
    std::int64_t time = 0;
    WireUserModel senderWireModel;
    WireUserModel approverWireModel;
    RECORD_FIELDS(time, senderWireModel, approverWireModel)
};
struct ApproveFriendRequestUpdate {
    WireUserModel senderWireModel;
    WireUserModel approverWireModel;
    RECORD_FIELDS(senderWireModel, approverWireModel)
};
struct RejectFriendRequestUpdate {
    float senderIndex = 0;
    float approverIndex = 0;
    RECORD_FIELDS(senderIndex, approverIndex)
};
struct RemoveFriendRequestUpdate {
    float senderIndex = 0;
    float approverIndex = 0;
    RECORD_FIELDS(senderIndex, approverIndex)
};
struct FriendError {
    std::string message;  // A text key.
    RECORD_FIELDS(message)
};

struct GroupUser {
    float index = 0;
    std::string nickname;
    float rating = 0;
    float level = 0;
    bool online = false;
    bool ready = false;
    RECORD_FIELDS(index, nickname, rating, level, online, ready)

    int IndexRounded() const { return WireInteger(index); }
    const std::string& NicknameRounded() const { return nickname; }
    float RatingRounded() const { return rating; }
    int LevelRounded() const { return WireInteger(level); }
    bool OnlineRounded() const { return online; }
    bool ReadyRounded() const { return ready; }
};
struct GroupUpdate {
    float index = 0;
    float leaderIndex = 0;
    std::vector<GroupUser> users;
    RECORD_FIELDS(index, leaderIndex, users)
};
// Tells a user that they are no longer in a group; `message` is the text key that says why, and when it is absent
// the user was removed by the leader.
struct UserRemovedUpdate {
    std::string message;
    RECORD_FIELDS(message)
};
struct GroupError {
    std::string message;  // A text key.
    RECORD_FIELDS(message)
};

struct MatchFoundData {
    std::string roomId;
    std::string locationId;
    std::string modeId;
    bool isRuntime = false;
    bool isSingle = false;
    RECORD_FIELDS(roomId, locationId, modeId, isRuntime, isSingle)
};
struct CounterData {
    float counter = 0;
    RECORD_FIELDS(counter)
};

}  // namespace Tavrin::Ostra::Client
