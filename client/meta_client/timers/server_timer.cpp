/*
 * Answers from the user's model how long a named cool-down still runs and which try comes next,
 * and passes the wish to start it on to the meta server. Each call looks the timer up again, so
 * nothing here can go stale.
 */
#include "client/meta_client/timers/server_timer.h"

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "common/content/progression_content.h"

namespace Tavrin::Ostra::Client {

void ServerTimer::Init() {
    ticking = locator.GetSystem<TimeSystem>().TimeChanged.Subscribe([this] { TimeLeftChanged.Emit(TimeLeft()); });
}

std::int64_t ServerTimer::TimeLeft() const {
    const ServerTimerModel* const timer = locator.GetSystem<MetaModel>().ServerTimersModel.GetTimer(timerId);
    // With a FireTime of 5000 and a server time of 7000 this is -2000.
    return timer ? timer->FireTime - locator.GetSystem<TimeSystem>().GetCurrentServerTime() : -1;
}

int ServerTimer::TryLeft() const {
    if (const auto* timer = locator.GetSystem<MetaModel>().ServerTimersModel.GetTimer(timerId))
        return timer->Counter + 1;
    // Without a timer in the model the content's dayCounter decides; an id unknown there too gives
    // 0.
    const auto* const document = GetContent<ServerTimerContentDataCollection>().TryGetValue(timerId);
    return document ? document->dayCounter + 1 : 0;
}

Task<bool> ServerTimer::SetTimer() const {
    return locator.GetSystem<MetaSystem>().SetServerTimer(timerId);
}

}  // namespace Tavrin::Ostra::Client
