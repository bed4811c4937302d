/*
 * Posts a ping on a timer and publishes in State whether the reply succeeded. PostConnectionInit
 * must come before StartPing, since it supplies the address and headers that Ping uses.
 */
#include "client/meta_client/meta_pinger_system.h"

#include "client/meta_client/meta_client.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/meta_api.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MetaPingerSystem);

namespace {

constexpr auto PingPeriod = 35000ms;
constexpr int ExecutionTimeoutSeconds = 30;
constexpr int ConnectionTimeoutSeconds = 20;

}  // namespace

void MetaPingerSystem::PostConnectionInit(const HttpHeaders& headers, std::string serverAddress) {
    metaHeaders = &headers;
    metaServerAddress = std::move(serverAddress);
}

void MetaPingerSystem::StartPing() {
    // A second call replaces the running timer; without this, two would ping side by side.
    pingDisposable.Clear();
    pingDisposable += Interval(PingPeriod).Subscribe([this] { UpdateState(); });
}

Task<bool> MetaPingerSystem::Ping() {
    // Kept in the coroutine's frame until the reply is in, as the request runs on this object.
    const MetaClient metaClient(ExecutionTimeoutSeconds, ConnectionTimeoutSeconds);
    const auto reply = co_await metaClient.PostToApi<MetaPingResponse>(metaServerAddress + MetaApiPing, metaHeaders,
                                                                       MetaPingRequest{});
    co_return reply.Success();
}

Task<> MetaPingerSystem::UpdateState() {
    State.Set(co_await Ping());
}

}  // namespace Tavrin::Ostra::Client
