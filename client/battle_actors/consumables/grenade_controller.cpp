/*
 * Runs one thrown grenade from Init until it bursts or is taken away. Init puts three
 * subscriptions into one group: a check for the end of the battle, the fuse and the touch sensor.
 * Whichever acts first empties the group, so a grenade ends once per throw. A burst is shown, then
 * reported to the battle proxy, and then each living enemy in range whose aim trigger the ray
 * meets is reported as a hit.
 */
#include "client/battle_actors/consumables/grenade_controller.h"

#include "client/battle_actors/character/character_hits.h"
#include "client/battle_actors/consumables/grenade_view.h"
#include "client/battle_actors/tags.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/system_battle_config.h"
#include "client/core/content/content_system.h"
#include "common/content/battle_content.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/trigger_sensor.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float DetonateRadius = 0.45F;

const GameGrenadeData& GrenadeData() {
    return GetContent<GameSettingsContentDataCollection>().GamePlayerData().grenadeData;
}

// The sensor sits on a child node of its own, apart from the solid collider the grenade bounces
// on, and looks only at the auto-shoot layer.
TriggerSensor& AddSensor(Node& grenade) {
    Node& node = grenade.AddChild("DetonateCollider");
    node.Add<Collider>(Shape::Sphere(DetonateRadius), ColliderKind::Trigger);
    return node.Add<TriggerSensor>(MaskOf(Layers::AutoShootArea));
}

}  // namespace

// The GrenadeView must already be on the node. The sensor is made here, once for each grenade,
// while Init runs again for every throw.
GrenadeController::GrenadeController()
    : grenadeView(GetNode().Require<GrenadeView>()), detonateSensor(AddSensor(GetNode())) {}

void GrenadeController::Init(std::string grenadeGuid, const CharacterContext& battle) {
    guid = std::move(grenadeGuid);
    context = battle;
    // Before the fuse, so that in any frame the battle's end comes first.
    disposable += EveryFrame().Subscribe([this] {
        if (!IsBattleOn()) Discard();
    });
    // The fuse starts at Init, not at the throw. The content gives its length in milliseconds.
    disposable += Timer(Millis(GrenadeData().grenade_Duration)).Subscribe([this] { Detonate(); });
    disposable += detonateSensor.Entered.Subscribe([this](const Collider* collider) { OnTouched(*collider); });
    grenadeView.Init();
}

// Each test guards the one after it, so the order matters. A battle without a proxy, a model or a
// local player counts as over, and the grenade is then discarded. Whether the thrower is alive is
// not asked.
bool GrenadeController::IsBattleOn() const {
    const auto& battle = context.BattleModel;
    return context.BattleProxySystem && battle && battle->PlayerSelf && !battle->Room.HasBattleFinished.Get();
}

void GrenadeController::OnTouched(const Collider& collider) {
    // The tag comes first because Require presumes a component that only nodes of this kind need
    // to have.
    if (collider.GetNode().Tag != Tags::AutoShootTrigger || !IsBattleOn()) return;
    const auto& owner = collider.GetNode().Require<CharacterPlayerModelDataProvider>().PlayerModel;
    // An owner without a model, or one that FindEnemy does not know, leaves the fuse burning.
    if (owner && context.BattleModel->FindEnemy(owner->PlayerId)) Detonate();
}

void GrenadeController::Detonate() {
    // Must come first: it stops the fuse and the sensor from setting the same grenade off twice,
    // and leaves the group empty for the next Init.
    disposable.Clear();
    grenadeView.Detonate();
    context.BattleProxySystem->DetonateGrenade(guid);
    SetHits();
}

void GrenadeController::SetHits() {
    const float range = GrenadeData().grenade_Splash_Range;
    const Vec3 center = GetNode().Position();
    // A hit may end the battle, and the list with it.
    for (const auto& enemy : std::vector(context.BattleModel->EnemyPlayers.Items())) {
        if (!IsBattleOn()) return;
        const IPlayerVisualDataProvider* const body = enemy->PlayerVisualDataProvider();
        if (!body || enemy->HealthModel.IsDead.Get()) continue;
        const Vec3 aimPoint = body->GetAimTrigger().Position();
        const float distance = glm::distance(aimPoint, center);
        // The edge itself is out: with a range of 5, an enemy at 4.99 may be hit and one at 5 is
        // not.
        if (distance >= range) continue;
        const auto hit =
            Physics::Raycast(center, aimPoint - center, range, context.SystemBattleConfig->GrenadeLayerMask);
        // If the ray first meets something with another tag, that thing shields the enemy.
        if (!hit || hit->Tag() != Tags::AimTrigger) continue;
        // The distance is passed on and no damage is worked out here. The normal points out of the
        // body, so its negative points the way the blast pushes.
        context.BattleProxySystem->GrenadeHit(context.BattleModel->PlayerSelf->PlayerId, enemy->PlayerId, distance,
                                              aimPoint, -hit->Normal);
    }
}

// Unlike Detonate, this tells the battle proxy nothing.
void GrenadeController::Discard() {
    disposable.Clear();
    grenadeView.Discard();
}

}  // namespace Tavrin::Ostra::Client
