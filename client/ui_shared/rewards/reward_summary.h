// One line that names what a reward gave, for the notices that show no tiles: "Silver +267, Medkits +1".
#pragma once

#include <string>

#include "common/meta_records/user_records.h"

namespace Tavrin::Ostra::Client {

// Empty when the reward names nothing that a player would know.
std::string DescribeReward(const UserReward& reward);

}  // namespace Tavrin::Ostra::Client
