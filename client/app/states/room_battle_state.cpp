/*
 * Takes the player through one battle in a room, from loading its scene to handing its outcome to
 * the lobby. Init launches Enter, which loads the scene, has Build assemble the parts, stores them
 * in battle, and then runs Start and Join. From then on the room's state and the arrival of the
 * players drive the windows and the HUD through subscriptions. JumpToMeta copies the outcome out
 * of battle before it asks for the lobby, since TearDown, called from Deinit, gives the parts up.
 */
#include "client/app/states/room_battle_state.h"

#include "client/battle_actors/character/character_audio.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/scene/battle_camera_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/scene/battle_scene_holder.h"
#include "client/battle_flow/spawning/battle_spawn_controller.h"
#include "client/battle_hud/battle_hud_controller.h"
#include "client/battle_hud/battle_scenes.h"
#include "client/battle_hud/windows/battle_window_models.h"
#include "client/battle_hud/windows/battle_windows.h"
#include "client/battle_hud/windows/match_statistics.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model_updater.h"
#include "client/core/content/content_system.h"
#include "client/core/events/events_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/resources/audio_controller.h"
#include "client/core/resources/quality_graphics_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/store/bank_battle_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "common/content/battle_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

namespace {

// The loading window stays over the first seconds of the countdown.
constexpr Duration LoadingWindowOverlap = 2s;

void CloseBattleWindows() {
    using enum UIWindowId;
    for (const UIWindowId window :
         {BattleStart, BattleLoadingWindow, BattleMenuWindow, BattleStatisticsWindow, BattleTDMStatisticsWindow,
          BattleFinishedStatisticsWindow, BattleFinishedTDMStatisticsWindow, BattleEnternetError, SettingsWindow,
          ConfirmWindow}) {
        UISystem::Instance().CloseWindow(window);
    }
}

// The room sets a group against itself only when it has nobody else to fight.
bool FacesGroupMates(const RoomBattle& battle) {
    // One shared index is enough: with mates 3 and 7 and enemies 5 and 7, the second enemy gives
    // true. With no mates or no enemies yet the answer is false.
    const std::vector<int>& mates = battle.Payload.GroupMates;
    for (const std::shared_ptr<PlayerOtherModel>& enemy : battle.Model->EnemyPlayers) {
        if (std::ranges::find(mates, enemy->Index) != mates.end()) return true;
    }
    return false;
}

void HideTemporaryObjects() {
    UISystem::Instance().FaderController.ToggleAllOff();
    UISystem::Instance().ToggleDoll(false);
}

}  // namespace

RoomBattle::RoomBattle() = default;
RoomBattle::~RoomBattle() = default;

void RoomBattleState::Init(GameStateMachine& gameStateMachine, std::any payload) {
    machine = &gameStateMachine;
    // Init does not wait for this task, so it can return while the scene is still loading and
    // battle is still null.
    Enter(std::any_cast<MatchmakingToBattlePayload>(std::move(payload)));
}

void RoomBattleState::Deinit() {
    // The subscriptions go first, so that nothing below can call back into this state through
    // them.
    disposable.Clear();
    CloseBattleWindows();
    Disband();
    // There is no battle when the player leaves, or the loading fails, before Build has returned.
    if (battle) TearDown();
    ResourceSystem::Instance().UnloadAllResources();
    AudioSurfaceCache::Clear();
    // Left before its end: the lobby's pictures were not yet being decoded again.
    UISystem::PreparePictures();
}

// Works on the parts it is given and not on the battle member, which is not assigned until Build
// returns. Scene, Model and Gateway must be set by then, as all three are dereferenced.
BattlePlayerFactory RoomBattleState::CreatePlayerFactory(const RoomBattle& parts) const {
    return {*parts.Scene, *parts.Model, *parts.Gateway, machine->GetSystem<UserLocalSettingsSystem>()};
}

void RoomBattleState::JumpToMeta(bool error) {
    BattleToMetaStateDataContainer outcome{.IsInternetError = error};
    // Without a battle the other fields keep their defaults, and the lobby learns only whether
    // there was an error.
    if (battle) {
        outcome.IsBattleFinished = battle->Model->Room.HasBattleFinished.Get();
        outcome.FriendRequests = battle->FriendRequests;
        outcome.IsBattleGone = battle->IsBattleGone;
    }
    CloseBattleWindows();
    LoadingScreen::Show("Loading");
    machine->ChangeState(GameStateType::Meta, std::move(outcome));
}

// The payload is taken by value because the coroutine outlives the call in Init; a reference to
// that temporary would dangle after the first suspension.
Task<> RoomBattleState::Enter(MatchmakingToBattlePayload payload) {
    try {
        machine->GetSystem<PersistentConnectionSystem>().Disconnect();
        HideTemporaryObjects();
        UISystem::SetPicturesAside();
        UIStack::Instance().Open<UIBattleLoadingWindow>(payload.locationId, payload.modeId);

        const Handle<BattleUIContainer> scene = co_await LoadBattleScene<BattleUIContainer>();
        // Assigned before Start, whose handlers read the member. If Build throws, the assignment
        // does not happen, and JumpToMeta below reports an error without a battle.
        battle = Build(std::move(payload), *scene);
        Start();
        co_await Join();
    } catch (const TaskCancelled&) {
        // A cancelled entry passes on without JumpToMeta, so it asks for no change of state; any
        // other exception leads back to the lobby as an internet error.
        throw;
    } catch (const std::exception& fault) {
        LogSystem::Instance().LogWarning(fault.what());
        JumpToMeta(true);
    }
}

