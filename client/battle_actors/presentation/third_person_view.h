// The whole body of a soldier, as others see it and as it falls when killed.
#pragma once

#include "client/battle_actors/presentation/skin_view.h"

namespace Tavrin::Ostra::Client {

class CharacterHits;
class CollisionCamera;
class RagdollController;

class ThirdPersonView final : public SkinView {
public:
    // Puts a bare skeleton, with its hit zones, ragdoll and kill camera, under the parent.
    static ThirdPersonView& Create(Node& parent);
    ThirdPersonView();

    // Just above the helmet, for markers.
    Node& Head = GetNode().Require("HeadTop");
    Node& Spine = GetNode().Require("Spine");
    Node& WeaponR = GetNode().Require("WeaponR");
    Node& WeaponL = GetNode().Require("WeaponL");
    Client::CollisionCamera& CollisionCamera;

    Client::CharacterHits& CharacterHits() const { return characterHits; }

    void Init(PlayerModelBase& playerModel, CharacterSkin& characterSkin) override;
    void Deinit() override;
    void Die();
    void StartRagdoll(Vec3 hitPoint, Vec3 hitDirection);
    void StopRagdoll();

private:
    void FollowSkin();
    void FollowMovement();

    RagdollController& ragdollController;
    Client::CharacterHits& characterHits;
};

}  // namespace Tavrin::Ostra::Client
