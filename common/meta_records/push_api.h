// The names of the push channel's friend and group messages.
#pragma once

namespace Tavrin::Ostra::Client {

// These constants hold the message names of the push channel, with friends first and groups after.
// They are inline, so all files that include them share one copy.
inline constexpr char FriendsApiRegisterIndex[] = "registerIndex";
inline constexpr char ApiSendFriendRequest[] = "sendFriendRequest";
inline constexpr char ApiRejectFriendRequest[] = "rejectFriendRequest";
inline constexpr char ApiApproveFriendRequest[] = "approveFriendRequest";
inline constexpr char ApiRemoveFriendRequest[] = "removeFriendRequest";
inline constexpr char ApiFriendRequestError[] = "friend_error";
inline constexpr char ApiFriendUpdate[] = "friend_update";

// Renaming a constant here affects only this program, but changing its text changes the name used
// on the channel. The group names all start with group_, while most friend names have no prefix.
inline constexpr char GroupsApiAddUser[] = "group_addUser";
inline constexpr char GroupsApiRemoveUser[] = "group_removeUser";
inline constexpr char GroupsApiReadyUser[] = "group_ready";
inline constexpr char GroupsApiUpdate[] = "group_update";
inline constexpr char GroupsApiStart[] = "group_start";
inline constexpr char GroupsApiError[] = "group_error";

}  // namespace Tavrin::Ostra::Client
