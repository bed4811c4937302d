/*
 * Decides which reward of the player's own marathon can be taken, and takes it directly or after
 * an advert. Everything is counted in whole days from the start time in the user's model to the
 * server's current time. Today's index goes through TakeRewardDirectly, an earlier one through
 * TakeRewardByAdvert, and a later one is refused by both.
 */
#include "client/meta_features/progression/individual_marathon_system.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/feature_rules.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(IndividualMarathonSystem);

void IndividualMarathonSystem::Init(IGameSystemLocator& locator) {
    metaModel = &locator.GetSystem<MetaModel>();
    metaSystem = &locator.GetSystem<MetaSystem>();
    timeSystem = &locator.GetSystem<TimeSystem>();
    advertSystem = &locator.GetSystem<AdvertSystem>();
}

int IndividualMarathonSystem::GetDaysPassedSinceMarathonStart() const {
    return WholeDaysBetween(metaModel->IndividualMarathonModel.MarathonStartTime, timeSystem->GetCurrentServerTime());
}

bool IndividualMarathonSystem::IsMarathonAvailable() const {
    // The comparison includes the count itself: with 7 days the rewards are 0 to 6, and day 7 is
    // still open while day 8 is not.
    return GetDaysPassedSinceMarathonStart() <=
           GetContent<IndividualMarathonContentDataCollection>().GetMarathonDaysCount();
}

bool IndividualMarathonSystem::IsRewardAlreadyTaken(int index) const {
    return Contains(metaModel->IndividualMarathonModel.TakenRewardIndices, index);
}

bool IndividualMarathonSystem::CanTakeRewardByAdvert(int index) const {
    // On day 3, rewards 0 to 2 qualify if not yet taken; reward 3 is for TakeRewardDirectly.
    return advertSystem->AdvertState() && !IsRewardAlreadyTaken(index) && IsPastReward(index);
}

Task<MetaUniversalResponse> IndividualMarathonSystem::TakeRewardDirectly(int index) {
    // The server is asked only for today's reward, and only if the model doesn't list it as taken.
    if (CanTakeRewardDirectly(index)) return metaSystem->TakeIndividualMarathonReward(index);
    return Refuse(fmt::format("Can't take individual marathon item with index = {} directly.", index));
}

Task<MetaUniversalResponse> IndividualMarathonSystem::TakeRewardByAdvert(int index) {
    if (!CanTakeRewardByAdvert(index))
        return Refuse(fmt::format("Can't take individual marathon item with index = {} by advert.", index));
    // The reward request is handed over as a callback, so it is tied to the advert instead of
    // being sent here.
    return advertSystem->WatchFor([this, index] { return metaSystem->TakeIndividualMarathonReward(index); });
}

}  // namespace Tavrin::Ostra::Client
