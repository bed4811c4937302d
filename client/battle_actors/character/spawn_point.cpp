#include "client/battle_actors/character/spawn_point.h"

#include <algorithm>

#include "engine/physics/layers.h"
#include "engine/physics/trigger_sensor.h"

namespace Tavrin::Ostra::Client {

SpawnPoint::SpawnPoint(TeamType team) : Team(team), sensor(GetNode().Add<TriggerSensor>(MaskOf(Layers::Character))) {}

// A body that dies or is removed in the volume leaves it like any other.
void SpawnPoint::Init(int index) {
    Index = index;
    disposable += sensor.Entered.Subscribe([this] { CountOccupants(1); });
    disposable += sensor.Exited.Subscribe([this] { CountOccupants(-1); });
}

void SpawnPoint::Deinit() {
    disposable.Clear();
    occupants = 0;
}

void SpawnPoint::CountOccupants(int change) {
    occupants = std::max(occupants + change, 0);
    Engaged = occupants > 0;
}

}  // namespace Tavrin::Ostra::Client
