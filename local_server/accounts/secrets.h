// Ids, login tokens and aliases. A user id is its account's password, so the other two are signed with it and tell
// nothing about it; they also stay valid across a restart without being stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "local_server/accounts/account.h"

namespace Tavrin::Ostra::LocalServer {

// 128 random bits, in hexadecimal.
std::string NewId();

std::string IssueToken(const Account& account);
// The account that a token claims to be for; only IsTokenOf proves it.
std::optional<int> TokenIndex(std::string_view token);
bool IsTokenOf(const Account& account, std::string_view token);

// What other players are given in place of the user id.
std::string AliasOf(const Account& account);

}  // namespace Tavrin::Ostra::LocalServer
