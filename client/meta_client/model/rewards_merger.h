// Folds rating rewards, which hold money and medkits, into one to show. Throws for what it cannot add up.
#pragma once

#include <vector>

#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

namespace RewardsMerger {

UserReward Merge(const std::vector<UserReward>& rewards);
UserReward& MergePair(UserReward& a, const UserReward& b);

}  // namespace RewardsMerger

}  // namespace Tavrin::Ostra::Client
