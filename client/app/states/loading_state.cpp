/*
 * Runs the whole loading sequence as one coroutine, started by Init and left running when Init
 * returns. It gets the server addresses, logs in, starts the room connection, checks the version,
 * then loads content and the user's model, and finally changes to the lobby or the tutorial. Each
 * step relies on what earlier ones stored in the shared systems, so their order is fixed.
 * Maintenance or an outdated version ends the sequence with a window open and the state unchanged.
 */
#include "client/app/states/loading_state.h"

#include "client/app/states/state_systems.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/login/auth_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/version_checker.h"
#include "client/meta_features/adverts/iron_source_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/front_door/auth_handler.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_shared/front_door/service_windows.h"
#include "client/ui_shared/front_door/ui_loading_window.h"
#include "common/hub_protocol/hub_protocol.h"
#include "common/meta_records/meta_content_response.h"
#include "engine/async/waits.h"
#include "engine/net/this_machine.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr auto LoginRetryInterval = 1000ms;

// The numbers are what analytics knows the steps by.
void ReportStep(int step) {
    PelmoSystem::Instance().SendEvent(PelmoEvent::Loading, step);
}

// Ends when the player has acknowledged it.
Task<> ShowInternetError() {
    // The callback holds a copy of the source, and both copies stand for the same task, so the
    // wait can end after this function has returned.
    const CompletionSource<> acknowledged;
    const auto acknowledge = [acknowledged] { acknowledged.SetResult(); };
    LoadingScreen::SayFinished();
    // The same callback is given twice, so that either way of answering the window ends the wait;
    // otherwise the login loop could hang.
    UIStack::Instance().Open<UIInfoMessageWindow>("item_error", "loading_internet_error", acknowledge, nullptr,
                                                  acknowledge, "item_yes");
    return acknowledged.GetTask();
}

// Nothing listens at the configured server, and it is this machine: the one who plays is the one who can start it.
bool IsNoServerHere(const std::string& error) {
    const GameConstants& constants = GameConstants::Current();
    // The cause is recognised by the end of the error's text, so this must match the network
    // code's wording exactly. A refused connection to a host that is this machine gives true; a
    // timeout there, or a refusal by another machine, gives false.
    if (!error.ends_with("the connection was refused") || !IsThisMachine(constants.MasterHost)) return false;
    LogSystem::Instance().LogWarning(fmt::format(
        "[LoadingState] No server runs at {}:{} on this machine: start one with ostra_server, or as the service with "
        "systemctl --user start ostra-server.",
        constants.MasterHost, constants.MasterPort));
    return true;
}

}  // namespace

LoadingState::LoadingState() : IGameState(GameStateType::Loading, Systems<LoadingStateSystems>()) {}

template <class T>
T& LoadingState::System() const {
    return machine->GetSystem<T>();
}

void LoadingState::Init(GameStateMachine& gameStateMachine, std::any payload) {
    // Must be set before loading starts, as System() dereferences it.
    machine = &gameStateMachine;
    LoadOrReport(payload.has_value() && std::any_cast<bool>(payload));
}

Task<> LoadingState::LoadOrReport(bool forceTutorial) {
    MetaSystem& metaSystem = System<MetaSystem>();
    // The fault is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the report to the server has to be awaited.
    std::exception_ptr fault;
    try {
        co_await Load(forceTutorial);
        co_return;
    } catch (const TaskCancelled&) {
        // Cancellation is no failure of loading, so it passes on without being reported to the
        // server.
        throw;
    } catch (...) {
        fault = std::current_exception();
    }
    // Before the master has answered, there is no server to tell.
    if (System<RuntimeConfigurationSystem>().MetaServerAddress) co_await metaSystem.ClientLog(Describe(fault));
    // The report does not swallow the fault: it is thrown on to whoever handles the task's errors.
    std::rethrow_exception(fault);
}

Task<> LoadingState::Load(bool forceTutorial) {
    LoadingScreen::Show("Loading");
    // The subscription is a local of the coroutine, so it lasts through the waits below and ends
    // with Load, however that ends.
    const Subscription unanswered = System<MetaSystem>().Unanswered().Subscribe([](const std::string& error) {
        LogSystem::Instance().LogWarning(fmt::format(
            "[LoadingState] The server does not answer ({}); loading goes on when it does, asking again every {} s.",
            error, std::chrono::duration_cast<std::chrono::seconds>(MetaSystem::RepeatDelay).count()));
        LoadingScreen::SayServerUnanswered();
        if (IsNoServerHere(error)) LoadingScreen::SayNoServerHere();
    });
    // No exception and no state change here: the maintenance window stays open and loading is
    // over.
    if (!co_await MaintenanceCheck()) co_return HandleMaintenanceCheckFailure();
    co_await MetaAuthForever(LoginRetryInterval);
    ReportStep(11);
    ConnectToRoomServer();
    ReportStep(12);
    if (!HandleVersionCheck()) co_return;
    ReportStep(13);
    ReportStep(14);
    // Content has to be parsed before the systems below are told that it is ready.
    co_await LoadContentStep();
    ReportStep(15);
    InitContentDependentSystems();
    co_await System<UIPoolSystem>().Preload();
    ReportStep(16);
    // Comes before the user's model is fetched, so that the model received next dates from after
    // the settlement.
    co_await System<BankHardSystem>().SettleInterruptedPurchase();
    co_await LoadUserModel();
    // The index is read only now because LoadUserModel has just fetched the model it belongs to.
    System<PersistenceSystem>().SetData("index", System<MetaModel>().Index);
    LoadingScreen::RefreshIndex();
    InitUserDependentSystems();
    Leave(forceTutorial);
}

