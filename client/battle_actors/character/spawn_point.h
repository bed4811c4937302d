// A place where a character can appear, which knows whether one is standing in it.
#pragma once

#include <vector>

#include "client/battle_wire/battle_enums.h"
#include "client/core/prelude.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

// Its node is the placement, and carries a trigger.
class SpawnPoint final : public Component {
public:
    explicit SpawnPoint(TeamType team = TeamType::None) : Team(team) {}

    bool Engaged = false;  // A room may set it too; the next coming or going overwrites that.
    TeamType Team;
    int Index = -1;

    Node& PointTransform() const { return GetNode(); }

    void Init(int index);
    void Deinit();

private:
    void Enter(Node& character);
    void Leave(const Node& character);
    void ForgetAbsent();

    std::vector<Handle<Node>> occupants;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