std::shared_ptr<RoomBattle> RoomBattleState::Build(MatchmakingToBattlePayload payload, BattleUIContainer& scene) {
    const auto parts = std::make_shared<RoomBattle>();
    const auto& location = GetContent<BattleLocationContentDataCollection>().GetValue(payload.locationId);
    parts->Mode = GetContent<BattleModeContentDataCollection>().GetValue(payload.modeId).type;
    // The payload is empty-handed after this move, so the location and mode are looked up above
    // it, and what follows reads parts->Payload.
    parts->Payload = std::move(payload);
    parts->Scene = scene;
    parts->Location = LoadLocation(location.prefabResourceName);
    parts->Geometry = parts->Location->GetGeometryContainer(parts->Mode);

    // The order matters: the camera dereferences Model, and GroupSize is written through Streams,
    // so both must be in place by those lines. The updater comes last because it takes the two
    // together with the package.
    CreateRules(*parts);
    parts->Camera = std::make_unique<BattleCameraController>(*parts->Model, scene);
    CreateDriver(*parts);
    parts->Streams->GroupSize = parts->Payload.GroupSize();
    parts->Updater = std::make_unique<BattleModelUpdater>(*parts->Streams, *parts->Model, parts->Payload.MetaPackage);
    return parts;
}

void RoomBattleState::Start() {
    machine->GetSystem<BankBattleSystem>().InjectDependencies(battle->Payload.MetaPackage, *battle->Gateway);
    disposable += battle->Model->Room.State.Subscribe([this](RoomState roomState) { OnRoomStateChanged(roomState); });
    disposable += EventsSystem::Instance().GetEvent<BattleFinishedEventArgs>().Subscribe(
        [this](const BattleFinishedEventArgs& args) { ShowMatchFinishedStatistics(*battle->Match, args); });
    disposable += battle->Gateway->LeaveBattleRequested.Subscribe([this](bool error) { JumpToMeta(error); });

    // The geometry is initialised before the camera reads its default point and before the match
    // receives it, and the match before the spawner receives it. The gateway starts only once the
    // match has been given it.
    battle->Geometry->Init();
    battle->Drops.Init(battle->Scene->GetNode());
    battle->Camera->Init(battle->Geometry->BattleDefaultCameraPoint, machine->GetSystem<QualityGraphicsSystem>());
    battle->Updater->Init();
    battle->Match->Init(*battle->Model, *battle->Geometry, *battle->Gateway);
    battle->Gateway->Init();
    battle->Spawner->Init(*battle->Match);
    battle->Scene->AudioController.Init(machine->GetSystem<UserLocalSettingsSystem>());
    // A room may start before it has sent the players. This hears of them after the updater has.
    disposable += battle->Streams->OnSpawnCharacters.Subscribe([this] { BattleDependentInit(); });
}

void RoomBattleState::OnRoomStateChanged(RoomState roomState) {
    UISystem& ui = UISystem::Instance();
    if (roomState == RoomState::Start) {
        ui.Open<UIBattleStart>(*battle->Streams, FacesGroupMates(*battle));
        // If the battle begins before the two seconds are over, the branch below has closed the
        // loading window already, and this timer merely closes it again. The capture refers to the
        // UISystem itself, not to the local name.
        disposable += Timer(LoadingWindowOverlap).Subscribe([&ui] { ui.CloseWindow(UIWindowId::BattleLoadingWindow); });
    } else if (roomState == RoomState::Battle) {
        ui.CloseWindow(UIWindowId::BattleStart);
        ui.CloseWindow(UIWindowId::BattleLoadingWindow);
    } else if (roomState == RoomState::End) {
        // Ready before the windows of the reward, which follow the end's table.
        UISystem::PreparePictures();
    }
    BattleDependentInit();
}

// Needs both a running room and the player's own model, in whichever order they come. If Start
// arrives first, PlayerSelf is null and nothing happens; the spawn event then calls again and the
// HUD is set up; the later change to Battle finds the flag set and returns.
void RoomBattleState::BattleDependentInit() {
    const RoomState roomState = battle->Model->Room.State.Get();
    const bool isRunning = roomState == RoomState::Start || roomState == RoomState::Battle;
    if (battleDependentInited || !isRunning || !battle->Model->PlayerSelf) return;

    battleDependentInited = true;
    battle->Camera->BattleStartedIniter();
    BattleUIContainer& scene = *battle->Scene;
    scene.BattleHUDController.Init(*machine, *battle->Model, *battle->Gateway, scene.battleCamera, *battle->Match,
                                   scene.BattleConfig, *battle->Streams);
}

// What watches the players stops before they are removed.
void RoomBattleState::TearDown() {
    // The HUD is taken down only if BattleDependentInit got as far as setting it up. Resetting the
    // flag lets the next battle set it up again.
    if (std::exchange(battleDependentInited, false)) battle->Scene->BattleHUDController.Deinit();
    battle->Camera->Deinit();
    battle->Geometry->Deinit();
    battle->Gateway->Deinit();
    battle->Updater->Deinit();
    battle->Spawner->Deinit();
    battle->Match->Deinit();
    battle->Drops.Deinit();
    battle->Scene->GetNode().SetActive(false);
    // The member is null before Retire receives the parts, so the checks of battle in Deinit and
    // JumpToMeta see that there is none.
    Loop::Retire(std::exchange(battle, nullptr));
}

}  // namespace Tavrin::Ostra::Client
