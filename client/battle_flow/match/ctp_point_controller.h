// The capture point: tells the referee when the local player stands in it, and wears the colour of its holder.
#pragma once

#include "common/content/battle_enums.h"
#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/scene/node.h"

namespace engine {
class TriggerSensor;
}

namespace Tavrin::Ostra::Client {

class BattleModelCTP;
class BattleProxySystem;

// Its node carries the zone's trigger.
class CTPPointController final : public Component {
public:
    CTPPointController();

    // Where the HUD shows the point's marker.
    Node& uiAnchor = GetNode().Require("UiAnchor");
    ObservableValue<bool> SelfInPoint;

    void Init(BattleProxySystem& battleProxySystem, BattleModelCTP& battleModelCtp);
    void Deinit() { disposable.Clear(); }
    void ResetStatus() { SelfInPoint.Set(false); }

private:
    void SetPointRendererColor(TeamType team);

    TriggerSensor& zone;
    Node& pointRenderer = GetNode().Require("PointRenderer");
    Handle<BattleModelCTP> battleModel;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
