// What the event bus says about the players of a battle, once the battle model has taken it in.
#pragma once

#include <string>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/math/math.h"

namespace Tavrin::Ostra::Client::EventsData {

struct PlayerDeadEvent {
    int AttackerId = 0;
    std::string WeaponContentd;
    int WeaponGrade = 0;
    int VictimId = 0;
    Vec3 HitPoint{0};
    Vec3 HitDirection{0};
};

struct PlayerRespawnEvent {
    int PlayerId = 0;
    Vec3 Position{0};
    Quat Rotation;
};

// Of the local player only.
struct HealingUsageEvent {
    bool Usage = false;
};

struct ConsumableCoolDown {
    ConsumableType Type{};
    int Time = 0;
};

}  // namespace Tavrin::Ostra::Client::EventsData
