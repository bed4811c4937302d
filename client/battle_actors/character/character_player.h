// The glue of a character: what ties its otherwise unrelated components to each other and to its player's model.
#pragma once

#include <memory>
#include <optional>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Tavrin::Ostra::Client {

class CharacterAudio;
class CharacterMovement;
class CharacterPlayerModelDataProvider;
class CharacterRotation;
class CharacterSkin;
class PlayerModelBase;

class CharacterPlayer : public Component {
public:
    // Of the weapon in hand; nothing with empty hands, or if it has no such parameter.
    std::optional<float> GetCurrentWeaponParameter(ParameterType parameterType) const;
    // For step events of a clip: 0 belongs to walking, 1 to turning on the spot and 2 to running.
    void StepHandler(int type);

protected:
    CharacterPlayer();

    // Each of these lasts until `commonDisposable` is cleared.
    void MirrorMotion(CharacterMovement& movement, CharacterRotation& rotation);
    void PlayFootsteps();

    CharacterSkin& skin;
    CharacterAudio& audio;
    std::shared_ptr<PlayerModelBase> playerModel;
    DisposableGroup commonDisposable;

private:
    double lastPlayedStep = 0;
};

// What bots and remote players share: a capsule that others bump into, the area that draws automatic fire, and a
// corpse that is cleared away.
class CharacterPlayerOther : public CharacterPlayer {
public:
    void ActiveAutoShootingTrigger(bool val);

protected:
    CharacterPlayerOther();

    void ShowBody(PlayerModelBase& model);
    // Keeps the skin's speed at the length of its motion, with footsteps to match.
    void FollowSpeed();
    // Switches both colliders off, and hides the body four seconds later if the player is still dead.
    void LeaveCorpse();
    void HideCorpseNow();

private:
    void FitColliders(bool crouch);
    void DelayedPayload();

    Collider& rigidBody;
    Collider& autoShootTrigger;
    CharacterPlayerModelDataProvider& autoShootTriggerDataProvider;
    Subscription hiding;
    bool isDelayedDisposed = false;
};

}  // namespace Tavrin::Ostra::Client
