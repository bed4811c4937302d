#include <gtest/gtest.h>

#include "client/battle_flow/matchmaking/matchmaker_system.h"
#include "common/meta_records/push_api.h"
#include "tests/fuzz/server_script.h"
#include "tests/fuzz/target.h"

namespace Tavrin::Ostra::Fuzz {

namespace {

// A target whose seeds are turned away would fuzz nothing, and say that all is well.
TEST(FuzzTargets, AcceptTheirSeeds) {
    for (const auto& [name, make] : Targets()) {
        const std::unique_ptr<Target> target = make();
        const std::vector<std::string> seeds = target->Seeds();
        ASSERT_FALSE(seeds.empty()) << name;
        for (const std::string& seed : seeds)
            EXPECT_TRUE(RunInput(*target, seed)) << name << ": " << seed.substr(0, 200);
    }
}

// The seeds of the server's requests take every endpoint and every event past its checks at least once, and the
// first player hears every event that the client listens to.
TEST(FuzzTargets, SeedsReachEveryRequestOfTheServer) {
    std::set<std::string> reached;
    std::set<std::string> heard;
    for (const Script& script : SoundScripts()) {
        const Transcript transcript = Play(script);
        reached.insert(transcript.Reached.begin(), transcript.Reached.end());
        for (const Heard& event : transcript.Events) heard.insert(event.name);
    }
    for (const std::string& request : ServerRequests()) EXPECT_TRUE(reached.contains(request)) << request;
    for (const char* event :
         {ApiSendFriendRequest, ApiRejectFriendRequest, ApiApproveFriendRequest, ApiRemoveFriendRequest,
          ApiFriendRequestError, ApiFriendUpdate, GroupsApiRemoveUser, GroupsApiUpdate, GroupsApiStart, GroupsApiError,
          MatchmakerSystem::MatchmakerAnswerApiMatchFound, MatchmakerSystem::MatchmakerAnswerApiCounterChanged}) {
        EXPECT_TRUE(heard.contains(event)) << event;
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Fuzz
