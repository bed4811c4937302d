/*
 * Keeps the state of timed rewards and looks up their content by id. Updates store the new values
 * first and signal afterwards, so a listener can read the model straight away. The marathons
 * differ: they forward the reward lists of their members into one stream, which Init has to set
 * up.
 */
#include "client/meta_client/model/reward_models.h"

#include "client/core/content/content_system.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr std::int64_t HourMilliseconds = 3'600'000;

}  // namespace

const ChestContentDataDocument& ChestModel::Content() const {
    return GetContent<ChestContentDataCollection>().GetValue(ContentId);
}

void ChestsModel::AddChest(ChestModel chest) {
    Chests.push_back(std::move(chest));
    StateChanged.Emit();
}

void ChestsModel::RemoveChest(const std::string& chestIID) {
    // The id is captured by copy because the argument may refer to a chest inside this very
    // vector, whose strings move while erasing. The signal follows even if no chest matched.
    std::erase_if(Chests, [chestIID](const ChestModel& chest) { return chest.InstanceId == chestIID; });
    StateChanged.Emit();
}

void DailyChestModel::UpdateModel(int newUseCounter, std::int64_t newUseTimer) {
    useCounter = newUseCounter;
    useTimer = newUseTimer;
    StateChanged.Emit();
}

DailyChestModel::DailyChestState DailyChestModel::GetState(std::int64_t currentTime) const {
    // Clock hours are compared, not elapsed time. With one use at 7,200,000 (hour 2), 10,799,999
    // is still hour 2 and gives Watchable, while 10,800,000 is hour 3 and gives Available whatever
    // the counter says.
    if (useCounter == 0 || currentTime / HourMilliseconds > useTimer / HourMilliseconds)
        return DailyChestState::Available;
    return useCounter == 1 ? DailyChestState::Watchable : DailyChestState::Unavailable;
}

std::int64_t DailyChestModel::GetNextHourTime() const {
    // Counts from the last use, not from now: a use at 5,000,000 gives 7,200,000. The result can
    // therefore lie in the past.
    return (useTimer / HourMilliseconds + 1) * HourMilliseconds;
}

void DailyChestModel::Deinit() {
    useCounter = 0;
    useTimer = 0;
}

const BoosterContentDataDocument& BoostersModel::Content() const {
    return GetContent<BoosterContentDataCollection>().GetValue(ContentId);
}

void BoostersModel::UpdateBooster(std::string contentId, std::int64_t endTime) {
    ContentId = std::move(contentId);
    BoosterEndTime = endTime;
    StateChanged.Emit();
}

void BoostersModel::Deinit() {
    ContentId.clear();
    BoosterEndTime = 0;
}

const ContractContentDataDocument& ContractModel::Contract::Content() const {
    return GetContent<ContractContentDataCollection>().GetValue(ContentId);
}

void ContractModel::UpdateContract(Contract contract) {
    CurrentContract = std::move(contract);
    StateChanged.Emit();
}

void ContractModel::UpdateIndices(std::vector<int> indices) {
    // The list replaces the old one. Without a contract the indices are dropped, yet the signal is
    // still raised.
    if (CurrentContract) CurrentContract->Indices = std::move(indices);
    StateChanged.Emit();
}

void IndividualMarathonModel::UpdateIndices(std::vector<int> indices) {
    TakenRewardIndices = std::move(indices);
    StateChanged.Emit();
}

const MarathonContentDataDocument& MarathonModel::Content() const {
    return GetContent<MarathonContentDataCollection>().GetValue(ContentId);
}

void MarathonsModel::Init() {
    disposable += Marathons.Added.Subscribe([this](const auto& added) {
        // Joins the same group as the outer subscription, so Deinit ends both kinds together.
        disposable += added.Item->Rewards.Added.Subscribe([this] { ModelStream.Emit(this); });
    });
}

void MarathonsModel::Deinit() {
    disposable.Clear();
    Marathons.Clear();
}

void ServerTimersModel::UpdateTimer(const std::string& timerId, std::int64_t fireTime, int counter) {
    serverTimers[timerId] = {timerId, fireTime, counter};
    TimerChanged.Emit(timerId);
}

const ServerTimerModel* ServerTimersModel::GetTimer(const std::string& timerId) const {
    // The pointer stays valid across later updates, since map nodes do not move and an update
    // overwrites in place. Deinit invalidates it.
    const auto timer = serverTimers.find(timerId);
    return timer == serverTimers.end() ? nullptr : &timer->second;
}

}  // namespace Tavrin::Ostra::Client
