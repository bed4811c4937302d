// A place where a character can appear, which knows whether one is standing in it.
#pragma once

#include "common/content/battle_enums.h"
#include "common/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class TriggerSensor;
}

namespace Tavrin::Ostra::Client {

// Its node is the placement, and carries a trigger.
class SpawnPoint final : public Component {
public:
    explicit SpawnPoint(TeamType team);

    // It may also be set for a character that is on its way; the next coming or going overwrites that.
    bool Engaged = false;
    TeamType Team;
    int Index = -1;

    Node& PointTransform() const { return GetNode(); }

    void Init(int index);
    void Deinit();

private:
    void CountOccupants(int change);

    TriggerSensor& sensor;
    int occupants = 0;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
