/*
 * Chooses a weapon for the lobby's figure, shows it in the hand and sets the matching animation.
 * The data holder prepares one hidden place per weapon document, and the system switches places on
 * and off. Init must supply the weapon systems and Inject the figure before a posture can be set;
 * SetPosture then applies the skin first and touches the animator only when the animation keys
 * change.
 */
#include "client/lobby_scene/lobby_doll_posture_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_client/model/weapon_model.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "common/content/weapon_content.h"
#include "engine/animation/animator.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(LobbyDollPostureSystem);

LobbyDollWeaponView::LobbyDollWeaponView(const WeaponContentDataDocument& weapon)
    : AnimationType(weapon.animatorTypeKey), AnimationId(weapon.animatorIdKey), resourceId(weapon.weaponFPResourceId) {}

bool LobbyDollWeaponView::Shows(const WeaponContentDataDocument& weapon) const {
    // Weapons are matched by their pair of animation keys, not by _id, so two documents with the
    // same pair count as one here.
    return AnimationType == weapon.animatorTypeKey && AnimationId == weapon.animatorIdKey;
}

Node& LobbyDollWeaponView::WeaponInstance() {
    // The model is created once and then reused, as a child of this node and on its layer.
    if (!instance) {
        instance = &ResourceSystem::Instance().Instantiate(resourceId, GetNode());
        instance->SetLayerRecursively(GetNode().Layer());
    }
    return *instance;
}

LobbyDollPostureDataHolder::LobbyDollPostureDataHolder() : DollAnimator(GetNode().Require<Animator>()) {
    DollAnimator.LoadController("animators/lobby_doll");
    Node& hand = GetNode().Require("WeaponR");
    for (const WeaponContentDataDocument& weapon : GetContent<WeaponContentDataCollection>().GetValues()) {
        Node& place = hand.AddChild(weapon._id);
        // Places start hidden and without a model, so listing every weapon in the content loads
        // none of them.
        place.SetActive(false);
        DollWeapons.push_back(&place.Add<LobbyDollWeaponView>(weapon));
    }
}

void LobbyDollPostureSystem::Init(IGameSystemLocator& locator) {
    weaponSystem = &locator.GetSystem<WeaponSystem>();
    weaponSkinBakeSystem = &locator.GetSystem<WeaponSkinBakeSystem>();
}

void LobbyDollPostureSystem::Inject(LobbyDollPostureDataHolder& holder) {
    dataHolder = holder;
    // With -1 remembered, the next SetPosture sets up the new animator even if the weapon is the
    // same as before, provided no content key is -1.
    currentWeaponType = currentWeaponId = -1;
}

std::string LobbyDollPostureSystem::GetCurrentWeaponInstanceId() const {
    const auto equipped = weaponSystem->GetEquippedWeapons();
    // The preference is the outer loop, so an SMG in the second slot wins over a rifle in the
    // first.
    for (const WeaponType preferred : {WeaponType::SMG, WeaponType::Rifle}) {
        const auto found =
            std::ranges::find(equipped, preferred, [](const auto& weapon) { return weapon->Content().weaponType; });
        if (found != equipped.end()) return (*found)->InstanceId;
    }
    return equipped.empty() ? "" : equipped.front()->InstanceId;
}

// The id is taken by value because the coroutine still reads it after the wait, when a caller's
// temporary string would be gone.
Task<> LobbyDollPostureSystem::SetPosture(std::string weaponInstanceId) {
    co_await NextFrame();
    const auto owned = weaponSystem->GetUserWeaponByIID(weaponInstanceId);
    // Checked after the wait, since the figure may have gone in the meantime.
    if (!owned || !dataHolder) co_return;
    // Comes before the early return below, so a new skin on the weapon already held is still
    // applied.
    SetWeaponSkin(weaponInstanceId);

    const WeaponContentDataDocument& weapon = owned->Content();
    if (weapon.animatorTypeKey == currentWeaponType && weapon.animatorIdKey == currentWeaponId) co_return;
    for (LobbyDollWeaponView* view : dataHolder->DollWeapons) view->GetNode().SetActive(view->Shows(weapon));
    currentWeaponType = weapon.animatorTypeKey;
    currentWeaponId = weapon.animatorIdKey;
    dataHolder->DollAnimator.SetInteger("animationType", currentWeaponType);
    dataHolder->DollAnimator.SetInteger("animationId", currentWeaponId);
    dataHolder->DollAnimator.SetTrigger("ResetBlendShape");
}

// Needs an injected figure; SetPosture checks for one before it calls this.
void LobbyDollPostureSystem::SetWeaponSkin(const std::string& weaponInstanceId) const {
    const auto owned = weaponSystem->GetUserWeaponByIID(weaponInstanceId);
    if (!owned) return;
    const auto& views = dataHolder->DollWeapons;
    const auto view = std::ranges::find_if(views, [&](const auto* held) { return held->Shows(owned->Content()); });
    // WeaponInstance loads the model on first use, so a place gets its model here and not when it
    // is activated.
    if (view != views.end()) weaponSkinBakeSystem->UpdateWeaponSkin((*view)->WeaponInstance(), owned->CurrentSkinId);
}

}  // namespace Tavrin::Ostra::Client
