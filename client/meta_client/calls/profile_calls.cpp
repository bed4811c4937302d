/*
 * Loads the user's model, changes the nickname and attributes, and sends problem reports and logs.
 * GetModel fills the model as a whole through InitialUpdate, while the later changes go through
 * Apply.
 */
#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

// Gives -1 when the call fails, so test for it before any arithmetic with the time.
Task<std::int64_t> MetaSystem::GetServerTime() {
    const auto reply = co_await Post<MetaGetServerTimeResponse>(MetaApiGetServerTime, MetaGetServerTimeRequest{});
    co_return reply.Success() ? reply.time : -1;
}

Task<MetaNicknameResponse> MetaSystem::ChangeNickname(const std::string& nickname) {
    return Apply(Post<MetaNicknameResponse>(MetaApiNickname, MetaNicknameRequest{nickname}));
}

Task<MetaModelResponse> MetaSystem::GetModel() {
    auto reply = co_await Repeat<MetaModelResponse>(MetaApiModel, MetaModelRequest{});
    // The model gets the reply before the caller does.
    metaModelUpdater->InitialUpdate(reply);
    co_return reply;
}

Task<MetaUniversalResponse> MetaSystem::SetAttribute(const std::string& key, const std::string& value) {
    return Apply(Post<MetaUniversalResponse>(MetaApiSetAttributeReward, MetaSetAttributeRequest{key, value}));
}

// The key is taken by value, since a coroutine keeps its own copy while a reference could outlast
// the caller's string.
Task<std::optional<std::string>> MetaSystem::GetAttribute(std::string key) {
    co_return (co_await Post<MetaGetAttributeResponse>(MetaApiGetAttributeReward, MetaGetAttributeRequest{key})).value;
}

Task<bool> MetaSystem::SendProblemDescription(const std::string& problemDescription) {
    return Succeeded(Post<MetaSendProblemDescriptionResponse>(MetaApiSendProblemDescription,
                                                              MetaSendProblemDescriptionRequest{problemDescription}));
}

Task<bool> MetaSystem::ClientLog(const std::string& log) {
    return Succeeded(Post<MetaClientLogResponse>(MetaApiClientLog, MetaClientLogRequest{1, log}));
}

}  // namespace Tavrin::Ostra::Client
