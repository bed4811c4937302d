/*
 * Gives a weapon's model its sounds, particles and trails, and ties the first-person copy to the
 * bones of the arms. The constructors create the effect nodes and choose sounds by weapon type;
 * Init follows once there is a character skin, and supplies the trail pool and the bones. Shots
 * and reloads then play these prepared effects, except that the shell particles wait for a command
 * from the arms' animator.
 */
#include "client/battle_actors/weapons/weapon_view.h"

#include <map>

#include "client/battle_actors/presentation/character_animator.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/presentation/first_person_view.h"
#include "client/battle_actors/weapons/effect_pools.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/core/resources/audio_source_wrapper.h"
#include "engine/animation/follow_constraint.h"
#include "engine/render/mesh_renderer.h"

namespace Tavrin::Ostra::Client {
namespace {

// LookOf fills these fields by position, so their order matters: a new field in the middle would
// shift the names after it. Those left out keep their defaults, and an empty sound name means no
// sound.
struct WeaponLook {
    std::string Shot;
    std::string Reload = {};
    std::string Tail = {};
    std::string Trail = "effects/trail";
};

const WeaponLook& LookOf(WeaponType weaponType) {
    static const std::map<WeaponType, WeaponLook> firearms{
        {WeaponType::Pistol, {"shot_pistol", "reload_pistol"}},
        {WeaponType::ShGun, {"shot_shotgun", "reload_shotgun", "shot_tail"}},
        {WeaponType::SMG, {"shot_smg", "reload_smg"}},
        {WeaponType::Rifle, {"shot_rifle", "reload_rifle", "shot_tail"}},
        {WeaponType::MG, {"shot_mg", "reload_mg"}},
        {WeaponType::AR, {"shot_ar", "reload_ar"}},
        {WeaponType::SR, {"shot_sniper", "reload_sniper", "shot_tail", "effects/trail_rifle"}}};
    static const WeaponLook blade{"melee_swing"};
    const auto found = firearms.find(weaponType);
    // Both melee kinds are absent from the map and get the blade. A firearm left out of it would
    // also get the swing sound, with no error.
    return found == firearms.end() ? blade : found->second;
}

void BindMesh(const Node& weapon, std::span<const Handle<Node>> bones) {
    auto* const skinnedMesh = weapon.GetInChildren<SkinnedMeshRenderer>();
    Expect(skinnedMesh != nullptr, "A first-person weapon needs a skinned mesh.");
    skinnedMesh->Rebind(bones);
}

}  // namespace

WeaponView::WeaponView(WeaponType weaponType) : shotAudio(AddAudio("shotAudio", LookOf(weaponType).Shot)) {}

AudioPointSourceWrapper* WeaponView::AddAudio(const char* name, const std::string& sound) {
    // A pistol has no Tail, for example, so its shotTailAudio is null and Play passes over it.
    return sound.empty() ? nullptr : &GetNode().AddChild(name).Add<ASW_SectorPointSource>("sounds/" + sound);
}

void WeaponView::Play(AudioPointSourceWrapper* audio) {
    if (audio) audio->Play();
}

void WeaponView::Shoot() {
    Play(shotAudio);
}

WeaponRangeView::WeaponRangeView(WeaponType weaponType)
    : WeaponView(weaponType),
      gunFlash(AddAt("Flash", "gunFlash").Add<ParticleSystem>("effects/muzzle_flash")),
      gunTrailAnchor(AddAt("Flash", "gunTrailAnchor")),
      shotTailAudio(AddAudio("shotTailAudio", LookOf(weaponType).Tail)),
      reloadAudio(AddAudio("reloadAudio", LookOf(weaponType).Reload)),
      trailTemplate(LookOf(weaponType).Trail) {}

Node& WeaponRangeView::AddAt(const char* marker, const char* name) {
    Node* const place = GetNode().Find(marker);
    return (place ? *place : GetNode()).AddChild(name);
}

void WeaponRangeView::Init(CharacterSkin& /*characterSkin*/) {
    trailPool = PoolSystem::Instance().DynamicTrailPool().GetOrCreatePool(trailTemplate);
}

void WeaponRangeView::Shoot() {
    Play(shotAudio);
    gunFlash.Play();
    Play(shotTailAudio);
}

void WeaponRangeView::PlayTrail(Vec3 targetPosition) {
    Expect(trailPool != nullptr, "A weapon view needs its Init before it shoots.");
    // Measured from the gun's own anchor, not taken from the ray's direction, so the trail leaves
    // the barrel and still ends at the target. Its length is the full distance.
    const Vec3 direction = targetPosition - gunTrailAnchor.Position();
    trailPool->Rent().Play(direction, gunTrailAnchor.Position(), LookRotation(direction));
}

// Members are initialised in the order the class declares them. The shell needs ejectionPort, and
// the constraints need the nodes they sit on, so the declarations must keep that order.
WeaponRangeFpView::WeaponRangeFpView(WeaponType weaponType)
    : WeaponRangeView(weaponType),
      gunFlashInScope(AddAt("Flash", "gunFlashInScope").Add<ParticleSystem>("effects/muzzle_flash_scope")),
      ejectionPort(AddAt("Out", "ejectionPort")),
      shell(ejectionPort.AddChild("shell").Add<ParticleSystem>("effects/shell")),
      flashConstraintOutScope(gunFlash.GetNode().Add<FollowConstraint>()),
      flashConstraintInScope(gunFlashInScope.GetNode().Add<FollowConstraint>()),
      outShellConstraint(ejectionPort.Add<FollowConstraint>()),
      trailConstraint(gunTrailAnchor.Add<FollowConstraint>(FollowConstraint::Follows::Position)),
      shellAudio(AddAudio("shellAudio", "shell")) {
    // The turn is on the child because the constraint drives its parent, ejectionPort, and
    // following the bone could overwrite a rotation set there.
    shell.GetNode().SetLocalRotation(Euler(-35, 75, 0));
}

void WeaponRangeFpView::Init(CharacterSkin& characterSkin) {
    WeaponRangeView::Init(characterSkin);
    const FirstPersonView& arms = *characterSkin.FirstPersonView;
    // The constraints have no source until this call, so the effects follow the arms only from
    // here on.
    SetBones(arms.WeaponBones);
    ejecting = arms.CharacterAnimator().OnShellCommand.Subscribe([this] { Shell(); });
}

void WeaponRangeFpView::SetBones(std::span<const Handle<Node>> bones) {
    BindMesh(GetNode(), bones);
    // Effects find their bones by name: "Out" leads the ejected shells, "Flash" leads both flashes
    // and the start of the trail. The other bones serve only the mesh.
    for (const Handle<Node>& bone : bones) {
        if (bone->Name == "Out") outShellConstraint.SetSource(bone);
        if (bone->Name != "Flash") continue;
        flashConstraintOutScope.SetSource(bone);
        flashConstraintInScope.SetSource(bone);
        trailConstraint.SetSource(bone);
    }
}

// Leaves out the base Shoot, which would light the hip flash even through the scope. The sounds
// are the same either way.
void WeaponRangeFpView::Shoot() {
    (inScope ? gunFlashInScope : gunFlash).Play();
    Play(shotAudio);
    Play(shotTailAudio);
    Play(shellAudio);
}

void WeaponRangeFpView::Shell() {
    // Stopping first lets a new command restart the effect while the last burst is still playing.
    shell.Stop();
    shell.Play();
}

void WeaponMeleeFpView::Init(CharacterSkin& characterSkin) {
    SetBones(characterSkin.FirstPersonView->WeaponBones);
}

void WeaponMeleeFpView::SetBones(std::span<const Handle<Node>> bones) {
    BindMesh(GetNode(), bones);
}

}  // namespace Tavrin::Ostra::Client
