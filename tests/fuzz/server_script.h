// What three players say to the meta server and the push channel, played straight into both without a socket.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "local_server/meta/meta_service.h"
#include "tests/fuzz/target.h"

namespace Tavrin::Ostra::Fuzz {

// Their user ids. Their indexes count from 1001.
inline constexpr std::array Cast{"ann", "bob", "cid"};

// Registers the cast as veterans with a little of everything, and gives their tokens. Every id is the same each time.
std::vector<std::string> RegisterCast(LocalServer::MetaService& meta);

struct ScriptStep {
    unsigned player = 0;
    std::string say;  // An endpoint's path or a push event's name; otherwise it is sent as a frame.
    Json body;
    unsigned waitSeconds = 0;  // Before it is said.
    RECORD_FIELDS(player, say, body, waitSeconds)
};
using Script = std::vector<ScriptStep>;

// Between them they use every endpoint and every event.
std::vector<Script> SoundScripts();

// What the first player heard: an endpoint's path with its reply, or an event's name with its argument.
struct Heard {
    std::string name;
    Json body;
    RECORD_FIELDS(name, body)
};

struct Transcript {
    std::vector<Heard> Replies;
    std::vector<Heard> Events;
    // The paths that answered 200 to anyone, and the events that were taken without an error.
    std::set<std::string> Reached;
};

// What the server takes: the paths of its endpoints and the events of its push channel.
std::vector<std::string> ServerRequests();

// On a server of its own. A request that the server fails at, rather than refuses, is a fault.
Transcript Play(const Script& script);

}  // namespace Tavrin::Ostra::Fuzz
