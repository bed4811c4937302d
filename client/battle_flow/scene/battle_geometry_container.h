// What a location offers to each battle mode: spawn points, a camera point and the mode's own objects. Each is built on
// the level's node of the mode's name.
#pragma once

#include <vector>

#include "client/battle_actors/bots/core_bot_path.h"
#include "common/content/content_enums.h"
#include "engine/scene/node.h"

namespace engine {
class Collider;
}

namespace Tavrin::Ostra::Client {

class CTPPointController;
class SpawnPoint;
class TutorialTargetVisualController;

struct BattleSpawnPointView {
    std::vector<Handle<SpawnPoint>> SpawnPoints;

    // Numbers the points and lets them watch for characters.
    void Init() const;
    void Deinit() const;
};

class BattleGeometryContainer : public Component {
public:
    Client::BattleSpawnPointView BattleSpawnPointView;
    // Where the camera stands while it follows nobody.
    Node& BattleDefaultCameraPoint;

    BattleModeType GetBattleModeType() const { return modeType; }
    void Init();
    virtual void Deinit();

protected:
    explicit BattleGeometryContainer(BattleModeType modeType);

private:
    BattleModeType modeType;
};

class BattleGeometryContainerSDM final : public BattleGeometryContainer {
public:
    BattleGeometryContainerSDM() : BattleGeometryContainer(BattleModeType::SoloDM) {}
};

class BattleGeometryContainerTDM final : public BattleGeometryContainer {
public:
    BattleGeometryContainerTDM() : BattleGeometryContainer(BattleModeType::TeamDM) {}
};

class BattleGeometryContainerCTP final : public BattleGeometryContainer {
public:
    BattleGeometryContainerCTP();

    CTPPointController& CtpPointController;

    void Deinit() override;
};

class BattleGeometryContainerTutorial final : public BattleGeometryContainer {
public:
    BattleGeometryContainerTutorial();

    std::vector<Handle<TutorialTargetVisualController>> Targets;
    std::vector<Handle<Collider>> WayPoints;
};

// On the top node of a location.
class BattleGeometryContainerProvider final : public Component {
public:
    BattleGeometryContainerProvider();

    std::vector<Handle<BattleGeometryContainer>> BattleGeometryContainers;
    Client::CoreBotPathPointContainer CoreBotPathPointContainer;

    // Switches the other modes' containers off. Throws when the location does not offer the mode.
    BattleGeometryContainer& GetGeometryContainer(BattleModeType modeType) const;
};

}  // namespace Tavrin::Ostra::Client
