/*
 * Picks spawn points for players and copies scores and capture state from events into the battle
 * model. The base class narrows the location's points to the player's side, and the draw then
 * leaves out the engaged ones. Team and capture modes add subscriptions on top: each Init runs its
 * parent's first, and all of them share the group that Deinit clears. The factory at the end picks
 * the controller for a mode, and Init must follow before a point is asked for.
 */
#include "client/battle_flow/match/battle_match_controller.h"

#include <algorithm>

#include "client/battle_actors/character/spawn_point.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"
#include "engine/math/random.h"

namespace Tavrin::Ostra::Client {

void BattleMatchController::Init(BattleModel& model, BattleGeometryContainer& container, BattleProxySystem& gateway) {
    battleModel = model;
    geometry = container;
    battleProxySystem = gateway;
}

SpawnPoint& BattleMatchController::GetSpecificSpawnPoint(const PlayerModelBase& playerModel) const {
    const std::vector<SpawnPoint*> points = PointsFor(playerModel);
    // With five points, the player with id 7 gets index 2, as does the one with id 2, so an own
    // point is not exclusive. PointsFor insists on at least one point, which keeps the divisor
    // above zero.
    return *points[static_cast<std::size_t>(playerModel.PlayerId) % points.size()];
}

SpawnPoint& BattleMatchController::GetRandomSpawnPoint(const PlayerModelBase& playerModel) const {
    return DrawFreePoint(playerModel, 0);
}

SpawnPoint& BattleMatchController::GetSpawnPoint(int index) const {
    // Searches all points whatever their side, and compares the stored index, not the position in
    // the list.
    for (const Handle<SpawnPoint>& point : geometry->BattleSpawnPointView.SpawnPoints) {
        if (point->Index == index) return *point;
    }
    Fail("The location has no spawn point of this index.");
}

SpawnPoint& BattleMatchController::DrawFreePoint(const PlayerModelBase& playerModel, int min) const {
    std::vector<SpawnPoint*> free = PointsFor(playerModel);
    std::erase_if(free, [](const SpawnPoint* point) { return point->Engaged; });
    // The qualified call avoids the TDM override, which would draw again for an engaged point and
    // so recurse without end when all points are taken.
    if (free.empty()) return BattleMatchController::GetSpecificSpawnPoint(playerModel);

    const int last = static_cast<int>(free.size()) - 1;
    // The lower bound is capped so that it cannot pass the upper one: with a min of 3 and two free
    // points, last is 1 and both bounds become 1.
    return *free[static_cast<std::size_t>(Random::Range(std::min(min, last), last))];
}

std::vector<SpawnPoint*> BattleMatchController::PointsFor(const PlayerModelBase& playerModel) const {
    std::vector<SpawnPoint*> points;
    for (const Handle<SpawnPoint>& point : geometry->BattleSpawnPointView.SpawnPoints) {
        points.push_back(&*point);
    }
    // Against bots, teams may meet on the ground of a solo battle, whose points belong to no side.
    const auto isForeign = [&](const SpawnPoint* point) { return TeamNumber(point->Team) != playerModel.Team; };
    // Foreign points are removed just when at least one point of the player's own side would
    // remain. Otherwise the whole list stays, so a team player on a location without sides still
    // gets a point.
    if (HasTeams() && !std::ranges::all_of(points, isForeign)) std::erase_if(points, isForeign);
    Expect(!points.empty(), "The location has no spawn points.");
    return points;
}

void BattleMatchTeamController::Init(BattleModel& model, BattleGeometryContainer& container,
                                     BattleProxySystem& gateway) {
    BattleMatchController::Init(model, container, gateway);
    // The cast happens once, during Init, and throws for a model without teams instead of failing
    // at the first score. The callback holds a reference to the model, which must live until
    // Deinit. Count is replaced, not added to.
    disposable += gateway.Model.OnTeamPointsChanged.Subscribe(
        [&teams = dynamic_cast<BattleModelTeam&>(model)](const OnTeamPointsChangedData& data) {
            teams.TaskOf(data.TeamType).Count.Set(data.Count);
        });
}

SpawnPoint& BattleMatchTDMController::GetSpecificSpawnPoint(const PlayerModelBase& playerModel) const {
    SpawnPoint& own = BattleMatchController::GetSpecificSpawnPoint(playerModel);
    // If the player's own point is taken, the draw leaves it out, unless every point is engaged;
    // then the same own point comes back.
    return own.Engaged ? GetRandomSpawnPoint(playerModel) : own;
}

void BattleMatchCTPController::Init(BattleModel& model, BattleGeometryContainer& container,
                                    BattleProxySystem& gateway) {
    // The model has to pass two casts, the parent's to the team model and the one below to the
    // capture model.
    BattleMatchTeamController::Init(model, container, gateway);
    auto& modelCtp = dynamic_cast<BattleModelCTP&>(model);
    BattleGeometryContainerCTP = dynamic_cast<Client::BattleGeometryContainerCTP&>(container);
    BattleGeometryContainerCTP->CtpPointController.Init(gateway, modelCtp);

    EventsSystem& events = EventsSystem::Instance();
    disposable += events.GetEvent<EventsData::PlayerDeadEvent>().Subscribe([this](const auto& death) {
        // Another player's death leaves the local point status alone.
        if (battleModel->IsSelf(death.VictimId)) BattleGeometryContainerCTP->CtpPointController.ResetStatus();
    });
    // The four values are set one after another, so an observer of one may still read old values
    // of those that follow.
    disposable += events.GetEvent<PointStatusEventArgs>().Subscribe([&point = modelCtp.Point](const auto& status) {
        point.CapturedPoints.Set(status.Points);
        point.Team.Set(status.Team);
        point.FullCaptured.Set(status.FullCaptured);
        point.Challenge.Set(status.Challange);
    });
}

std::unique_ptr<BattleMatchController> CreateBattleMatchController(BattleModeType mode) {
    const BattleMatchTDMControllerCreator teams;
    const BattleMatchSDMControllerCreator solo;
    const BattleMatchCTPControllerCreator capture;
    // The creators live on the stack for this call alone; the controller they make belongs to the
    // caller and does not refer back to them.
    for (const auto* creator : std::array<const BattleMatchControllerCreator*, 3>{&teams, &solo, &capture}) {
        if (creator->GetMatchMode() == mode) return creator->CreateBattleMatchController();
    }
    Fail("No room plays this mode.");
}

}  // namespace Tavrin::Ostra::Client
