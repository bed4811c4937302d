/*
 * Connects the meta transport with the systems around it: Init looks them up, the runtime
 * configuration gives the addresses, and the pinger borrows this object's headers. StartPing hands
 * over headers and address before it starts the timer, so each start uses the current address.
 */
#include "client/meta_client/meta_system.h"

#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/meta_client/meta_client.h"
#include "client/meta_client/meta_pinger_system.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "common/meta_records/meta_api.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MetaSystem);

namespace {

constexpr int ExecutionTimeoutSeconds = 20;
constexpr int ConnectionTimeoutSeconds = 10;

}  // namespace

MetaSystem::MetaSystem()
    : MetaHeaders{{MetaContentTypeKey, "application/json"}},
      metaClient(std::make_unique<MetaClient>(ExecutionTimeoutSeconds, ConnectionTimeoutSeconds)) {}

// Defined here because the header only declares MetaClient, and unique_ptr needs the complete type
// to delete it.
MetaSystem::~MetaSystem() = default;

void MetaSystem::Init(IGameSystemLocator& locator) {
    ++activations;
    metaModelUpdater = &locator.GetSystem<MetaModelUpdater>();
    runtimeConfigurationSystem = &locator.GetSystem<RuntimeConfigurationSystem>();
    metaPingerSystem = &locator.GetSystem<MetaPingerSystem>();
    // A token kept from an earlier login resumes the pings that Deinit stopped. This comes last,
    // as StartPing uses the pointers set above.
    if (MetaHeaders.contains(MetaTokenKey)) StartPing();
}

std::string MetaSystem::MetaServerAddress() const {
    return runtimeConfigurationSystem->MetaServerAddress.value().Origin();
}

const Subject<std::string>& MetaSystem::Unanswered() const {
    return metaClient->Unanswered;
}

std::string MetaSystem::MasterServerAddress() const {
    return runtimeConfigurationSystem->MasterServerAddress.value().Origin();
}

void MetaSystem::StartPing() {
    metaPingerSystem->PostConnectionInit(MetaHeaders, MetaServerAddress());
    metaPingerSystem->StartPing();
}

void MetaSystem::StopPing() {
    metaPingerSystem->StopPing();
}

}  // namespace Tavrin::Ostra::Client
