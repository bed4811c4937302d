/*
 * Loads an animator controller and forwards observable values to its parameters through
 * subscriptions kept in one group. Init empties that group, stores the skin and announces the view
 * to it; derived views call it first and bind afterwards. Deinit empties the group again, which
 * ends the bindings.
 */
#include "client/battle_actors/presentation/skin_view.h"

#include "client/battle_actors/model_utilities/skins_mesh_baker.h"
#include "client/battle_actors/presentation/character_animator.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "engine/animation/animator.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

SkinView::SkinView(const std::string& controller, const char* cameraPoint)
    : CameraPoint(GetNode().Require(cameraPoint)),
      animator(GetNode().Require<Animator>()),
      characterAnimator(GetNode().Add<Client::CharacterAnimator>()) {
    animator.LoadController(controller);
    GetNode().Add<MeshBakerDataProvider>();
}

void SkinView::Init(PlayerModelBase& /*playerModel*/, CharacterSkin& characterSkin) {
    // Otherwise a repeated Init would leave parameters bound to the previous skin as well.
    disposable.Clear();
    skin = characterSkin;
    characterSkin.AddView.Emit(this);
}

void SkinView::Deinit() {
    CameraPoint.SetLocalRotation(Euler(0, 0, 0));
    disposable.Clear();
}

void SkinView::Toggle(bool isOn) {
    if (GetNode().IsDoomed()) return;
    if (isOn) {
        // Needs a skin, so Init must have run. Switching off leaves CurrentView as it is.
        skin->CurrentView.Set(this);
    } else {
        animator.Reset();
    }
    GetNode().SetActive(isOn);
}

void SkinView::Bind(const char* parameter, const ObservableValue<float>& value) {
    // The name is captured as a bare pointer, so it must outlive the subscription, as a string
    // literal does.
    disposable += value.Subscribe([this, parameter](float current) { animator.SetFloat(parameter, current); });
}

void SkinView::Bind(const char* parameter, const ObservableValue<int>& value) {
    disposable += value.Subscribe([this, parameter](int current) { animator.SetInteger(parameter, current); });
}

void SkinView::Bind(const char* parameter, const ObservableValue<bool>& value) {
    disposable += value.Subscribe([this, parameter](bool current) { animator.SetBool(parameter, current); });
}

void SkinView::Bind(const char* trigger, const Subject<>& command) {
    disposable += command.Subscribe([this, trigger] { animator.SetTrigger(trigger); });
}

void SkinView::Ease(const char* parameter, float target, float rate) {
    // Starts from the animator's present value. At rate 10 and 0.02 s frames, going from 0 to 1
    // gives 0.2, then 0.36.
    animator.SetFloat(parameter, Lerp(animator.GetFloat(parameter), target, Time::Delta() * rate));
}

}  // namespace Tavrin::Ostra::Client
