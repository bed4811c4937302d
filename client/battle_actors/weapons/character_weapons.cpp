/*
 * Keeps a live weapon node for each slot of the player's weapon model and decides which one is in
 * hand. Init rebuilds the slots from the model's weapon list: AddSlot records a slot, AssignToSlot
 * builds its node, and ReleaseSlot later takes that node down. Switching goes through
 * ChangeCurrentSlot, while HideWeapon empties the hands and notes in HiddenSlot what
 * RepairHiddenSlot brings back. Weapons report their shots and hits through this component, which
 * passes them to the battle proxy.
 */
#include "client/battle_actors/weapons/character_weapons.h"

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/weapon_composite.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "common/content/weapon_content.h"
#include "engine/physics/layers.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

// The reserve is a parameter because callers differ: the full maxAmmo at the start of a life and
// for the pistol switch, half of it for a pickup.
void Load(PlayerDynamicWeaponModel& state, const PlayerWeaponModel& weapon, int reserve) {
    state.SetAmmo(TruncateToInt(weapon.GetParameterValue(ParameterType::AmmoInBarrel)), reserve);
}

std::shared_ptr<PlayerDynamicWeaponModel> LoadedState(const PlayerWeaponModel& weapon, int reserve) {
    auto state = PlayerDynamicWeaponModelCreator::CreatePlayerDynamicWeaponModel(weapon.Content().weaponType);
    Load(*state, weapon, reserve);
    return state;
}

}  // namespace

void CharacterWeapons::Init(PlayerModelBase& playerModel, const CharacterContext& battle) {
    player = playerModel.shared_from_this();
    context = battle;
    weaponsProxy = &GetNode().AddChild("Weapons");
    PlayerWeaponsModel& model = Model();
    // A draw cut short in the last life never reached Weapon::Active, which clears this flag.
    model.IsSwapping.Set(false);

    model.Slots.Clear();
    for (const auto& weapon : model.Weapons) AddSlot(weapon, LoadedState(*weapon, weapon->Content().maxAmmo));
    for (const Slot& slot : model.Slots) AssignToSlot(*slot);
    // The last life may have picked up weapons that this one lacks.
    if (!model.FindSlotModel(model.HiddenSlot.Get())) model.HiddenSlot.Set(WeaponSlotType::First);
    if (!model.FindSlotModel(model.BeforeSlot.Get())) model.BeforeSlot.Set(WeaponSlotType::None);

    model.Scope.Set(false);
    isMeleeAttack = false;
    holdsFire = false;
    // The tutorial has no fire button.
    const bool alwaysAutomatic = context.BattleModel->MatchMode() == BattleModeType::Tutorial;
    disposable += context.UserLocalSettings->AutoShooting.Subscribe(
        [&model, alwaysAutomatic](bool automatic) { model.AutoShooting.Set(automatic || alwaysAutomatic); });
}

void CharacterWeapons::Deinit() {
    // A second call ends here, because the first one leaves weaponsProxy null.
    if (!IsInited()) return;
    // This also drops a melee timer still running. Init resets isMeleeAttack, which that timer
    // would have cleared.
    disposable.Clear();
    // This has to run while weaponsProxy is still set, and before the nodes are destroyed, so that
    // the weapon in hand is disabled first.
    HideWeapon();
    Model().Scope.Set(false);
    while (!weapons.empty()) ReleaseSlot(weapons.begin()->first);
    std::exchange(weaponsProxy, nullptr)->Destroy();
}

void CharacterWeapons::ChangeCurrentSlot(WeaponSlotType weaponSlotType) {
    if (!IsInited() || Model().CurrentSlot.Get() == weaponSlotType) return;
    Expect(weapons.contains(weaponSlotType), "There is no weapon in that slot.");
    PlayerWeaponsModel& model = Model();
    model.IsSwapping.Set(true);
    // Recorded while CurrentWeapon is still the old weapon. Pistols and blades are passed over:
    // going from a main weapon in slot 1 to the pistol and then to the knife leaves BeforeSlot at
    // 1.
    if (HoldsMainWeapon()) model.BeforeSlot.Set(model.CurrentSlot.Get());

    Weapon& weapon = weapons.at(weaponSlotType)->GetWeapon();
    model.Scope.Set(false);
    // The old weapon goes before the new one is drawn, since both write to the same CharacterSkin.
    // In the other order Disable would overwrite the new weapon's animator keys with -1.
    if (CurrentWeapon.Get()) CurrentWeapon.Get()->Disable();
    weapon.DrawWeapon();
    // Drops the draw timer that DrawWeapon has just started, so the weapon is shown but its fire
    // loop does not begin.
    if (holdsFire) weapon.Deinit();
    CurrentWeapon.Set(weapon);
    model.CurrentSlot.Set(weaponSlotType);
    ReinitUIView.Emit();
}

