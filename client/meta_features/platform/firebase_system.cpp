/*
 * Awaits the analytics SDK's check and repair of its dependencies, then logs the status by name;
 * Init doesn't await it, so start-up goes on meanwhile.
 */
#include "client/meta_features/platform/firebase_system.h"

#include "client/core/logging/log_system.h"
#include "engine/data/enum_names.h"
#include "sdk/analytics.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(FirebaseSystem);

Task<> FirebaseSystem::CheckDependencies() {
    const auto status = co_await sdk::Analytics::Instance().CheckAndFixDependencies();
    LogSystem::Instance().Log(fmt::format("FirebaseSystem: status: {}.", EnumName(status)));
}

}  // namespace Tavrin::Ostra::Client