Task<bool> LoadingState::MaintenanceCheck() {
    auto& configuration = System<RuntimeConfigurationSystem>();
    // With the master ignored, the addresses already in the configuration stay as they are.
    if (configuration.IgnoreMasterServer) co_return true;
    LogSystem::Instance().Log("[LoadingState] Trying to get slave servers addresses.");
    const MetaGetSlaveInfoResponse slaves = co_await System<MetaSystem>().GetSlaveInfo();
    // Returns before the addresses are written, so a maintenance answer leaves the configuration
    // untouched.
    if (slaves.maintenance) {
        LogSystem::Instance().Log("[LoadingState] Unable to get slave servers addresses. Maintenance.");
        co_return false;
    }
    LogSystem::Instance().Log(fmt::format("[LoadingState] Current slave servers addresses: Meta {} Game {}.",
                                          slaves.slaveMetaAddress, slaves.slaveGameAddress));
    // From here on LoadOrReport also has a server to send its faults to.
    configuration.MetaServerAddress = Url::Parse(slaves.slaveMetaAddress);
    configuration.GameServerAddress = Url::Parse(slaves.slaveGameAddress);
    co_return true;
}

void LoadingState::HandleMaintenanceCheckFailure() {
    UIStack::Instance().Open<UIMaintenanceWindow>();
    LoadingScreen::SayFinished();
}

Task<> LoadingState::MetaAuthForever(Duration interval) {
    // Only a successful login or a cancellation leaves this loop. A refused login and a thrown
    // error both lead to the delay, so with the interval of 1000 ms a new attempt starts one
    // second later.
    while (true) {
        try {
            if (co_await MetaAuthStep()) co_return;
        } catch (const TaskCancelled&) {
            // Caught ahead of the general handler so that a cancelled loading stops instead of
            // being logged and tried again.
            throw;
        } catch (const std::exception& error) {
            LogSystem::Instance().LogError(error.what());
        }
        co_await Delay(interval);
    }
}

Task<bool> LoadingState::MetaAuthStep() {
    AuthHandler handler(System<MetaModel>(), System<MetaSystem>(), System<AuthSystem>());
    const MetaResponseBase reply = co_await handler.Start();
    if (reply.Success()) co_return true;
    co_await System<MetaSystem>().ClientLog(reply.error);
    LogSystem::Instance().LogError(reply.error);
    // Waits for the player's acknowledgement before the next attempt. The error window ended the
    // loading screen, so it is shown again afterwards.
    co_await ShowInternetError();
    LoadingScreen::Show("Loading");
    co_return false;
}

// Loading does not wait for it: only an online battle needs the connection.
void LoadingState::ConnectToRoomServer() {
    const std::optional<Url>& address = System<RuntimeConfigurationSystem>().GameServerAddress;
    // Without a game address, as when the master is ignored and none was given, loading goes on
    // with no room connection.
    if (!address) return;
    System<GameHub>().SetServer(address->Host, std::to_string(address->Port), HubProtocol::Application);
    // The credentials are taken from the model after login, which is why this step follows
    // MetaAuthForever. Server and login must both be set before Connect.
    System<GameHub>().SetLogin(System<MetaModel>().GetMetaCredentials());
    System<GameHub>().Connect(true);
}

bool LoadingState::HandleVersionCheck() {
    if (System<RuntimeConfigurationSystem>().IgnoreVersionCheck) return true;
    const MetaSystem& metaSystem = System<MetaSystem>();
    LogSystem::Instance().Log(fmt::format("Version check. Client version: {}, required version: {}", ApplicationVersion,
                                          metaSystem.RequiredClientVersion));
    // A failed check returns false, on which Load stops; the upgrade window then stays as the last
    // thing shown.
    if (VersionChecker::Check(ApplicationVersion, metaSystem.RequiredClientVersion)) return true;

    LogSystem::Instance().LogError("Version check failed.");
    UIStack::Instance().Open<UIUpgradeRequiredWindow>(metaSystem.UpgradeAndroidUrl, metaSystem.UpgradeIOSUrl);
    LoadingScreen::SayFinished();
    return false;
}

Task<> LoadingState::LoadContentStep() {
    const MetaContentResponse content = co_await System<MetaSystem>().GetContent();
    System<ContentSystem>().ParseContent(content);
}

void LoadingState::InitContentDependentSystems() {
    System<LocalizationSystem>().InitWhenContentReady();
    System<PoolSystem>().InitWhenContentReady();
    System<UISystem>().InitWhenContentReady();
}

Task<> LoadingState::LoadUserModel() {
    co_await System<MetaSystem>().GetModel();
    co_await System<MetaSystem>().GetActiveMarathons();
}

void LoadingState::InitUserDependentSystems() {
    ReportStep(17);
    System<PelmoSystem>().AuthenticateUser();
    ReportStep(18);
    // Needs the user id from the model, so this method must follow LoadUserModel.
    System<IronSourceSystem>().InitWithUserId(System<MetaModel>().UserId.Get());
    ReportStep(19);
    // Follows AuthenticateUser above, since it expects the Pelmo user to be ready.
    System<BankHardSystem>().InitWhenPelmoUserIsReady();
    ReportStep(20);
}

bool LoadingState::IsNewPlayer() const {
    // Only the presence of the key counts; its value is not looked at.
    return !System<PersistenceSystem>().HasValue("InLobbyFirstTime");
}

void LoadingState::Leave(bool forceTutorial) {
    if (forceTutorial || IsNewPlayer()) {
        // The tutorial is a battle and takes a gathered payload, while the lobby is entered
        // without one.
        machine->ChangeState(GameStateType::Tutorial, BattleRelayDataGatherer(*machine).Gather());
    } else {
        machine->ChangeState(GameStateType::Meta);
    }
    ReportStep(21);
}

}  // namespace Tavrin::Ostra::Client
