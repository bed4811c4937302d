/*
 * Signs the user in and manages the accounts bound to a sign-in. Register and Auth pass through
 * LogIn, which on success stores the token in the shared MetaHeaders, so they come before the
 * calls that need it.
 */
#include "client/meta_client/calls/call_steps.h"

namespace Tavrin::Ostra::Client {

// Repeat is not used, as it puts MetaServerAddress before the path and this call goes to the
// master server.
Task<MetaGetSlaveInfoResponse> MetaSystem::GetSlaveInfo() {
    return metaClient->PostToApiRepetable<MetaGetSlaveInfoResponse>(
        MasterServerAddress() + MetaApiGetSlaveInfo, &MetaHeaders, MetaGetSlaveInfoRequest{}, RepeatDelay);
}

Task<MetaRegisterResponse> MetaSystem::Register() {
    return LogIn(Post<MetaRegisterResponse>(MetaApiRegister, MetaRegisterRequest{}));
}

Task<MetaAuthResponse> MetaSystem::Auth(const std::string& authToken, AuthType authType) {
    return LogIn(Post<MetaAuthResponse>(MetaApiAuth, MetaAuthRequest{authToken, EnumName(authType)}));
}

// Neither LogIn nor Apply: the token and the model stay as they were.
Task<MetaChooseResponse> MetaSystem::Choose(const std::string& chosenUserId, const std::string& resetUserId,
                                            const std::string& authToken, AuthType authType) {
    return Post<MetaChooseResponse>(MetaApiChoose,
                                    MetaChooseRequest{chosenUserId, resetUserId, authToken, EnumName(authType)});
}

Task<MetaBindResponse> MetaSystem::Bind(const std::string& authToken, AuthType authType) {
    return Apply(Post<MetaBindResponse>(MetaApiBind, MetaBindRequest{authToken, EnumName(authType)}));
}

Task<MetaUnbindResponse> MetaSystem::Unbind(AuthType authType) {
    return Apply(Post<MetaUnbindResponse>(MetaApiUnbind, MetaUnbindRequest{EnumName(authType)}));
}

}  // namespace Tavrin::Ostra::Client
