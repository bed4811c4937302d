/*
 * Watches the capture point's trigger and paints the point according to who holds it. Trigger
 * events are narrowed to the local player and set SelfInPoint, whose changes go on to the gateway.
 * Team changes of the point and newly added players both lead to a repaint. The subscriptions made
 * in Init share one disposable group, so Deinit ends them together.
 */
#include "client/battle_flow/match/ctp_point_controller.h"

#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model_team.h"
#include "engine/physics/layers.h"
#include "engine/physics/trigger_sensor.h"
#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr Color SelfTeamColor = Color::Hex(0x3eb5f1);
constexpr Color EnemyTeamColor = Color::Hex(0xf0483c);
constexpr Color DefaultColor = Color::Hex(0xe4e4d3);

bool IsLocalPlayer(const Collider* collider) {
    return collider->GetNode().Get<PlayerSelfVisualController>() != nullptr;
}

}  // namespace

CTPPointController::CTPPointController() : zone(GetNode().Add<TriggerSensor>(MaskOf(Layers::Character))) {}

void CTPPointController::Init(BattleProxySystem& battleProxySystem, BattleModelCTP& battleModelCtp) {
    // Set before the subscriptions, because the repaint below reads the model through this handle.
    battleModel = battleModelCtp;
    disposable += SelfInPoint.Subscribe(
        [gateway = Handle<BattleProxySystem>(battleProxySystem)](bool inside) { gateway->InPointStay(inside); });
    disposable += zone.Entered.Where(IsLocalPlayer).Subscribe([this] { SelfInPoint.Set(true); });
    disposable += zone.Exited.Where(IsLocalPlayer).Subscribe([this] { SelfInPoint.Set(false); });
    // Whose the point is can only be told once the local player has a team.
    disposable += Merge(battleModelCtp.Point.Team, battleModelCtp.Players.Added).Subscribe([this] {
        // Either signal can bring us here, so the holder is read afresh from the model, not taken
        // from the event.
        SetPointRendererColor(battleModel->Point.Team.Get());
    });
}

// The colour depends on who is looking: the same holder gets SelfTeamColor for its own members and
// EnemyTeamColor for the rest. With no holder, or before the local player exists, the point keeps
// DefaultColor.
void CTPPointController::SetPointRendererColor(TeamType team) {
    Color color = DefaultColor;
    if (team != TeamType::None && battleModel->PlayerSelf) {
        color = TeamNumber(team) == battleModel->PlayerSelf->Team ? SelfTeamColor : EnemyTeamColor;
    }
    pointRenderer.Require<MeshRenderer>().Material.SetColor(Material::Slot::Color, color);
}

}  // namespace Tavrin::Ostra::Client
