/*
 * Forwards task progress to the server and signals TaskAdvanced when it was accepted.
 */
#include "client/meta_features/progression/attributes_system.h"

#include "client/meta_client/meta_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(AttributesSystem);

void AttributesSystem::Init(IGameSystemLocator& locator) {
    metaSystem = &locator.GetSystem<MetaSystem>();
}

// The type is taken by value because the coroutine may outlive the caller's string while it waits.
Task<> AttributesSystem::AdvanceTask(std::string type, int increment) {
    if ((co_await metaSystem->AdvanceTask(type, increment)).Success()) TaskAdvanced.Emit();
}

}  // namespace Tavrin::Ostra::Client
