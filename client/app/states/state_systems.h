// The systems of each state, in the order in which it starts them: layers that several states share, the feature sets
// of the folders, and a few names. A set names its systems with `class`, so it needs none of their headers; each system
// registers in its own .cpp how it is made (OSTRA_SYSTEM), and the game makes every system of GameSystems once, in the
// order of this list, after the few that only it can hand something to (game_entry_point.cpp).
#pragma once

#include "client/core/state_machine/game_state.h"
#include "client/lobby_scene/lobby_scene_systems.h"
#include "client/meta_features/adverts/advert_systems.h"
#include "client/meta_features/arsenal/arsenal_systems.h"
#include "client/meta_features/progression/progression_systems.h"
#include "client/meta_features/social/social_systems.h"
#include "client/meta_features/store/store_systems.h"
#include "client/ui_lobby/guidance/guidance_systems.h"

namespace Tavrin::Ostra::Client {

// Every state: the windows, the pools, the recovery and the ping of the meta server.
using EverywhereSystems = SystemSet<class NicknameGenerator, class UIPoolSystem, class RecoverySystem,
                                    class MetaPingerSystem, class PoolSystem, class UISystem, class UIStack>;

// Every state but the reset: what the device keeps and the log.
using DeviceSystems = SystemSet<class RuntimeConfigurationSystem, class LogSystem, class PersistenceSystem,
                                class UserLocalSettingsSystem>;

// From the loading on: the content, its texts, the user's model and the room connection.
using ConnectedSystems =
    SystemSet<class MetaModel, class GameHub, class ContentSystem, class AppStateSystem, class LocalizationSystem>;

// Where the player is shown or fights: resources, server time, baked skins and analytics.
using PlayerSystems = SystemSet<class ResourceSystem, class TimeSystem, class WeaponSkinBakeSystem, class PelmoSystem>;

// Where the player's account changes: the meta server's requests, the model's updater and the weapons.
using AccountSystems = SystemSet<class WeaponSystem, class MetaModelUpdater, class MetaSystem>;

// The loading, the tutorial and the lobby: signing in, the gold bank and the connection watcher.
using SignInSystems = SystemSet<class ConnectionWatcherSystem, class BankHardSystem, class FacebookSystem,
                                class GooglePlaySystem, class AuthSystem>;

// The lobby, the search and the battles: the push channel, the last time online and local notifications.
using OnlineSystems =
    SystemSet<class PersistentConnectionSystem, class LastOnlineSystem, class LocalNotificationSystem>;

// The lobby and the battles: events, weapon parameters, sound, frame rate and the store of the platform.
using SceneSystems =
    SystemSet<class EventsSystem, class ParameterSystem, class AudioSystem, class FrameRateSystem, class KarvoSystem>;

// A battle's own: its bank and the graphics quality.
using FightSystems = SystemSet<class BankBattleSystem, class QualityGraphicsSystem>;

// The battle search: the matchmaker and what it hands to the main thread.
using SearchSystems = SystemSet<class MatchmakerSystem, class MainThreadDispatcherSystem>;

using EntryStateSystems = SystemSet<EverywhereSystems, DeviceSystems, class FrameRateSystem>;
using ResetStateSystems = SystemSet<EverywhereSystems, class ConnectionWatcherSystem>;
using LoadingStateSystems =
    SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, AccountSystems, SignInSystems,
              class IronSourceSystem, class FirebaseSystem, class UserProgressSystem>;
using TutorialStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems,
                                       AccountSystems, SignInSystems, class IronSourceSystem, class EventsSystem,
                                       class ParameterSystem, class AttributesSystem, class QualityGraphicsSystem>;
using MetaStateSystems =
    SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, AccountSystems, SignInSystems,
              OnlineSystems, SceneSystems, AdvertSystems, ArsenalSystems, ProgressionSystems, SocialSystems,
              StoreSystems, LobbySceneSystems, GuidanceSystems, class FirebaseSystem, class InfiniteNotificationSystem>;
using MatchmakingStateSystems =
    SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, OnlineSystems, SearchSystems, AdvertSystems,
              class MetaSystem, class InfiniteNotificationSystem>;
using BattleStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems, OnlineSystems,
                                     SceneSystems, FightSystems, class InfiniteNotificationSystem>;
using SingleBattleStateSystems = SystemSet<EverywhereSystems, DeviceSystems, ConnectedSystems, PlayerSystems,
                                           AccountSystems, OnlineSystems, SceneSystems, FightSystems>;

// Every system of the game.
using GameSystems = SystemSet<EntryStateSystems, ResetStateSystems, LoadingStateSystems, TutorialStateSystems,
                              MetaStateSystems, MatchmakingStateSystems, BattleStateSystems, SingleBattleStateSystems>;

}  // namespace Tavrin::Ostra::Client
