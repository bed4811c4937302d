/*
 * Creates the tutorial's players without spawn points or player events. The local player is
 * described in code, added to the tutorial model and given a character by the factory. A target
 * instead brings its own controller, which is tied to a new model here.
 */
#include "client/battle_flow/tutorial/battle_spawn_controller_tutorial.h"

#include <fmt/format.h>

#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/roots/tutorial_target_visual_controller.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_model/model/battle_model.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int FullHealth = 100;
constexpr int FullArmor = 100;
// Health the targets get when their task stands them up; together with the tutorial's damage per
// hit it decides how many hits they take.
constexpr int TargetHealth = 200;
constexpr int Reserve = 999;

}  // namespace

void BattleSpawnControllerTutorial::SpawnSelfCharacter() {
    const auto self = std::make_shared<PlayerSelfModel>(
        nullptr, std::vector<ConsumableItem>{{2, 2, ConsumableType::Medkit}, {2, 2, ConsumableType::Grenade}});
    self->HealthModel.Health.Set(FullHealth);
    self->Describe(
        {.CustomizationItems = {"5cb9cf28180b06286ce9c260", "5cc1a2244f2a8a3aac80e758", "5cc059dc93b1f20afc3d3f4b"},
         .HaveArmor = true,
         .MaxArmor = FullArmor,
         .MaxHealth = FullHealth,
         .Team = TeamNumber(TeamType::TeamA),
         .Weapons = {StockWeapon(CommonWeaponId, 0)}});
    // The player is added before Create, since dressing a character reads the battle model's
    // PlayerSelf to choose the outline.
    tutorialModel.AddPlayerSelf(self);
    factory.Create<TutorialPlayerVisualController>(*self).Init();

    const auto slot = self->WeaponsModel.GetSlotModel(WeaponSlotType::First);
    const float magazine = slot->PlayerWeaponModel->GetParameterValue(ParameterType::AmmoInBarrel);
    // The magazine size is a float parameter and is cut to a whole number, so 30.9 would load 30
    // cartridges.
    slot->PlayerDynamicWeaponModel->SetAmmo(TruncateToInt(magazine), Reserve);
}

void BattleSpawnControllerTutorial::AddTargetCharacter(int playerId, TutorialTargetVisualController& target) {
    const auto model = std::make_shared<TutorialTargetPlayerModel>();
    model->Active.Set(true);
    model->UserNickname = fmt::format("Target {}", playerId);
    model->PlayerId = playerId;
    // Only the maximum is set here. The targets task copies it into Health when it clears IsDead.
    model->HealthModel.MaxHealth.Set(TargetHealth);
    model->HealthModel.MaxArmor.Set(FullArmor);
    model->HealthModel.IsDead.Set(true);
    // Linked before the model joins the players, so code reacting to the addition can already
    // reach the character.
    model->SetVisualController(target);

    tutorialModel.AddPlayerOther(model);
    target.Inject(*model);
    target.Init();
}

}  // namespace Tavrin::Ostra::Client
