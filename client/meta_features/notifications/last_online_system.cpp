/*
 * Stamps the device's time into storage every 10 s and, before each stamp, compares the previous
 * one with the notification delay to detect a long absence.
 */
#include "client/meta_features/notifications/last_online_system.h"

#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "common/content/settings_content.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(LastOnlineSystem);

void LastOnlineSystem::Init(IGameSystemLocator& locator) {
    persistenceSystem = &locator.GetSystem<PersistenceSystem>();
    disposable += Interval(10s).Subscribe([this] { OnInterval(); });
    OnInterval();
}

void LastOnlineSystem::OnInterval() {
    const std::int64_t now = Time::UnixMillis();
    // A missing or unreadable stamp counts as now, so a first launch is no absence.
    const std::int64_t lastOnline =
        ParseNumber<std::int64_t>(persistenceSystem->GetData<std::string>(LastOnlineKey)).value_or(now);
    // Must come before the new stamp overwrites the old. The flag is only ever raised here, so
    // later ticks can't erase an absence nobody has collected yet.
    if (lastOnline < now - GetContent<MetaSettingsContentDataCollection>().NotificationDelay())
        offlineLongEnough = true;
    persistenceSystem->SetData(LastOnlineKey, std::to_string(now));
}

}  // namespace Tavrin::Ostra::Client
