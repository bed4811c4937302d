// The steps that MetaSystem's calls are made of. The calls lie in one file for each feature, as they are slow to
// compile.
#pragma once

#include "client/meta_client/meta_client.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "common/meta_records/meta_api.h"

namespace Tavrin::Ostra::Client {

template <class Response>
Task<bool> Succeeded(Task<Response> call) {
    co_return (co_await call).Success();
}

template <class Response, class Request>
Task<Response> MetaSystem::Post(const char* path, const Request& request) const {
    return metaClient->PostToApi<Response>(MetaServerAddress() + path, &MetaHeaders, request);
}

template <class Response, class Request>
Task<Response> MetaSystem::Repeat(const char* path, const Request& request) const {
    return metaClient->PostToApiRepetable<Response>(MetaServerAddress() + path, &MetaHeaders, request, RepeatDelay);
}

template <class Response, class Request>
Task<Response> MetaSystem::Persist(const char* path, const Request& request) const {
    return metaClient->PostToApiPatient<Response>(MetaServerAddress() + path, &MetaHeaders, request, PersistAttempts,
                                                  FirstPersistWait, PersistAttemptTimeout);
}

template <class Response>
Task<Response> MetaSystem::Apply(Task<Response> call) {
    const int sentIn = activations;
    Response reply = co_await call;
    // After a reset the model is loaded anew: it holds the change already, or it is another account's.
    if (activations != sentIn) co_return reply;
    if (reply.Success()) metaModelUpdater->UpdateModel(reply);
    // What the lost reply would have said of the money can still be had.
    if constexpr (!std::is_same_v<Response, MetaAfterBattleSyncResponse>) {
        if (reply.error == MetaClient::UnfinishedError) AfterBattleSync();
    }
    co_return reply;
}

template <class Response>
Task<Response> MetaSystem::Take(Task<Response> call) {
    Response reply = co_await Apply(std::move(call));
    if (IsTakenAlready(reply)) co_await CatchUpWithTaken();
    co_return reply;
}

template <class Response>
Task<Response> MetaSystem::LogIn(Task<Response> call) {
    Response reply = co_await call;
    if (reply.Success()) {
        MetaHeaders[MetaTokenKey] = reply.userJWT;
        RequiredClientVersion = reply.requiredClientVersion;
        UpgradeAndroidUrl = reply.upgradeAndroidUrl;
        UpgradeIOSUrl = reply.upgradeIOSUrl;
        StartPing();
    }
    co_return reply;
}

}  // namespace Tavrin::Ostra::Client
