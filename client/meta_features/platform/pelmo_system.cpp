/*
 * Starts the publisher's SDK, follows the app's focus with it, registers and authorizes the user,
 * and sends metrics. Init must run before SendEvent or AuthenticateUser, because both read the
 * user's data through metaModel. Deinit drops the focus subscription and the active instance.
 */
#include "client/meta_features/platform/pelmo_system.h"

#include "client/core/logging/log_system.h"
#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/meta_client/model/find_model.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/data/enum_names.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(PelmoSystem);

void PelmoSystem::Init(IGameSystemLocator& locator) {
    metaModel = &locator.GetSystem<MetaModel>();
    disposable += locator.GetSystem<AppStateSystem>().AppFocusStream.Stream().Subscribe(OnAppFocusChanged);
    LogSystem::Instance().Log("PelmoSystem: Initializing.");
    const GameConstants& constants = GameConstants::Current();
    sdk::PelmoService::getInstance().init(*this, constants.PelmoAppId, constants.PelmoAppSecret);
    // Comes last, so that whoever reaches the system through the active instance finds metaModel
    // set and the service initialized.
    SetInstance();
}

void PelmoSystem::Deinit() {
    disposable.Clear();
    ClearInstance();
}

void PelmoSystem::SendEvent(PelmoEvent category, int customParameter) {
    // -1 stands for "no parameter", so a caller can't send -1 as a value: on day 12 it goes out as
    // 12.
    if (customParameter == -1) customParameter = metaModel->DaysPassAfterCreation;
    // The enumerator's name is the metric's code, so renaming one changes what is reported.
    const std::string code = EnumName(category);
    // Loading is kept out of the log only; its metric is still sent below.
    if (category != PelmoEvent::Loading) {
        LogSystem::Instance().Log(fmt::format("PelmoSystem: event [{}] sent with data [{}].", code, customParameter));
    }
    sdk::PelmoMetrics::getInstance().AddMetric(code, 1, metaModel->UserLevel.Get(), customParameter);
}

// The log names the user by index: it gets uploaded, and the id is a guest's password.
bool PelmoSystem::AuthenticateUser() {
    const std::string& userId = metaModel->UserId.Get();
    auto& users = sdk::PelmoUsers::getInstance();
    // A user the SDK already lists is not registered again, so repeated calls go straight to
    // authorization.
    if (!IsUserRegistered(userId)) {
        users.registerUserWithId(userId);
        LogSystem::Instance().Log(fmt::format("PelmoSystem: Registering user with index {}.", metaModel->Index));
    }
    const bool status = users.authorizeUserWithId(userId);
    LogSystem::Instance().Log(
        fmt::format("PelmoSystem: Authenticating user with index {}. Status = {}.", metaModel->Index, status));
    return status;
}

bool PelmoSystem::IsUserRegistered(const std::string& userId) {
    return Contains(sdk::PelmoUsers::getInstance().getAllUsers(), userId, &sdk::PelmoUser::UserId);
}

void PelmoSystem::loadServerDataDidFinished(const std::string& jsonString) {
    LogSystem::Instance().Log(fmt::format("PelmoSystem: server data received {}.", jsonString));
}

void PelmoSystem::OnAppFocusChanged(bool state) {
    auto& service = sdk::PelmoService::getInstance();
    // Gaining focus starts the service and losing it stops it. No member is needed, so the handler
    // can be static.
    state ? service.onStart() : service.onStop();
}

}  // namespace Tavrin::Ostra::Client
