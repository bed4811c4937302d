#include "client/app/game_entry_point.h"

#include <fmt/format.h>

#include "client/app/states/battle_state.h"
#include "client/app/states/entry_state.h"
#include "client/app/states/loading_state.h"
#include "client/app/states/matchmaking_state.h"
#include "client/app/states/meta_state.h"
#include "client/app/states/single_battle_state.h"
#include "client/app/states/tutorial_state.h"
#include "client/app/ui_windows_source.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_flow/matchmaking/matchmaker_system.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/content/content_system.h"
#include "client/core/events/events_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/resources/audio_system.h"
#include "client/core/resources/frame_rate_system.h"
#include "client/core/resources/nickname_generator.h"
#include "client/core/resources/quality_graphics_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_constants.h"
#include "client/core/state_machine/main_thread_dispatcher_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/lobby_doll_posture_system.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/lobby_scene/resource_rotator.h"
#include "client/meta_client/login/auth_system.h"
#include "client/meta_client/meta_pinger_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/adverts/iron_source_system.h"
#include "client/meta_features/adverts/saravel_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/arsenal/customization_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "client/meta_features/arsenal/weapon_skin_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/notifications/infinite_notification_system.h"
#include "client/meta_features/notifications/last_online_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/meta_features/platform/facebook_system.h"
#include "client/meta_features/platform/firebase_system.h"
#include "client/meta_features/platform/google_play_system.h"
#include "client/meta_features/platform/karvo_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/chest_system.h"
#include "client/meta_features/progression/contract_system.h"
#include "client/meta_features/progression/individual_marathon_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/task_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/meta_features/social/interaction_system.h"
#include "client/meta_features/store/bank_battle_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/bank_soft_system.h"
#include "client/meta_features/store/battle_store_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "client/meta_features/store/offer_system.h"
#include "client/ui_lobby/guidance/arsenal_helpers.h"
#include "client/ui_lobby/guidance/helper_system.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_shared/front_door/connection_watcher_system.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "engine/audio/audio_source.h"
#include "engine/data/enum_names.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "engine/model/model.h"
#include "engine/scene/stage.h"
#include "sdk/local/local_backend.h"
#include "sdk/local/outside_records.h"

namespace Tavrin::Ostra::Client {

GameEntryPoint::GameEntryPoint(const std::filesystem::path& dataFolder)
    : mainScene(Stage::Persistent().AddChild("Main")) {
    ForwardEngineLog();
    GameConstants::Current() = GameConstants::Load(dataFolder / "settings.json");
    Loop::Service<KeyValueStore>().Open(dataFolder / "store.json");
    Stage::DefineOthers(BuildSceneFromModel);
    WatchDumpGesture();
    AddStates();
    AddSystems();
    gameStateMachine.ChangeState(GameStateType::Entry);
}

// Tasks and nodes refer to the systems, so they end before the systems are freed.
GameEntryPoint::~GameEntryPoint() {
    hooks.Clear();
    Guarded([this] { gameStateMachine.Terminate(); });
    CancelAllTasks();
    Stage::Clear();
}

// The lines also go where they went before: to the terminal, or to a test.
void GameEntryPoint::ForwardEngineLog() {
    const LogHandlers previous = SetLogHandlers({});
    const auto passOn = [previous](LogType type, std::string_view message) {
        previous.Message ? previous.Message(type, message) : fmt::print(stderr, "{}\n", message);
    };
    const auto onMessage = [this, passOn](LogType type, std::string_view condition) {
        const std::string line =
            fmt::format("[SYSTEM LOG] type = {}, condition = {}, stackTrace = ", EnumName(type), condition);
        if (type == LogType::Log) {
            bufferLogger.Log(line);
        } else if (type == LogType::Warning) {
            bufferLogger.LogWarning(line);
        } else {
            bufferLogger.LogError(line);
        }
        passOn(type, condition);
    };
    const auto onTaskFault = [this, passOn](const std::exception_ptr& fault) {
        bufferLogger.LogError(fault);
        passOn(LogType::Exception, Describe(fault));
    };
    SetLogHandlers({onMessage, onTaskFault});
    engineLog = OnDispose([previous] { SetLogHandlers(previous); });
}

void GameEntryPoint::WatchDumpGesture() {
    hooks += EveryFrame().Subscribe([this] { debugRegistrator.Update(); });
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
    return [layout = std::move(layout)](ui::Element& parent) -> ui::View& {
        return ui::Template(layout).Create<View>(parent);
    };
}

}  // namespace

