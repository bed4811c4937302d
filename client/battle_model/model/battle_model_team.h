// The battles of two teams, each with a score.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/battle_model/model/battle_model.h"

namespace Tavrin::Ostra::Client {

// The local player must be added first: its team decides who is a friend.
class BattleModelTeam : public BattleModel {
public:
    struct TeamTask {
        TeamType Type;
        ObservableValue<int> Count;
    };

    // The local player is in neither.
    ObservableList<std::shared_ptr<PlayerModelBase>> TeamA;
    ObservableList<std::shared_ptr<PlayerModelBase>> TeamB;
    std::array<TeamTask, 2> Tasks;

    // Throws for a number that is neither team's.
    TeamTask& TaskOf(int team);
    void RemovePlayer(std::shared_ptr<PlayerModelBase> playerModel) override;

protected:
    explicit BattleModelTeam(int initialCount)
        : Tasks{{{TeamType::TeamA, initialCount}, {TeamType::TeamB, initialCount}}} {}

private:
    void TakeSide(const std::shared_ptr<PlayerOtherModel>& playerModel) override;
    ObservableList<std::shared_ptr<PlayerModelBase>>* TeamOf(const PlayerModelBase& playerModel);
};

class BattleModelTDM final : public BattleModelTeam {
public:
    BattleModelTDM(float modeLimit, std::string locationId)
        : BattleModelTeam(CountBeforeFirstReport), LocationId(std::move(locationId)), ModeLimit(modeLimit) {}

    const std::string LocationId;
    float ModeLimit;  // The score that wins.

    BattleModeType MatchMode() const override { return BattleModeType::TeamDM; }

private:
    static constexpr int CountBeforeFirstReport = 100;
};

class BattleModelCTP final : public BattleModelTeam {
public:
    struct PointModel {
        ObservableValue<TeamType> Team = TeamType::None;  // Who holds it.
        ObservableValue<int> CapturedPoints;
        ObservableValue<bool> FullCaptured;
        ObservableValue<bool> Challenge;  // It is contested.
    };

    BattleModelCTP() : BattleModelTeam(0) {}

    PointModel Point;

    BattleModeType MatchMode() const override { return BattleModeType::CTP; }
};

// Makes the model of a room that plays one mode.
class BattleModelCreator {
public:
    virtual ~BattleModelCreator() = default;
    virtual BattleModeType GetMatchMode() const = 0;
    virtual std::unique_ptr<BattleModel> CreateBattleModel() const = 0;
};

class BattleModelTDMCreator final : public BattleModelCreator {
public:
    explicit BattleModelTDMCreator(std::string locationId) : locationId(std::move(locationId)) {}
    BattleModeType GetMatchMode() const override { return BattleModeType::TeamDM; }
    std::unique_ptr<BattleModel> CreateBattleModel() const override;

private:
    std::string locationId;
};

class BattleModelSDMCreator final : public BattleModelCreator {
public:
    BattleModeType GetMatchMode() const override { return BattleModeType::SoloDM; }
    std::unique_ptr<BattleModel> CreateBattleModel() const override { return std::make_unique<BattleModelSDM>(); }
};

class BattleModelCTPCreator final : public BattleModelCreator {
public:
    BattleModeType GetMatchMode() const override { return BattleModeType::CTP; }
    std::unique_ptr<BattleModel> CreateBattleModel() const override { return std::make_unique<BattleModelCTP>(); }
};

// The model of a room in that mode, with the content's score limit. Throws for a mode that rooms do not play.
std::unique_ptr<BattleModel> CreateBattleModel(BattleModeType mode, const std::string& locationId);

}  // namespace Tavrin::Ostra::Client
