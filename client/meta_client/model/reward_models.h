// The parts of the user model that pay out over time: chests, the booster, the contract, marathons and server timers.
// Times are the server's.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/content/progression_content.h"
#include "common/content/store_content.h"
#include "common/prelude.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

struct ChestModel {
    std::string InstanceId;
    std::string ContentId;

    const ChestContentDataDocument& Content() const;
};

struct ChestsModel {
    Subject<> StateChanged;
    std::vector<ChestModel> Chests;

    void AddChest(ChestModel chest);
    void RemoveChest(const std::string& chestIID);
    void Deinit() { Chests.clear(); }
};

class DailyChestModel {
public:
    enum class DailyChestState { Available, Watchable, Unavailable };

    Subject<> StateChanged;

    void UpdateModel(int newUseCounter, std::int64_t newUseTimer);
    // Each hour of the clock allows one free opening, then one for an advert.
    DailyChestState GetState(std::int64_t currentTime) const;
    std::int64_t GetNextHourTime() const;
    void Deinit();

private:
    int useCounter = 0;
    std::int64_t useTimer = 0;
};

struct BoostersModel {
    Subject<> StateChanged;
    std::string ContentId;
    std::int64_t BoosterEndTime = 0;

    const BoosterContentDataDocument& Content() const;
    void UpdateBooster(std::string contentId, std::int64_t endTime);
    bool IsActive(std::int64_t currentTime) const { return currentTime < BoosterEndTime; }
    void Deinit();
};

struct ContractModel {
    struct Contract {
        std::string ContentId;
        std::int64_t StartTime = 0;
        std::vector<int> Indices;  // Of the rewards already taken.

        const ContractContentDataDocument& Content() const;
    };

    Subject<> StateChanged;
    std::optional<Contract> CurrentContract;

    void UpdateContract(Contract contract);
    void UpdateIndices(std::vector<int> indices);
    void Deinit() { CurrentContract.reset(); }
};

struct IndividualMarathonModel {
    Subject<> StateChanged;
    std::vector<int> TakenRewardIndices;
    std::int64_t MarathonStartTime = 0;

    void UpdateIndices(std::vector<int> indices);
    void Deinit() { TakenRewardIndices.clear(); }
};

struct MarathonModel {
    std::string ContentId;
    ObservableList<int> Rewards;  // The indices already taken.

    const MarathonContentDataDocument& Content() const;
};

class MarathonsModel {
public:
    ObservableList<std::shared_ptr<MarathonModel>> Marathons;
    // A reward of any marathon has been taken.
    Subject<const MarathonsModel*> ModelStream;

    void Init();
    void Deinit();

private:
    DisposableGroup disposable;
};

struct ServerTimerModel {
    std::string ContentId;
    std::int64_t FireTime = 0;
    int Counter = 0;
};

class ServerTimersModel {
public:
    // Carries the timer's id.
    Subject<std::string> TimerChanged;

    void UpdateTimer(const std::string& timerId, std::int64_t fireTime, int counter);
    // Null when the timer was never started.
    const ServerTimerModel* GetTimer(const std::string& timerId) const;
    void Deinit() { serverTimers.clear(); }

private:
    std::map<std::string, ServerTimerModel> serverTimers;
};

}  // namespace Tavrin::Ostra::Client
