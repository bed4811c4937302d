// The offline room as its referee sees it: its state and the two teams' scores.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/battle_wire/battle_records.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

// The weapon that every bot holds, every death drops and the tutorial hands out.
inline const std::string CommonWeaponId = "5c7fb666554e4807047b7af7";

struct TDMTask {
    TeamType Team;
    int MaxPoints = 0;
    ObservableValue<int> Points;

    void AddPoint() { Points.Set(Points.Get() + 1); }
    bool IsMaxPoint() const { return Points.Get() >= MaxPoints; }
};

struct SingleTDMGameModel {
    explicit SingleTDMGameModel(int maxPoints) : Tasks{{{TeamType::TeamA, maxPoints}, {TeamType::TeamB, maxPoints}}} {}

    ObservableValue<RoomState> State = RoomState::Open;
    // What the local player carries at the start of each life.
    std::vector<PlayerWeapon> DefaultWeaponsPlayerSelf;
    std::array<TDMTask, 2> Tasks;  // By team number.
};

}  // namespace Tavrin::Ostra::Client
