/*
 * Builds each battle mode's objects from a location's nodes and their extras, and hands out the
 * container of the mode being played. The provider's constructor turns every child of "Containers"
 * into a component that collects its spawn points, camera point and mode objects.
 * GetGeometryContainer then switches the other containers off and returns the chosen one, which
 * still needs its own Init.
 */
#include "client/battle_flow/scene/battle_geometry_container.h"

#include <algorithm>

#include "client/battle_actors/character/spawn_point.h"
#include "client/battle_actors/roots/tutorial_target_visual_controller.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "engine/data/enum_names.h"
#include "engine/data/json_value.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"

namespace Tavrin::Ostra::Client {

namespace {

// Any mode without a branch of its own gets the SDM container, which reports SoloDM whatever mode
// was passed in.
BattleGeometryContainer& AddContainer(Node& node, BattleModeType modeType) {
    if (modeType == BattleModeType::CTP) return node.Add<BattleGeometryContainerCTP>();
    if (modeType == BattleModeType::Tutorial) return node.Add<BattleGeometryContainerTutorial>();
    if (modeType == BattleModeType::TeamDM) return node.Add<BattleGeometryContainerTDM>();
    return node.Add<BattleGeometryContainerSDM>();
}

CoreBotPathPointContainer ReadBotPaths(const Node& paths) {
    const auto curve = [&paths](std::string_view name) {
        return Curve::Read(ExtrasOf(paths)[name], Curve::Wrap::Loop);
    };
    CoreBotPathPointContainer container{curve("aimXCurve"),      curve("aimYCurve"),      curve("aimZCurve"),
                                        curve("movementXCurve"), curve("movementYCurve"), curve("movementZCurve")};
    for (const Node* marker : paths.Children()) {
        // The points keep the order of the markers. The reference holds only until the next
        // emplace_back, which may move the elements, so it is used within this pass alone.
        CoreBotPathPoint& point = container.PathPoints.emplace_back(CoreBotPathPoint{.Anchor = marker->Position()});
        for (const Json& next : ExtrasOf(*marker)["next"].Items()) point.NextPoints.push_back(next.AsInt());
    }
    return container;
}

}  // namespace

void BattleSpawnPointView::Init() const {
    // Numbers follow the order of the markers in the level, starting at 0.
    for (int index = 0; const Handle<SpawnPoint>& point : SpawnPoints) point->Init(index++);
}

void BattleSpawnPointView::Deinit() const {
    for (const Handle<SpawnPoint>& point : SpawnPoints) point->Deinit();
}

BattleGeometryContainer::BattleGeometryContainer(BattleModeType modeType)
    : BattleDefaultCameraPoint(GetNode().Require("DefaultCamera")), modeType(modeType) {
    for (Node* marker : GetNode().Require("SpawnPoints").Children()) {
        // The level stores the team as a number that is cast unchanged, so renumbering TeamType
        // would reassign the spawn points of existing levels.
        const auto team = static_cast<TeamType>(ExtrasOf(*marker)["team"].AsInt());
        BattleSpawnPointView.SpawnPoints.emplace_back(marker->Add<SpawnPoint>(team));
    }
}

void BattleGeometryContainer::Init() {
    // The node is switched on before its spawn points start, and Deinit goes the other way round.
    GetNode().SetActive(true);
    BattleSpawnPointView.Init();
}

void BattleGeometryContainer::Deinit() {
    BattleSpawnPointView.Deinit();
    GetNode().SetActive(false);
}

BattleGeometryContainerCTP::BattleGeometryContainerCTP()
    : BattleGeometryContainer(BattleModeType::CTP),
      CtpPointController(GetNode().Require("CapturePoint").Add<CTPPointController>()) {}

// The point stops listening first: a zone that is switched off reports that everyone has left it.
void BattleGeometryContainerCTP::Deinit() {
    CtpPointController.Deinit();
    BattleGeometryContainer::Deinit();
}

BattleGeometryContainerTutorial::BattleGeometryContainerTutorial() : BattleGeometryContainer(BattleModeType::Tutorial) {
    for (Node* marker : GetNode().Require("Targets").Children()) {
        // The level holds bare markers; the dummy's model is created under each of them.
        Node& dummy = InstantiateModel("models/props/target_dummy", *marker);
        Targets.emplace_back(dummy.Add<TutorialTargetVisualController>());
    }
    for (const Node* wayPoint : GetNode().Require("WayPoints").Children()) {
        // Every way point must carry a collider of its own, since Require looks for one on its
        // node.
        WayPoints.emplace_back(wayPoint->Require<Collider>());
    }
}

BattleGeometryContainerProvider::BattleGeometryContainerProvider() {
    for (Node* container : GetNode().Require("Containers").Children()) {
        const auto modeType = ParseEnum<BattleModeType>(container->Name);
        // A misnamed node fails the whole location here, while it loads, not later when the mode
        // is chosen.
        if (!modeType) Fail("'" + container->Name + "' is not the name of a battle mode.");
        BattleGeometryContainers.emplace_back(AddContainer(*container, *modeType));
    }
    // Bot paths are optional: without the node the container keeps its default, with no path
    // points.
    if (const Node* paths = GetNode().Find("BotPaths")) CoreBotPathPointContainer = ReadBotPaths(*paths);
}

BattleGeometryContainer& BattleGeometryContainerProvider::GetGeometryContainer(BattleModeType modeType) const {
    // The search comes before any switching off, so a request for a missing mode leaves all
    // containers as they were.
    const auto chosen = std::ranges::find(BattleGeometryContainers, modeType,
                                          [](const auto& container) { return container->GetBattleModeType(); });
    if (chosen == BattleGeometryContainers.end()) Fail("The location does not offer " + EnumName(modeType) + ".");

    for (const auto& container : BattleGeometryContainers) {
        // Deinit can reach a container whose Init never ran, so every override has to cope with
        // that.
        if (container != *chosen) container->Deinit();
    }
    return **chosen;
}

}  // namespace Tavrin::Ostra::Client
