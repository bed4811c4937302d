// The arms that the local player sees, and the eye that they hang from.
#pragma once

#include "client/battle_actors/presentation/skin_view.h"

namespace Tavrin::Ostra::Client {

class FirstPersonView final : public SkinView {
public:
    // Puts a bare first-person skeleton under the parent.
    static FirstPersonView& Create(Node& parent);
    FirstPersonView();

    // Pitches with the aim and sinks for a crouch.
    Node& Main = GetNode().Require("Main");
    Node& WeaponRoot = GetNode().Require("WeaponRoot");

    void Init(PlayerModelBase& playerModel, CharacterSkin& characterSkin) override;
    void Deinit() override;
    // Eases the eye to that height.
    void Crouch(float height);

private:
    void FollowSkin();
    void Sway();

    float rotateHorizontalDelta = 0;
    float rotateVerticalDelta = 0;
    Subscription crouchMotion;
};

}  // namespace Tavrin::Ostra::Client