void CharacterWeapons::HideWeapon() {
    if (!IsInited()) return;
    // Read before CurrentSlot becomes None. Hiding a pistol or a blade keeps the earlier value, so
    // the main weapon is still the one to come back.
    if (HoldsMainWeapon()) Model().HiddenSlot.Set(Model().CurrentSlot.Get());
    if (CurrentWeapon.Get()) CurrentWeapon.Get()->Disable();
    Model().CurrentSlot.Set(WeaponSlotType::None);
    CurrentWeapon.Set(nullptr);
}

void CharacterWeapons::HoldFire() {
    holdsFire = true;
    if (CurrentWeapon.Get()) CurrentWeapon.Get()->Deinit();
    // Deinit has ended the subscription that would switch this off, so a burst under way would go
    // on animating.
    GetNode().Require<CharacterSkin>().Shooting.Set(false);
}

void CharacterWeapons::PistolSwitch() {
    const Slot pistol = FindSlot(WeaponType::Pistol);
    if (!pistol) return;
    Load(*pistol->PlayerDynamicWeaponModel, *pistol->PlayerWeaponModel, pistol->PlayerWeaponModel->Content().maxAmmo);
    // ChangeCurrentSlot does not write HiddenSlot, so the slot to return to is saved here, before
    // CurrentSlot moves on.
    Model().HiddenSlot.Set(Model().CurrentSlot.Get());
    ChangeCurrentSlot(pistol->SlotType);
    ReinitUIView.Emit();
}

void CharacterWeapons::RepairHiddenSlot() {
    if (IsInited()) ChangeCurrentSlot(Model().HiddenSlot.Get());
}

void CharacterWeapons::MeleeAttack(const PlayerModelBase* target) {
    const Node* const body = target ? target->RootObject() : nullptr;
    if (!IsInited() || isMeleeAttack || !body) return;
    const Slot blade = FindSlot(WeaponType::LightMelee);
    Expect(blade != nullptr, "The player has no light melee weapon.");
    isMeleeAttack = true;

    // The direction runs from attacker to target and is not normalised: from (1, 0, 0) to (3, 0,
    // 0) it is (2, 0, 0). The distance is a fixed 0.1, not a measured one.
    Hit(target->PlayerId, 0.1F, blade->PlayerWeaponModel->WeaponContentId, HitZoneType::Body,
        body->Position() + Axis::Up, body->Position() - GetNode().Position());
    // If the hit ended this life, Deinit has already cleared disposable, and going on would start
    // a new timer in it.
    if (!IsInited()) return;
    // Saves the main weapon's slot for the timer below. It also sets CurrentSlot to None, so a
    // blade already in hand is drawn again instead of being skipped as the current slot.
    HideWeapon();
    ChangeCurrentSlot(blade->SlotType);
    GetNode().Require<CharacterSkin>().SingleShoot.Emit();
    disposable += Timer(Millis(blade->PlayerWeaponModel->GetParameterValue(ParameterType::FireRate))).Subscribe([this] {
        isMeleeAttack = false;
        RepairHiddenSlot();
    });
}

void CharacterWeapons::AddNewWeapon(std::shared_ptr<PlayerWeaponModel> playerWeaponModel) {
    if (!IsInited()) return;
    PlayerWeaponsModel& model = Model();
    auto state = LoadedState(*playerWeaponModel, playerWeaponModel->Content().maxAmmo / 2);

    Slot slot = FindSlot(playerWeaponModel->Content().weaponType);
    if (slot) {
        // HideWeapon is about to empty the hands, after which ChangeCurrentSlot has nothing left
        // to record here.
        model.BeforeSlot.Set(model.CurrentSlot.Get());
        HideWeapon();
        model.Scope.Set(false);
        ReleaseSlot(slot->SlotType);
        // The slot is the same object that model.Slots holds, so the weapon changes in place and
        // the slot keeps its number. The exchange hands the old model to Remove.
        model.Weapons.Remove(std::exchange(slot->PlayerWeaponModel, playerWeaponModel));
        slot->PlayerDynamicWeaponModel = std::move(state);
    } else {
        slot = AddSlot(playerWeaponModel, std::move(state));
    }
    model.Weapons.Add(std::move(playerWeaponModel));
    AssignToSlot(*slot);
    ChangeCurrentSlot(slot->SlotType);
    ReinitUIView.Emit();
}