void GameEntryPoint::AddSystems() {
    Node& uiRoot = mainScene.AddChild("UI");
    auto& uiFaderController = ui::Template("overlays/fader").Create<UIFaderController>(&uiRoot);
    auto& uiTooltip = ui::Template("overlays/tooltip").Create<UITooltip>(&uiRoot);
    auto& uiNotification = ui::Template("overlays/notification").Create<UINotification>(&uiRoot);
    const UIPoolSource uiPoolSource{.anchor = ui::Template("overlays/pool_anchor").Create(&uiRoot),
                                    .uiLeagueRatingItemView = PoolItem<UILeagueFameItemView>("widgets/league_row"),
                                    .uiLeagueStageView = PoolItem<UILeagueStageView>("widgets/league_stage"),
                                    .uiLeagueFameItemView = PoolItem<UILeagueFameItemView>("widgets/league_row")};

    GameStateMachine& machine = gameStateMachine;
    machine.AddSystem<LogSystem>(bufferLogger);
    machine.AddSystem<MetaModel>();
    auto& metaSystem = machine.AddSystem<MetaSystem>();
    machine.AddSystem<MetaPingerSystem>();
    machine.AddSystem<NicknameGenerator>();
    machine.AddSystem<UISystem>(UIWindows(), uiRoot, uiFaderController, uiTooltip, uiNotification);
    machine.AddSystem<AppStateSystem>(appStateListener);
    machine.AddSystem<MetaModelUpdater>();
    machine.AddSystem<PelmoSystem>();
    machine.AddSystem<EventsSystem>();
    machine.AddSystem<GameHub>();
    machine.AddSystem<UserLocalSettingsSystem>();
    machine.AddSystem<WeaponSystem>();
    machine.AddSystem<ParameterSystem>();
    machine.AddSystem<LocalizationSystem>();
    machine.AddSystem<PersistenceSystem>();
    machine.AddSystem<ContentSystem>();
    machine.AddSystem<ResourceSystem>();
    machine.AddSystem<ResourceRotator>();
    machine.AddSystem<ConnectionWatcherSystem>();
    machine.AddSystem<PoolSystem>(mainScene.AddChild("Pools"));
    machine.AddSystem<RuntimeConfigurationSystem>();
    machine.AddSystem<UIStack>();
    machine.AddSystem<BankSoftSystem>();
    machine.AddSystem<BankHardSystem>();
    machine.AddSystem<TimeSystem>();
    machine.AddSystem<MarathonSystem>();
    machine.AddSystem<SaravelSystem>();
    machine.AddSystem<IronSourceSystem>();
    machine.AddSystem<AdvertSystem>();
    machine.AddSystem<ConsumableSystem>();
    machine.AddSystem<KarvoSystem>();
    machine.AddSystem<FacebookSystem>();
    machine.AddSystem<FirebaseSystem>();
    machine.AddSystem<GooglePlaySystem>();
    machine.AddSystem<AuthSystem>([](IGameSystemLocator& locator) {
        return AuthSystem::TokenSources{{AuthType::Facebook, &locator.GetSystem<FacebookSystem>()},
                                        {AuthType::Google, &locator.GetSystem<GooglePlaySystem>()}};
    });
    machine.AddSystem<UserProgressSystem>();
    machine.AddSystem<DollCameraSystem>();
    machine.AddSystem<PersistentConnectionSystem>();
    machine.AddSystem<MatchmakerSystem>();
    machine.AddSystem<LobbyDollPostureSystem>();
    machine.AddSystem<FrameRateSystem>();
    machine.AddSystem<QualityGraphicsSystem>();
    machine.AddSystem<AudioSystem>(
        mainScene.AddChild("Music").Add<AudioSource>(Sound{.Clip = "sounds/lobby_music", .IsMusic = true}));
    machine.AddSystem<CustomizationSystem>();
    machine.AddSystem<MeshBakerSystem>(mainScene.Add<SkinsMeshBaker>());
    machine.AddSystem<WeaponSkinSystem>();
    machine.AddSystem<WeaponSkinBakeSystem>();
    machine.AddSystem<IndividualMarathonSystem>();
    machine.AddSystem<LocalNotificationSystem>();
    machine.AddSystem<InfiniteNotificationSystem>();
    machine.AddSystem<LastOnlineSystem>();
    machine.AddSystem<ChestSystem>();
    machine.AddSystem<TaskSystem>();
    machine.AddSystem<BattleSeasonSystem>();
    machine.AddSystem<BattleStoreSystem>();
    machine.AddSystem<UIPoolSystem>(uiPoolSource);
    machine.AddSystem<MainThreadDispatcherSystem>();
    machine.AddSystem<AttributesSystem>();
    machine.AddSystem<OfferSystem>();
    machine.AddSystem<CustomOfferSystem>();
    machine.AddSystem<HelperSystem>(ArsenalHelpers());
    machine.AddSystem<FeatureHighlighterSystem>();
    machine.AddSystem<BankBattleSystem>();
    machine.AddSystem<RecoverySystem>(machine);
    machine.AddSystem<MetaTutorialSystem>(
        uiRoot, std::vector<MetaTutorialStepTemplate>{
                    {.Level = 0, .Layout = "meta_tutorial/first_battle", .HelperType = "BattleSearch"},
                    {.Level = 1, .Layout = "meta_tutorial/friends", .ActionTargetId = "friends"},
                    {.Level = 2, .Layout = "meta_tutorial/league", .ActionTargetId = "league"},
                    {.Level = 3, .Layout = "meta_tutorial/booster", .ActionTargetId = "booster"}});
    machine.AddSystem<ContractSystem>();
    machine.AddSystem<FriendsSystem>();
    machine.AddSystem<GroupsSystem>();
    machine.AddSystem<InteractionSystem>();

    auto& backend = Loop::Service<sdk::LocalBackend>();
    backend.ServerAddress = [&metaSystem] { return metaSystem.MetaServerAddress(); };
    const std::string& secret = GameConstants::Current().OutsideReportSecret;
    backend.ReportSecret = secret.empty() ? sdk::ReadLocalServerSecret() : secret;
}

}  // namespace Tavrin::Ostra::Client
