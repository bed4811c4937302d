// Puts the player's main weapon, in its skin, into the hands of the lobby's figure.
#pragma once

#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace Tavrin::Ostra::Client {

struct WeaponContentDataDocument;

// A place in the figure's hand for one weapon, whose model is loaded when it is first wanted.
class LobbyDollWeaponView final : public Component {
public:
    explicit LobbyDollWeaponView(const WeaponContentDataDocument& weapon);

    bool Shows(const WeaponContentDataDocument& weapon) const;
    Node& WeaponInstance();

    const int AnimationType;
    const int AnimationId;

private:
    std::string resourceId;
    Node* instance = nullptr;
};

// Goes on the figure's skeleton.
class LobbyDollPostureDataHolder final : public Component {
public:
    LobbyDollPostureDataHolder();

    std::vector<LobbyDollWeaponView*> DollWeapons;
    Animator& DollAnimator;
};

class LobbyDollPostureSystem final : public IGameSystem, public TaskOwner {
public:
    void Init(IGameSystemLocator& locator) override;
    void Deinit() override { CancelTasks(); }
    // A new figure holds nothing yet.
    void Inject(LobbyDollPostureDataHolder& holder);

    void ResetPosture() { SetPosture(GetCurrentWeaponInstanceId()); }
    // An SMG, else a rifle, else whatever is equipped; empty when nothing is.
    std::string GetCurrentWeaponInstanceId() const;
    // In the next frame. An unknown weapon leaves the figure as it is.
    Task<> SetPosture(std::string weaponInstanceId);
    void SetWeaponSkin(const std::string& weaponInstanceId) const;

private:
    Handle<LobbyDollPostureDataHolder> dataHolder;
    WeaponSystem* weaponSystem = nullptr;
    WeaponSkinBakeSystem* weaponSkinBakeSystem = nullptr;
    int currentWeaponType = -1;
    int currentWeaponId = -1;
};

}  // namespace Tavrin::Ostra::Client
