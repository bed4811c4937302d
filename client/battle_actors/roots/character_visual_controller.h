// What the roots of all soldiers share. A root builds its body: add one to an empty node and that node is a character.
#pragma once

#include "client/battle_model/model/player_visual_controller_base.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleModel;
class BattleProxySystem;
class CharacterAudio;
class CharacterAutoAimTrigger;
class CharacterMovement;
class CharacterRotation;
class CharacterSkin;
class PlayerModelBase;
class SkinView;
class UserLocalSettingsSystem;
struct SystemBattleConfig;

// The skin is given its views before the first Init.
class CharacterVisualController : public PlayerVisualControllerBase {
public:
    Node& Body() const { return GetNode(); }
    Client::CharacterSkin& CharacterSkin() const { return characterSkin; }
    Client::CharacterAudio& CharacterAudio() const { return characterAudio; }

    // Stops everything and lets the body fall.
    void Die(Vec3 hitPosition, Vec3 hitDirection) override;

protected:
    CharacterVisualController();

    // Starts the audio, the skin and its views.
    void InitPresentation(PlayerModelBase& playerModel, const SystemBattleConfig& systemBattleConfig);
    void DeinitViews();
    std::vector<Handle<SkinView>> SkinViews() const;

private:
    Client::CharacterSkin& characterSkin;
    Client::CharacterAudio& characterAudio;
};

// What a character that is played on this device needs of its battle.
struct CharacterContext {
    UserLocalSettingsSystem* UserLocalSettings = nullptr;
    Handle<Client::BattleProxySystem> BattleProxySystem;
    Handle<Client::BattleCamera> BattleCamera;
    Handle<Client::BattleModel> BattleModel;
    const Client::SystemBattleConfig* SystemBattleConfig = nullptr;
};

// A soldier that moves and turns by input on this device: the local player or a bot.
class SteeredVisualController : public CharacterVisualController {
public:
    Client::CharacterMovement& CharacterMovement() const { return characterMovement; }
    Client::CharacterRotation& CharacterRotation() const { return characterRotation; }

protected:
    SteeredVisualController();

    // Keeps the rotation at the user's look sensitivities until `disposable` is cleared.
    void FollowSensitivity();

    CharacterContext context;
    DisposableGroup disposable;

private:
    Client::CharacterMovement& characterMovement;
    Client::CharacterRotation& characterRotation;
};

// The anchors of a soldier who is seen from outside: a bot or a remote player.
class SoldierAnchors : public IPlayerVisualDataProvider {
public:
    Node& GetUiAnchor() const override { return uiAnchor; }
    Node& GetCameraPoint() const override;
    Node& GetAimTrigger() const override;
    Node& GetFrendlyPlayerInfoAnchor() const override;
    CollisionCamera* GetCollisionCamera() const override;

    Client::CharacterAutoAimTrigger& CharacterAutoAimTrigger() const { return characterAutoAimTrigger; }

protected:
    // The body has its skin already.
    explicit SoldierAnchors(Node& body);
    ~SoldierAnchors() = default;

private:
    const Client::CharacterSkin& skin;
    Client::CharacterAutoAimTrigger& characterAutoAimTrigger;
    Node& uiAnchor;
};

}  // namespace Tavrin::Ostra::Client
