#include "client/ui_shared/front_door/auth_handler.h"

#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/login/auth_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_shared/front_door/ui_login_window.h"
#include "engine/async/waits.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int UnknownAccountCode = 404;
constexpr std::size_t LongestNickname = MetaNicknameRequest::MaxLength;
constexpr std::string_view Ellipsis = "...";
constexpr char RetryText[] = "window_maintenance_reload_button";

}  // namespace

Task<MetaResponseBase> AuthHandler::Start() {
    while (true) {
        const MetaResponseBase reply = co_await Step();
        if (reply.Success() || IsCritical(reply)) co_return reply;
        // A step can fail without ever having waited.
        co_await NextFrame();
    }
}

// The server refuses control and format characters in a nickname, so a social name loses them first.
std::string AuthHandler::CropNameIfNeeded(const std::string& originalName) {
    std::string name = originalName;
    if (std::u32string characters = DecodeUtf8(name); std::erase_if(characters, IsControlOrFormat) > 0) {
        name = EncodeUtf8(characters);
    }
    if (Utf8Length(name) <= LongestNickname) return name;
    return Utf8Left(name, LongestNickname - Ellipsis.size()).append(Ellipsis);
}

Task<MetaResponseBase> AuthHandler::Step() {
    if (!metaModel.GetMetaCredentials().empty()) co_return co_await HandleGameAuth();
    const AuthType authType = co_await PromtpUserToLogin();
    while (true) {
        LoadingScreen::Show("Loading");
        MetaResponseBase reply =
            co_await (authType == AuthType::Game ? HandleGameRegister() : HandleSocialAuth(authType));
        // A social sign-in that the player cancelled fails on the device, and needs no word.
        const bool serverFailed = authType == AuthType::Game || reply.code != MetaResponseBase::LocalFailureCode;
        if (reply.Success() || IsCritical(reply) || !serverFailed) co_return reply;
        if (!co_await OfferRetry("login_server_failed")) co_return reply;
    }
}

// True when the player asks to try again; false when he goes back.
Task<bool> AuthHandler::OfferRetry(const char* bodyText) {
    const CompletionSource<bool> answer;
    LoadingScreen::SayFinished();
    UIStack::Instance().Open<UIInfoMessageWindow>(
        "item_error", bodyText, [answer] { answer.SetResult(true); }, nullptr, [answer] { answer.SetResult(false); },
        RetryText);
    return answer.GetTask();
}

// The login is not done until the device holds its id: an id kept only in memory is an account lost at the next start.
Task<> AuthHandler::KeepCredentials(std::string userId) {
    while (!metaModel.SetMetaCredentials(userId)) {
        LogSystem::Instance().LogError("AuthHandler: the user id could not be stored on the device.");
        co_await OfferRetry("login_not_stored");
        LoadingScreen::Show("Loading");
    }
}

Task<AuthType> AuthHandler::PromtpUserToLogin() {
    const CompletionSource<AuthType> choice;
    LoadingScreen::SayFinished();
    UIStack::Instance().Open<UILoginWindow>([choice](AuthType authType) { choice.SetResult(authType); });
    return choice.GetTask();
}

Task<MetaResponseBase> AuthHandler::HandleGameAuth() {
    const MetaAuthResponse reply = co_await authSystem.Auth(AuthType::Game);
    if (reply.code == UnknownAccountCode) metaModel.ClearCredentials();
    co_return reply;
}

Task<MetaResponseBase> AuthHandler::HandleGameRegister() {
    const MetaRegisterResponse reply = co_await metaSystem.Register();
    if (reply.Success()) co_await KeepCredentials(reply.userId);
    co_return reply;
}

Task<MetaResponseBase> AuthHandler::HandleSocialAuth(AuthType authType) {
    const MetaAuthResponse reply = co_await authSystem.Auth(authType);
    if (reply.code == UnknownAccountCode) co_return co_await HandleSocialRegister(authType);
    if (reply.Success()) co_await KeepCredentials(reply.userId);
    co_return reply;
}

// The id is stored last, so that an account left half made is not logged into silently.
Task<MetaResponseBase> AuthHandler::HandleSocialRegister(AuthType authType) {
    const MetaRegisterResponse registration = co_await metaSystem.Register();
    if (!registration.Success()) co_return registration;
    const MetaBindResponse binding = co_await authSystem.Bind(authType);
    if (!binding.Success()) co_return binding;
    const AuthUserData data = co_await authSystem.GetUserData(authType);
    if (!data.Success()) co_return SimpleUIUtils::GetErrorResponse<MetaResponseBase>(data.Error);
    const MetaNicknameResponse naming = co_await metaSystem.ChangeNickname(CropNameIfNeeded(data.Name));
    if (!naming.Success()) co_return naming;
    co_await KeepCredentials(registration.userId);
    co_return SimpleUIUtils::GetSuccessResponse<MetaResponseBase>();
}

}  // namespace Tavrin::Ostra::Client
