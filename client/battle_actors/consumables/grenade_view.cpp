/*
 * Assembles a grenade's model, body, trail and explosion, and switches them between rest and
 * flight. At rest the mesh is hidden and the body is kinematic. Init wakes both, Throw pushes the
 * body, and Detonate or Discard goes back to rest through Deinit and tells listeners by a subject.
 */
#include "client/battle_actors/consumables/grenade_view.h"

#include "client/core/resources/audio_source_wrapper.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/physics/rigid_body.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float Power = 15;
constexpr TrailStyle Smoke{.Lifetime = 0.45F, .HeadWidth = 0.03F, .TailWidth = 0.12F, .HeadColor = {1, 1, 1, 0.45F}};

RigidBody& AddBody(Node& grenade) {
    auto& collider = grenade.AddChild("Collider").Add<Collider>(Shape::Sphere(0.06F));
    collider.GetNode().SetLayer(Layers::Grenade);
    auto& body = grenade.Add<RigidBody>(collider, 1.0F);
    body.Bounciness = 0.3F;
    // It is no ball: once it is down it should not roll far.
    body.AngularDrag = 0.9999F;
    // Physics must not move the grenade before Init releases it.
    body.SetKinematic(true);
    return body;
}

}  // namespace

// The explosion and its sound hang on the grenade's node and not on the mesh, so they go on after
// Deinit has hidden the mesh. The trail is on the mesh, which must therefore be declared, and so
// built, before it.
GrenadeView::GrenadeView(const Template& model)
    : mesh(model(GetNode())),
      body(AddBody(GetNode())),
      trail(mesh.Add<TrailRenderer>(Smoke)),
      detonateParticle(GetNode().AddChild("Explosion").Add<ParticleSystem>("effects/explosion")),
      detonateAudio(GetNode().Add<ASW_SectorPropagationSource>("sounds/explosion")) {}

void GrenadeView::Init() {
    mesh.SetActive(true);
    // Otherwise a grenade used again would draw smoke from its last resting place to the new one.
    trail.Clear();
    body.SetKinematic(false);
}

// Call it after Init, since a kinematic body does not answer to impulses. The length of the
// direction counts: a unit vector gives an impulse of 15, half of one 7.5.
void GrenadeView::Throw(Vec3 direction) {
    body.AddImpulse(direction * Power);
}

void GrenadeView::Detonate() {
    // The grenade has tumbled in flight; this sets the explosion upright again.
    detonateParticle.GetNode().SetRotation(Quat());
    detonateParticle.Play();
    detonateAudio.Play();
    OnDetonate.Emit();
    Deinit();
}

void GrenadeView::Discard() {
    // Comes before the signal, because a listener may put the grenade back in its pool at once.
    Deinit();
    OnDiscard.Emit();
}

void GrenadeView::Deinit() {
    mesh.SetActive(false);
    // Holds the grenade where it burst, so that the explosion does not drift or fall.
    body.SetKinematic(true);
}

}  // namespace Tavrin::Ostra::Client
