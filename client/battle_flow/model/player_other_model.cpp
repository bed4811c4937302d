/*
 * Narrows the visual controller of each kind of non-local player to the concrete type that belongs
 * to that kind. The getters are defined here because this is where the controllers' headers are
 * included; all three rely on the same VisualControllerAs lookup.
 */
#include "client/battle_flow/model/player_other_model.h"

#include "client/battle_actors/replication/net_visual_controllers.h"
#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_actors/roots/tutorial_target_visual_controller.h"

namespace Tavrin::Ostra::Client {

ReplicantPlayerVisualController* ReplicantPlayerModel::VisualController() const {
    return VisualControllerAs<ReplicantPlayerVisualController>();
}

BotPlayerVisualController* PlayerBotModel::VisualController() const {
    return VisualControllerAs<BotPlayerVisualController>();
}

TutorialTargetVisualController* TutorialTargetPlayerModel::VisualController() const {
    return VisualControllerAs<TutorialTargetVisualController>();
}

}  // namespace Tavrin::Ostra::Client
