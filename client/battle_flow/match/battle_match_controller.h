// The rules of one mode on the client: where a player spawns, how the score reaches the model, and whether it has
// teams.
#pragma once

#include <memory>
#include <vector>

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/base/handle.h"
#include "engine/reactive/subscription.h"

namespace Tavrin::Ostra::Client {

class BattleGeometryContainer;
class BattleGeometryContainerCTP;
class BattleModel;
class BattleProxySystem;
class PlayerModelBase;
class SpawnPoint;

class BattleMatchController : public Tracked {
public:
    virtual ~BattleMatchController() = default;

    virtual void Init(BattleModel& model, BattleGeometryContainer& container, BattleProxySystem& gateway);
    void Deinit() { disposable.Clear(); }

    // The player's own point, by its id.
    virtual SpawnPoint& GetSpecificSpawnPoint(const PlayerModelBase& playerModel) const;
    // A free point, never the last of several; the player's own when all are taken.
    SpawnPoint& GetRandomSpawnPoint(const PlayerModelBase& playerModel) const;
    // Throws when there is none.
    SpawnPoint& GetSpawnPoint(int index) const;

    // Which statistics window the mode shows.
    virtual bool HasTeams() const = 0;
    BattleModel& Model() const { return *battleModel; }
    BattleProxySystem& Gateway() const { return *battleProxySystem; }

protected:
    // Like GetRandomSpawnPoint, but spares the first `min` free points while there are others.
    SpawnPoint& DrawFreePoint(const PlayerModelBase& playerModel, int min) const;

    Handle<BattleModel> battleModel;
    Handle<BattleProxySystem> battleProxySystem;
    DisposableGroup disposable;

private:
    std::vector<SpawnPoint*> PointsFor(const PlayerModelBase& playerModel) const;

    Handle<BattleGeometryContainer> geometry;
};

class BattleMatchSDMController final : public BattleMatchController {
    bool HasTeams() const override { return false; }
};

// Keeps the two teams' scores in the model.
class BattleMatchTeamController : public BattleMatchController {
public:
    void Init(BattleModel& model, BattleGeometryContainer& container, BattleProxySystem& gateway) override;

private:
    bool HasTeams() const override { return true; }
};

class BattleMatchTDMController final : public BattleMatchTeamController {
public:
    // Any free point of the team if the player's own is taken.
    SpawnPoint& GetSpecificSpawnPoint(const PlayerModelBase& playerModel) const override;
    SpawnPoint& GetRandomSpawnPointWithLimits(const PlayerModelBase& playerModel, int min) const {
        return DrawFreePoint(playerModel, min);
    }
};

class BattleMatchCTPController final : public BattleMatchTeamController {
public:
    Handle<Client::BattleGeometryContainerCTP> BattleGeometryContainerCTP;

    void Init(BattleModel& model, BattleGeometryContainer& container, BattleProxySystem& gateway) override;
};

class BattleMatchControllerCreator {
public:
    virtual ~BattleMatchControllerCreator() = default;
    virtual BattleModeType GetMatchMode() const = 0;
    virtual std::unique_ptr<BattleMatchController> CreateBattleMatchController() const = 0;
};

template <BattleModeType Mode, class Controller>
class BattleMatchControllerCreatorOf final : public BattleMatchControllerCreator {
public:
    BattleModeType GetMatchMode() const override { return Mode; }
    std::unique_ptr<BattleMatchController> CreateBattleMatchController() const override {
        return std::make_unique<Controller>();
    }
};

using BattleMatchSDMControllerCreator =
    BattleMatchControllerCreatorOf<BattleModeType::SoloDM, BattleMatchSDMController>;
using BattleMatchTDMControllerCreator =
    BattleMatchControllerCreatorOf<BattleModeType::TeamDM, BattleMatchTDMController>;
using BattleMatchCTPControllerCreator = BattleMatchControllerCreatorOf<BattleModeType::CTP, BattleMatchCTPController>;

// Throws for a mode that rooms do not play.
std::unique_ptr<BattleMatchController> CreateBattleMatchController(BattleModeType mode);

}  // namespace Tavrin::Ostra::Client
