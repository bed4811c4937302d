// The sights and sounds of a weapon. A view goes on the top node of a copy of the weapon's model.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class FollowConstraint;
class ParticleSystem;
}  // namespace engine

namespace Tavrin::Ostra::Client {

class AudioPointSourceWrapper;
class CharacterSkin;
class TrailPool;

// The soldier's clips for a weapon's actions are all made one second long; the skin's speed factors stretch them.
struct WeaponClip {
    float Length = 1;
};

class WeaponView : public Component {
public:
    explicit WeaponView(WeaponType weaponType);

    const WeaponClip DrawAnimClip;
    const WeaponClip ShootAnimClip;

    virtual void Init(CharacterSkin& /*characterSkin*/) {}
    virtual void Deinit() {}
    virtual void Shoot();
    void Disable() { GetNode().SetActive(false); }

protected:
    // Null for a sound that the weapon does not make.
    AudioPointSourceWrapper* AddAudio(const char* name, const std::string& sound);
    static void Play(AudioPointSourceWrapper* audio);

    AudioPointSourceWrapper* shotAudio;
};

class WeaponRangeView : public WeaponView {
public:
    explicit WeaponRangeView(WeaponType weaponType);

    const WeaponClip ReloadAnimClip;

    void Init(CharacterSkin& characterSkin) override;
    void Shoot() override;
    void PlayTrail(Vec3 targetPosition);
    void ShootTrail(Vec3 targetPosition) { PlayTrail(targetPosition); }
    void Reload() { Play(reloadAudio); }

protected:
    // A new node at the model's marker of that name, or else at its origin.
    Node& AddAt(const char* marker, const char* name);

    ParticleSystem& gunFlash;
    Node& gunTrailAnchor;
    AudioPointSourceWrapper* shotTailAudio;

private:
    AudioPointSourceWrapper* reloadAudio;
    std::string trailTemplate;
    std::shared_ptr<TrailPool> trailPool;
};

// In the local player's hands: its mesh and effects follow the bones of the first-person arms.
class WeaponRangeFpView final : public WeaponRangeView {
public:
    explicit WeaponRangeFpView(WeaponType weaponType);

    const WeaponClip ShootInScopeAnimClip;

    void Init(CharacterSkin& characterSkin) override;
    void SetBones(std::span<const Handle<Node>> bones);
    void Shoot() override;
    void Shell();
    void SetScope(bool val) { inScope = val; }

private:
    ParticleSystem& gunFlashInScope;
    Node& ejectionPort;
    ParticleSystem& shell;
    FollowConstraint& flashConstraintOutScope;
    FollowConstraint& flashConstraintInScope;
    FollowConstraint& outShellConstraint;
    FollowConstraint& trailConstraint;
    AudioPointSourceWrapper* shellAudio;
    bool inScope = false;
    Subscription ejecting;
};

// In another player's hands, or on the ground.
class WeaponRangeTpView final : public WeaponRangeView {
public:
    using WeaponRangeView::WeaponRangeView;

    Node& CenterAnchor = GetNode().Require("CenterAnchor");
};

class WeaponMeleeView : public WeaponView {
public:
    using WeaponView::WeaponView;
};

class WeaponMeleeFpView final : public WeaponMeleeView {
public:
    using WeaponMeleeView::WeaponMeleeView;

    void Init(CharacterSkin& characterSkin) override;
    void SetBones(std::span<const Handle<Node>> bones);
};

class WeaponMeleeTpView final : public WeaponMeleeView {
public:
    using WeaponMeleeView::WeaponMeleeView;
};

}  // namespace Tavrin::Ostra::Client
