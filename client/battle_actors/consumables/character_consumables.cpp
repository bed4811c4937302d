/*
 * Lets the local player use medkits and grenades, with a fresh pair of controllers for each life.
 * A use occupies the hands through CharacterPlayerSelf, marks the item as in use, starts its
 * cooldown and reports to the battle gateway. A grenade is reported twice, when the throw starts
 * and when it leaves the hand. Controllers own their timers, so destroying them stops whatever is
 * still running; they must go before the node that holds their views.
 */
#include "client/battle_actors/consumables/character_consumables.h"

#include "client/battle_actors/character/character_player_self.h"
#include "client/battle_actors/consumables/grenade_controller.h"
#include "client/battle_actors/consumables/grenade_pool.h"
#include "client/battle_actors/presentation/character_animator.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/player_self_model.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "common/content/battle_content.h"
#include "engine/math/random.h"
#include "engine/physics/layers.h"
#include "engine/reactive/timers.h"
#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr const char* MedkitHandsResource = "5cbf3060c581089a48f666d3";
constexpr const char* GrenadeHandsResource = "5d39e91952d287486d278519";
// How long the hands stay occupied by a throw, and how long the item shows as in use.
constexpr Duration ThrowTime = 1000ms;
constexpr int GrenadeCooldownSeconds = 5;

ConsumableFpView& CreateFpView(const ConsumablesContext& context, const std::string& resourceId) {
    Node& instance = ResourceSystem::Instance().Instantiate(resourceId, context.Holder);
    instance.SetLayerRecursively(Layers::FirstPerson);
    return instance.Add<ConsumableFpView>(context.Hands);
}

}  // namespace

ConsumableFpView::ConsumableFpView(const FirstPersonView& hands) {
    // Binds the mesh to the bones of the first-person hands, so that it moves with their
    // animation.
    GetNode().Require<SkinnedMeshRenderer>().Rebind(hands.WeaponBones);
    SetVisible(false);
}

void ConsumableFpView::SetVisible(bool val) {
    GetNode().SetActive(val);
}

ConsumablesController::ConsumablesController(const ConsumablesContext& context,
                                             std::shared_ptr<PlayerConsumableItem> item, const std::string& resourceId)
    : context(context), item(std::move(item)), fpView(CreateFpView(context, resourceId)) {
    // The parameter has been moved from by now, so the check has to read the member.
    Expect(this->item != nullptr, "The player's consumables lack an item.");
    // The last life may have ended in the middle of a use.
    this->item->IsUsingVisually.Set(false);
    // A cooldown stops with its controller, so without this an item caught in the middle of one
    // would stay unready in the new life.
    this->item->Ready.Set(true);
}

void ConsumablesController::ShowInUseFor(Duration duration) {
    item->IsUsingVisually.Set(true);
    inUse = Timer(duration).Subscribe([this] { item->IsUsingVisually.Set(false); });
}

// From 5, the display counts 4, 3, 2, 1 over four ticks, and the fifth makes the item ready, so
// the display rests at 1. A value of 0 still waits for one tick.
void ConsumablesController::StartCooldown(int seconds) {
    item->Ready.Set(false);
    item->CoolDownTimer.Set(seconds);
    cooldown = Interval(1000ms).Subscribe([this, left = seconds]() mutable {
        if (left > 1) return item->CoolDownTimer.Set(--left);
        cooldown.Dispose();
        item->Ready.Set(true);
    });
}

ConsumablesMedkitsController::ConsumablesMedkitsController(const ConsumablesContext& context)
    : ConsumablesController(context, context.Player.ConsumableItemsModel.Medkits(), MedkitHandsResource) {}

void ConsumablesMedkitsController::Use() {
    if (context.Player.HealthModel.IsMaxHealth()) return;
    const GamePlayerData& data = GetContent<GameSettingsContentDataCollection>().GamePlayerData();
    const Millis duration(data.medkitDuration);
    context.PlayerSelf.UseMedkit(*this, duration);
    ShowInUseFor(duration);
    // The period is cut down to whole seconds: 7500 gives 7.
    StartCooldown(TruncateToInt(data.medkitTickPeriod / 1000));
    context.Battle.BattleProxySystem->UseMedKit(context.Player);
}

ConsumablesGrenadeController::ConsumablesGrenadeController(const ConsumablesContext& context)
    : ConsumablesController(context, context.Player.ConsumableItemsModel.Grenade(), GrenadeHandsResource) {}

// Ends the cooldown at once when the life ends; the medkit's flag waits for the next controller to
// reset it.
ConsumablesGrenadeController::~ConsumablesGrenadeController() {
    item->Ready.Set(true);
}

void ConsumablesGrenadeController::Use() {
    // The count is only read here, never lowered, as it is kept elsewhere.
    if (item->Count.Get() <= 0) return;
    context.PlayerSelf.ThrowGrenade(*this, ThrowTime);
    context.Battle.BattleProxySystem->StartThrowGrenade();
    ShowInUseFor(ThrowTime);
    // Takes a single command, so a repeated clip event cannot throw twice. Dying before it arrives
    // destroys the subscription, and no grenade is released.
    release = context.Hands.CharacterAnimator().OnThrowGrenadeCommand.First().Subscribe([this] { Release(); });
    StartCooldown(GrenadeCooldownSeconds);
}

void ConsumablesGrenadeController::Release() {
    const Node& hand = context.Hands.WeaponRoot;
    GrenadeView& grenade = PoolSystem::Instance().GrenadePool.Get()->Rent();
    grenade.GetNode().SetPose(hand.Position(), hand.Rotation());

    // The added lift makes a level look throw about 11 degrees upwards. The vector is not
    // normalised, and the gateway and the local grenade get the same one.
    const Vec3 direction = context.Hands.CameraPoint.Forward() + Axis::Up * 0.2F;
    // The same id goes to the gateway and to the local grenade, which ties the two together.
    const std::string guid = Random::Guid();
    context.Battle.BattleProxySystem->ThrowGrenade(direction, hand.Position(), hand.Rotation(), guid);
    grenade.GetNode().Require<GrenadeController>().Init(guid, context.Battle);
    grenade.Throw(direction);
    SetVisible(false);
}

// Each call needs a Deinit before the next. The controllers copy the context but not what it
// refers to, so `battle` must outlive them.
void CharacterConsumables::Init(PlayerSelfModel& playerSelfModel, const CharacterContext& battle) {
    player = playerSelfModel.Shared();
    consumablesProxy = &GetNode().AddChild("Consumables");
    const ConsumablesContext context{*consumablesProxy, *GetNode().Require<CharacterSkin>().FirstPersonView,
                                     GetNode().Require<CharacterPlayerSelf>(), *player, battle};
    medkits = std::make_unique<Client::ConsumablesMedkitsController>(context);
    grenades = std::make_unique<Client::ConsumablesGrenadeController>(context);
}

void CharacterConsumables::Deinit() {
    // The controllers refer to views under the node destroyed below, so they go first. Any
    // OccupyHands timer still holding one of them must have been cancelled by then.
    medkits.reset();
    grenades.reset();
    if (consumablesProxy) std::exchange(consumablesProxy, nullptr)->Destroy();
}

}  // namespace Tavrin::Ostra::Client
