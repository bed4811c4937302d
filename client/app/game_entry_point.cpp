/*
 * Builds the running client and takes it down again. The constructor first routes the engine's log
 * into the buffer, loads the settings and opens the store, then registers states and systems with
 * the state machine, and only then enters the first state. From there the state machine drives the
 * game, while the subscriptions kept in `hooks` serve the log gesture and refused reports. The
 * buffer logger is shared by the engine's handlers, the log system and the dump, so it has to
 * outlive them. The order of steps in the constructor and destructor therefore matters.
 */
#include "client/app/game_entry_point.h"

#include <fmt/format.h>

#include "client/app/states/battle_state.h"
#include "client/app/states/entry_state.h"
#include "client/app/states/loading_state.h"
#include "client/app/states/matchmaking_state.h"
#include "client/app/states/meta_state.h"
#include "client/app/states/single_battle_state.h"
#include "client/app/states/state_systems.h"
#include "client/app/states/tutorial_state.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/meta_client/login/auth_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/version_checker.h"
#include "client/meta_features/platform/facebook_system.h"
#include "client/meta_features/platform/google_play_system.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/progress/ui_contract_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "client/ui_social/progress/ui_tasks_view.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_store/arsenal/arsenal_routes.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/model/model.h"
#include "engine/scene/stage.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/outside_records.h"