void CharacterWeapons::Hit(int targetId, float distance, const std::string& weaponContentId, HitZoneType zoneType,
                           Vec3 hitPosition, Vec3 hitDirection) {
    if (!CanReport()) return;
    // Emitted first, because the proxy's Hit may run Deinit before it returns.
    Model().OnHit.Emit(zoneType);
    context.BattleProxySystem->Hit(player->PlayerId, targetId, distance, weaponContentId, zoneType, hitPosition,
                                   hitDirection);
}

void CharacterWeapons::Shoot() {
    if (CanReport()) context.BattleProxySystem->Shoot();
}

void CharacterWeapons::ShootImpact(const std::vector<ShootSync>& sync) {
    if (CanReport()) context.BattleProxySystem->ShootImpact(sync);
}

// Needs an Init before it, as player is null until then. Deinit leaves player set.
PlayerWeaponsModel& CharacterWeapons::Model() const {
    return player->WeaponsModel;
}

CharacterWeapons::Slot CharacterWeapons::FindSlot(WeaponType weaponType) const {
    if (!IsInited()) return nullptr;
    for (const Slot& slot : Model().Slots) {
        if (slot->PlayerWeaponModel->Content().weaponType == weaponType) return slot;
    }
    return nullptr;
}

bool CharacterWeapons::HoldsMainWeapon() const {
    if (!CurrentWeapon.Get()) return false;
    const WeaponType type = CurrentWeapon.Get()->PlayerWeaponModel().Content().weaponType;
    return type != WeaponType::Pistol && type != WeaponType::LightMelee && type != WeaponType::HardMelee;
}

CharacterWeapons::Slot CharacterWeapons::AddSlot(std::shared_ptr<PlayerWeaponModel> weapon,
                                                 std::shared_ptr<PlayerDynamicWeaponModel> state) {
    // Numbers start at 1, so a third weapon gets slot 3. AddNewWeapon swaps weapons in place and
    // removes no slot, which keeps the count from giving out a number twice.
    const auto slotType = static_cast<WeaponSlotType>(Model().Slots.Count() + 1);
    auto slot = std::make_shared<PlayerWeaponSlotModel>(slotType, std::move(state), std::move(weapon));
    Model().Slots.Add(slot);
    return slot;
}

void CharacterWeapons::AssignToSlot(const PlayerWeaponSlotModel& slot) {
    const PlayerWeaponModel& weapon = *slot.PlayerWeaponModel;
    slot.PlayerDynamicWeaponModel->Init();

    Node& instance = ResourceSystem::Instance().Instantiate(weapon.Content().weaponFPResourceId, *weaponsProxy);
    WeaponSkinBakeSystem::Instance().UpdateWeaponSkin(instance, weapon.CurrentSkinId);
    instance.SetActive(false);
    WeaponComposite& composite = WeaponComposite::Create(weapon.Content(), instance);
    instance.SetLayerRecursively(Layers::FirstPerson);
    // The weapon shares its state object with the slot, so a reload through the slot, as in
    // PistolSwitch, reaches the weapon. Rays start at the camera's node, not at the muzzle.
    composite.Init({.PlayerWeaponModel = slot.PlayerWeaponModel,
                    .PlayerDynamicWeaponModel = slot.PlayerDynamicWeaponModel,
                    .WeaponsComponent = this,
                    .WeaponsModel = &Model(),
                    .StartShootPoint = context.BattleCamera->GetNode(),
                    .BattleModel = context.BattleModel,
                    .SystemBattleConfig = context.SystemBattleConfig,
                    .CharacterSkin = &GetNode().Require<CharacterSkin>()});
    // emplace keeps an entry that is already there, so an occupied slot must go through
    // ReleaseSlot first.
    weapons.emplace(slot.SlotType, &composite);
}

void CharacterWeapons::ReleaseSlot(WeaponSlotType slotType) {
    // The slot must be in the map, since an empty node handle has no mapped value. The composite
    // sits on the node, which is therefore destroyed last.
    WeaponComposite& composite = *weapons.extract(slotType).mapped();
    composite.Deinit();
    composite.GetWeapon().PlayerDynamicWeaponModel().Deinit();
    composite.GetNode().Destroy();
}

void PickUpWeapon(const PlayerSelfModel& self, const PlayerWeapon& weapon) {
    if (const auto* character = self.SelfVisualController()) {
        character->CharacterWeapons().AddNewWeapon(PlayerWeaponModel::From(weapon));
    }
}

}  // namespace Tavrin::Ostra::Client
