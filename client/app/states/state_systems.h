// The systems of each state, in the order in which it starts them: layers that several states share, the feature sets
// of the folders, and a few names. A system made by default is registered because a state lists it; one made with
// arguments is added by the game first (game_entry_point.cpp).
#pragma once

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
#include "client/core/state_machine/game_state.h"
#include "client/core/state_machine/main_thread_dispatcher_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/core/ui_framework/ui_pool_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/lobby_scene_systems.h"
#include "client/meta_client/login/auth_system.h"
#include "client/meta_client/meta_pinger_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/model/meta_model_updater.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_systems.h"
#include "client/meta_features/adverts/iron_source_system.h"
#include "client/meta_features/arsenal/arsenal_systems.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "client/meta_features/notifications/infinite_notification_system.h"
#include "client/meta_features/notifications/last_online_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/meta_features/platform/facebook_system.h"
#include "client/meta_features/platform/firebase_system.h"
#include "client/meta_features/platform/google_play_system.h"
#include "client/meta_features/platform/karvo_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/meta_features/progression/progression_systems.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/meta_features/social/social_systems.h"
#include "client/meta_features/store/bank_battle_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/store_systems.h"
#include "client/ui_lobby/guidance/guidance_systems.h"
#include "client/ui_shared/front_door/connection_watcher_system.h"

namespace Tavrin::Ostra::Client {

// Every state: the windows, the pools, the recovery and the ping of the meta server.
using EverywhereSystems =
    SystemSet<NicknameGenerator, UIPoolSystem, RecoverySystem, MetaPingerSystem, PoolSystem, UISystem, UIStack>;

// Every state but the reset: what the device keeps and the log.
using DeviceSystems = SystemSet<RuntimeConfigurationSystem, LogSystem, PersistenceSystem, UserLocalSettingsSystem>;

// From the loading on: the content, its texts, the user's model and the room connection.
using ConnectedSystems = SystemSet<MetaModel, GameHub, ContentSystem, AppStateSystem, LocalizationSystem>;

// Where the player is shown or fights: resources, server time, baked skins and analytics.
using PlayerSystems = SystemSet<ResourceSystem, TimeSystem, WeaponSkinBakeSystem, PelmoSystem>;

// Where the player's account changes: the meta server's requests, the model's updater and the weapons.
using AccountSystems = SystemSet<WeaponSystem, MetaModelUpdater, MetaSystem>;

// The loading, the tutorial and the lobby: signing in, the gold bank and the connection watcher.
using SignInSystems = SystemSet<ConnectionWatcherSystem, BankHardSystem, FacebookSystem, GooglePlaySystem, AuthSystem>;

// The lobby, the search and the battles: the push channel, the last time online and local notifications.
using OnlineSystems = SystemSet<PersistentConnectionSystem, LastOnlineSystem, LocalNotificationSystem>;

// The lobby and the battles: events, weapon parameters, sound, frame rate and the store of the platform.
using SceneSystems = SystemSet<EventsSystem, ParameterSystem, AudioSystem, FrameRateSystem, KarvoSystem>;

// A battle's own: its bank and the graphics quality.
using FightSystems = SystemSet<BankBattleSystem, QualityGraphicsSystem>;

// The battle search: the matchmaker and what it hands to the main thread.
using SearchSystems = SystemSet<MatchmakerSystem, MainThreadDispatcherSystem>;

using EntryStateSystems = SystemSet<EverywhereSystems, DeviceSystems, FrameRateSystem>;
using ResetStateSystems = SystemSet<EverywhereSystems, ConnectionWatcherSystem>;
using LoadingStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, AccountSystems,
                                      SignInSystems, IronSourceSystem, FirebaseSystem, UserProgressSystem>;
using TutorialStateSystems =
    SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, AccountSystems, SignInSystems,
              IronSourceSystem, EventsSystem, ParameterSystem, AttributesSystem, QualityGraphicsSystem>;
using MetaStateSystems =
    SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, AccountSystems, SignInSystems,
              OnlineSystems, SceneSystems, AdvertSystems, ArsenalSystems, ProgressionSystems, SocialSystems,
              StoreSystems, LobbySceneSystems, GuidanceSystems, FirebaseSystem, InfiniteNotificationSystem>;
using MatchmakingStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, OnlineSystems,
                                          SearchSystems, AdvertSystems, MetaSystem, InfiniteNotificationSystem>;
using BattleStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, OnlineSystems,
                                     SceneSystems, FightSystems, InfiniteNotificationSystem>;
using SingleBattleStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems,
                                           AccountSystems, OnlineSystems, SceneSystems, FightSystems>;

// Every system of the game.
using GameSystems = SystemSet<EntryStateSystems, ResetStateSystems, LoadingStateSystems, TutorialStateSystems,
                              MetaStateSystems, MatchmakingStateSystems, BattleStateSystems, SingleBattleStateSystems>;

}  // namespace Tavrin::Ostra::Client
