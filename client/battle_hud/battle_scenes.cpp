/*
 * Each scene makes its HUD controller under its own node while it is constructed, so the reference
 * member is bound from the start.
 */
#include "client/battle_hud/battle_scenes.h"

#include "client/battle_hud/battle_hud_controller.h"
#include "client/battle_hud/tutorial/tutorial_hud_controller.h"

namespace Tavrin::Ostra::Client {

BattleUIContainer::BattleUIContainer() : BattleHUDController(Client::BattleHUDController::Create(GetNode())) {}

TutorialDataProvider::TutorialDataProvider()
    : TutorialHUDController(Client::TutorialHUDController::Create(GetNode())) {}

}  // namespace Tavrin::Ostra::Client
