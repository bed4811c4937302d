// Requests and replies for tasks, battle seasons, marathons, contracts and levels.
#pragma once

#include <string>
#include <vector>

#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// Holds the calls for long-term goals: list requests show how far the player is and what was
// taken, and take requests claim one reward by id, by position, or by both. Taken positions come
// back as lists, so the client finds what is still open by comparing them with the content. The
// level-up reply brings its update and reward along.
struct MetaTaskListRequest {
    RECORD_FIELDS()
};
struct MetaTaskListResponse : MetaResponseBase {
    struct Task {
        // Completed is done with the reward still to take; Collected has had it.
        enum class Status { Unavailable, Collected, Active, Completed };

        std::string contentId;
        int progress = 0;
        // Do not compare statuses by size: Collected is 1, below Active at 2 and Completed at 3,
        // though it comes last in a task's life.
        Status status = Status::Unavailable;
        RECORD_FIELDS(contentId, progress, status)
    };

    std::vector<Task> taskList;
    DERIVED_RECORD_FIELDS(MetaResponseBase, taskList)
};
struct MetaTakeTaskRewardRequest {
    std::string taskContentId;
    RECORD_FIELDS(taskContentId)
};
struct MetaAdvanceTaskRequest {
    std::string type;
    // An amount to add, not the new total: a task at 4 with 2 here goes to 6.
    int increment = 0;
    RECORD_FIELDS(type, increment)
};

struct MetaSeasonsListRequest {
    RECORD_FIELDS()
};
struct MetaSeasonsListResponse : MetaResponseBase {
    struct BattlePass {
        std::string contentId;
        // Not a count: with 0 and 2 in the list its size is 2, yet position 1 is still open and 2
        // is taken.
        std::vector<int> rewards;  // The positions already taken.
        RECORD_FIELDS(contentId, rewards)
    };
    struct BattleSeason {
        std::string seasonId;
        // Look a pass up by contentId; with only the second pass bought, it stands at index 0.
        std::vector<BattlePass> passes;  // Only those bought.
        int progress = 0;
        std::vector<std::string> battleStoreItems;
        RECORD_FIELDS(seasonId, passes, progress, battleStoreItems)
    };

    std::vector<BattleSeason> seasons;
    DERIVED_RECORD_FIELDS(MetaResponseBase, seasons)
};
struct MetaTakeSeasonRewardRequest {
    std::string seasonId;
    std::string passId;
    int index = 0;
    RECORD_FIELDS(seasonId, passId, index)
};

struct MetaGetActiveMarathonsRequest {
    RECORD_FIELDS()
};
struct MetaGetActiveMarathonsResponse : MetaResponseBase {
    struct Marathon {
        std::string contentId;
        std::vector<int> rewards;  // The indices already taken.
        RECORD_FIELDS(contentId, rewards)
    };

    std::vector<Marathon> marathons;
    DERIVED_RECORD_FIELDS(MetaResponseBase, marathons)
};
struct MetaTakeMarathonRewardRequest {
    std::string marathonCID;
    int rewardIndex = 0;
    RECORD_FIELDS(marathonCID, rewardIndex)
};
struct MetaTakeIndividualMarathonReward {
    int index = 0;
    RECORD_FIELDS(index)
};

struct MetaTakeContractReward {
    int index = 0;
    RECORD_FIELDS(index)
};

struct MetaCheckLevelUpRequest {
    RECORD_FIELDS()
};
struct MetaCheckLevelUpResponse : MetaResponseBase {
    // Test this first, since update and reward exist as members even without a new level.
    bool isLevelUp = false;
    UserUpdate update;
    UserReward reward;
    DERIVED_RECORD_FIELDS(MetaResponseBase, isLevelUp, update, reward)
};

struct MetaGetRetentionRewardRequest {
    RECORD_FIELDS()
};
struct MetaDoubleLastBattleRewardRequest {
    RECORD_FIELDS()
};

struct MetaRegisterRateUsEventRequest {
    RECORD_FIELDS()
};
struct MetaRegisterRateUsEventResponse : MetaResponseBase {
    bool rated = false;
    DERIVED_RECORD_FIELDS(MetaResponseBase, rated)
};

}  // namespace Tavrin::Ostra::Client