namespace Tavrin::Ostra::Client {

GameEntryPoint::GameEntryPoint(const std::filesystem::path& dataFolder, BufferLogger::Echo echo)
    : bufferLogger(Development, std::move(echo)), mainScene(Stage::Persistent().AddChild("Main")) {
    // Comes first so that what the engine logs during the following steps is already kept in the
    // buffer and appears in a dump.
    ForwardEngineLog();
    Log(LogType::Log, fmt::format("Ostra {} starts with its files in {}.", ApplicationVersion, dataFolder.string()));
    // The address logged next and the report secret in AddSystems are both read from `Current()`,
    // so the settings must be loaded before either.
    GameConstants::Current() = GameConstants::Load(dataFolder / "settings.json");
    Log(LogType::Log,
        fmt::format("Ostra asks the server at {} for its addresses.", GameConstants::Current().MasterAddress()));
    Loop::Service<KeyValueStore>().Open(dataFolder / "store.json");
    Stage::DefineOthers(BuildSceneFromModel);
    WatchDumpGesture();
    AddStates();
    AddSystems(dataFolder / "settings.json");
    // Has to be last: EntryState::Init fetches a system from the machine and changes on to Loading
    // within this same call, so states and systems must be registered by now.
    gameStateMachine.ChangeState(GameStateType::Entry);
}

// Tasks and nodes refer to the systems, so they end before the systems are freed.
GameEntryPoint::~GameEntryPoint() {
    // The subscriptions go first because their callbacks capture `this` and reach into the UI and
    // the systems, which the next steps take down.
    hooks.Clear();
    Guarded([this] { gameStateMachine.Terminate(); });
    CancelAllTasks();
    // Follows the end of the state machine, as systems such as UISystem were given references to
    // nodes under `mainScene`.
    Stage::Clear();
}

// The engine's lines are stored in the forwarding form, and told to the terminal as they came, with their time and
// level. They also go where they went before: to a test, which counts its errors.
void GameEntryPoint::ForwardEngineLog() {
    using Level = BufferLogger::LogLevel;
    // Setting empty handlers is the way to obtain the former ones, which the new handlers must
    // capture before they can be installed.
    const LogHandlers previous = SetLogHandlers({});
    const auto forwarded = [](LogType type, std::string_view condition) {
        return fmt::format("[SYSTEM LOG] type = {}, condition = {}, stackTrace = ", EnumName(type), condition);
    };
    const auto onMessage = [this, previous, forwarded](LogType type, std::string_view condition) {
        // Types other than Log and Warning count as errors, so an Exception is kept at the Error
        // level.
        const Level level = type == LogType::Log       ? Level::Info
                            : type == LogType::Warning ? Level::Warning
                                                       : Level::Error;
        bufferLogger.Keep(level, forwarded(type, condition));
        bufferLogger.Tell(level, condition);
        // The standard error is the last resort: it gets the line only when there is no former
        // handler and no echo. With an echo, printing here as well could show the same line twice.
        if (previous.Message) return previous.Message(type, condition);
        if (!bufferLogger.Echoes()) fmt::print(stderr, "{}\n", condition);
    };
    // A fault that escapes a task is logged as an exception, then passed on as text through the
    // former message handler, with the type Exception. A former handler that counts messages thus
    // sees task faults too.
    const auto onTaskFault = [this, previous](const std::exception_ptr& fault) {
        bufferLogger.LogError(fault);
        if (previous.Message) return previous.Message(LogType::Exception, Describe(fault));
        if (!bufferLogger.Echoes()) fmt::print(stderr, "{}\n", Describe(fault));
    };
    // Debug lines are only kept for the dump; they go neither to the echo nor to the former
    // handlers.
    const auto onDebug = [this, forwarded](std::string_view condition) {
        bufferLogger.Keep(Level::Info, forwarded(LogType::Log, condition));
    };
    SetLogHandlers({onMessage, onTaskFault, onDebug});
    // `engineLog` is declared directly after `bufferLogger`, and members are destroyed in reverse
    // order. The former handlers are thus back before the buffer goes, yet lines logged while the
    // state machine is being destroyed still reach it.
    engineLog = OnDispose([previous] { SetLogHandlers(previous); });
}

void GameEntryPoint::WatchDumpGesture() {
    // The registrator subtracts one frame's time per call, so it must be updated exactly once a
    // frame for its countdown to match real seconds.
    hooks += EveryFrame().Subscribe([this] { debugRegistrator.Update(); });
    // The dump is made when the gesture is noticed, so the clipboard holds the log up to that
    // moment.
    hooks +=
        debugRegistrator.DebugGestureDetected.Subscribe([this] { Loop::Service<Device>().SetClipboard(DumpLog()); });
}

void GameEntryPoint::AddStates() {
    gameStateMachine.AddState(std::make_unique<EntryState>());
    gameStateMachine.AddState(std::make_unique<LoadingState>());
    gameStateMachine.AddState(std::make_unique<MetaState>());
    gameStateMachine.AddState(std::make_unique<MatchmakingState>());
    gameStateMachine.AddState(std::make_unique<BattleState>());
    gameStateMachine.AddState(std::make_unique<TutorialState>());
    gameStateMachine.AddState(std::make_unique<ResetState>());
    gameStateMachine.AddState(std::make_unique<SingleBattleState>());
}

namespace {

template <class View>
UIItemTemplate PoolItem(std::string layout) {
    // The function owns its copy of the layout name, because it is called long after PoolItem has
    // returned. Each call creates another view under the parent it is given.
    return [layout = std::move(layout)](ui::Element& parent) -> ui::View& {
        return ui::Template(layout).Create<View>(parent);
    };
}

}  // namespace

void GameEntryPoint::AddSystems(const std::filesystem::path& settingsFile) {
    // The overlays are created before any system, since UISystem and the pool source below take
    // references to them.
    Node& uiRoot = mainScene.AddChild("UI");
    auto& uiFaderController = ui::Template("overlays/fader").Create<UIFaderController>(&uiRoot);
    auto& uiTooltip = ui::Template("overlays/tooltip").Create<UITooltip>(&uiRoot);
    auto& uiNotification = ui::Template("overlays/notification").Create<UINotification>(&uiRoot);
    const UIPoolSource uiPoolSource{.anchor = ui::Template("overlays/pool_anchor").Create(&uiRoot),
                                    .taskView = PoolItem<UITaskView>("widgets/task_row"),
                                    .uiMarathonBonusView = PoolItem<UIMarathonBonusView>("widgets/marathon_card"),
                                    .uiLeagueRatingItemView = PoolItem<UILeagueFameItemView>("widgets/league_row"),
                                    .uiLeagueStageView = PoolItem<UILeagueStageView>("widgets/league_stage"),
                                    .uiLeagueFameItemView = PoolItem<UILeagueFameItemView>("widgets/league_row"),
                                    .uiContractRewardView = PoolItem<UIContractRewardView>("widgets/contract_day")};

    // The systems that take what only the game has; every other one is made by the states' sets, as its .cpp says.
    GameStateMachine& machine = gameStateMachine;
    machine.AddSystem<LogSystem>(bufferLogger);
    // The reference is kept for the backend further down, which asks this system for the server's
    // address.
    auto& metaSystem = machine.AddSystem<MetaSystem>();
    machine.AddSystem<UISystem>(RegisteredWindows(), uiRoot, uiFaderController, uiTooltip, uiNotification);
    machine.AddSystem<AppStateSystem>(appStateListener);
    // The token sources come from a function because the Facebook and Google systems are not added
    // yet at this point; the sets at the end of the list bring them. Looking them up here directly
    // would come too early.
    machine.AddSystem<AuthSystem>([](IGameSystemLocator& locator) {
        return AuthSystem::TokenSources{{AuthType::Facebook, &locator.GetSystem<FacebookSystem>()},
                                        {AuthType::Google, &locator.GetSystem<GooglePlaySystem>()}};
    });
    machine.AddSystem<UIPoolSystem>(uiPoolSource);
    SetSeasonStoreRoute([](UIWindowId caller) { UIStack::Instance().Open<UIBattleSeasonStoreWindow>(caller); });
    machine.AddSets<GameSystems>({.Machine = machine, .Scene = mainScene, .UIRoot = uiRoot});

    auto& backend = Loop::Service<sdk::LocalBackend>();
    // A function instead of a value: the meta server's address is learnt from the master only
    // during Loading, long after this line has run.
    backend.ServerAddress = [&metaSystem] { return metaSystem.MetaServerAddress(); };
    const std::string& secret = GameConstants::Current().OutsideReportSecret;
    // A secret in the settings wins; an empty one means that the secret of a server on this same
    // machine is looked up instead.
    backend.ReportSecret = secret.empty() ? sdk::ReadLocalServerSecret() : secret;
    TellUnsignedReports(settingsFile);
}

// A game at another machine than the server's signs its purchases and videos with a secret copied there by hand; the
// player and the log are told which setting to mend, and from where, when the server refuses them for it. The secret
// itself is said nowhere.
void GameEntryPoint::TellUnsignedReports(const std::filesystem::path& settingsFile) {
    // `settingsFile` is captured by value, as the callback runs long after this call and its
    // argument are gone. `path` names the report that was refused.
    hooks += Loop::Service<sdk::LocalBackend>().Unsigned.Subscribe([settingsFile](const std::string& path) {
        LogSystem::Instance().LogError(fmt::format(
            "Outside services: the server refused the report to {} as not signed with its secret: this game's "
            "OutsideReportSecret is missing or not the server's. Copy the OutsideSecret of "
            "~/.local/share/ostra-server/settings.json at the server's machine into OutsideReportSecret in {}, and "
            "start the game again.",
            path, settingsFile.string()));
        UIStack::Instance().Open<UIInfoMessageWindow>(
            "item_error", Format(Localize("outside_secret_refused"), settingsFile.string()), [] {}, nullptr, nullptr,
            "item_yes");
    });
}

}  // namespace Tavrin::Ostra::Client
