/*
 * Runs the tutorial from scene loading to the jump to the lobby. Entering loads the scene, builds
 * the range with its characters, then connects the HUD and the tasks to it. From there the state
 * waits for one of two signals, all tasks completed or the skip button, and both lead through the
 * loading screen to the lobby. Everything built for the visit lives in the range, which is null
 * outside it.
 */
#include "client/app/states/tutorial_state.h"

#include "client/app/states/state_systems.h"
#include "client/battle_actors/character/character_audio.h"
#include "client/battle_actors/roots/tutorial_target_visual_controller.h"
#include "client/battle_flow/scene/battle_camera_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/scene/battle_scene_holder.h"
#include "client/battle_flow/tutorial/battle_proxy_system_tutorial.h"
#include "client/battle_flow/tutorial/battle_spawn_controller_tutorial.h"
#include "client/battle_hud/battle_scenes.h"
#include "client/battle_hud/tutorial/tutorial_hud_controller.h"
#include "client/battle_hud/tutorial/tutorial_tasks_creator.h"
#include "client/battle_model/model/battle_model.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/resources/audio_controller.h"
#include "client/core/resources/quality_graphics_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_features/progression/attributes_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr char LocationName[] = "MP_Tutorial_F";
constexpr char TutorialCompleteTaskType[] = "tutorial";
constexpr Duration BannerTime = 2400ms;
// How long the loading screen is up before the state changes. A skip therefore leaves after 500
// ms, a completion 2900 ms after its banner appears.
constexpr Duration LoadingLeadTime = 500ms;

}  // namespace

// The objects of one visit.
struct TutorialState::Range {
    // Members are initialised in the order of their declaration, not of this list. The model and
    // the streams must stay declared above the gateway, and the model above the camera and the
    // tasks creator, which are all constructed from them.
    Range(TutorialDataProvider& scene, BattleGeometryContainerTutorial& geometry)
        : Scene(scene),
          Geometry(geometry),
          Camera(Model, scene),
          TasksCreator(geometry, Model, scene.TutorialHUDController) {}

    Handle<TutorialDataProvider> Scene;
    Handle<BattleGeometryContainerTutorial> Geometry;
    TutorialModel Model;
    BattleProxySystemModel Streams;
    BattleProxySystemTutorial Gateway{Streams, Model};
    BattleCameraController Camera;
    TutorialTasksCreator TasksCreator;
    TutorialTasksController Tasks;
};

TutorialState::TutorialState() : IGameState(GameStateType::Tutorial, Systems<TutorialStateSystems>()) {}

void TutorialState::Init(GameStateMachine& gameStateMachine, std::any /*payload*/) {
    machine = &gameStateMachine;
    // The task is not awaited, so Init can return while the scene is still loading.
    Enter();
}

void TutorialState::Deinit() {
    // The subscriptions call back into this state, so they go first, before the objects that raise
    // them are shut down.
    disposable.Clear();
    // The state was left before Populate built the range, so there is nothing to shut down.
    if (!range) return;

    range->Scene->TutorialHUDController.Deinit();
    range->TasksCreator.Deinit();
    range->Tasks.Deinit();
    range->Camera.Deinit();
    range->Model.Deinit();
    range->Gateway.Deinit();
    range->Scene->GetNode().SetActive(false);
    // This cache is not part of the range, so dropping the range would not empty it.
    AudioSurfaceCache::Clear();
    // The member becomes null at once, so Model() stops handing out the old model, while the
    // objects themselves pass to the loop.
    Loop::Retire(std::exchange(range, nullptr));
}

TutorialModel* TutorialState::Model() const {
    // The pointer does not own the model; callers should ask again rather than keep it beyond the
    // visit.
    return range ? &range->Model : nullptr;
}

Task<> TutorialState::Enter() {
    const Handle<TutorialDataProvider> scene = co_await LoadBattleScene<TutorialDataProvider>();
    Populate(*scene);
    DependentInit();

    // Sent only now, when the player's character is spawned and the HUD is initialised.
    EventsSystem::Instance().Publish(EventsData::PlayerRespawnEvent{});
    UISystem::Instance().FaderController.ToggleAllOff();
    LoadingScreen::SayFinished();
    ReportTutorialStep(TutorialStep::Started);
}

void TutorialState::Populate(TutorialDataProvider& scene) {
    BattleGeometryContainer& geometry = LoadLocation(LocationName).GetGeometryContainer(BattleModeType::Tutorial);
    // The cast relies on the location giving its tutorial container for BattleModeType::Tutorial.
    range = std::make_shared<Range>(scene, static_cast<BattleGeometryContainerTutorial&>(geometry));
    range->Camera.Init(geometry.BattleDefaultCameraPoint, machine->GetSystem<QualityGraphicsSystem>());
    auto& settings = machine->GetSystem<UserLocalSettingsSystem>();
    scene.AudioController.Init(settings);

    BattleSpawnControllerTutorial spawner(range->Model, {scene, range->Model, range->Gateway, settings});
    spawner.SpawnSelfCharacter();
    // Targets are numbered from 1 in the order of the container, so three of them get 1, 2 and 3.
    for (int playerId = 1; const auto& target : range->Geometry->Targets)
        spawner.AddTargetCharacter(playerId++, *target);
}

void TutorialState::DependentInit() {
    range->Camera.BattleStartedIniter();
    TutorialHUDController& hud = range->Scene->TutorialHUDController;
    hud.Init(*machine, range->Model, range->Scene->battleCamera, range->Streams);

    // Both signals are subscribed to before the tasks are initialised, so a completion raised
    // during that call is not missed. First() lets each signal through once, so repeated presses
    // start one jump.
    disposable += hud.SkipTutorial.First().Subscribe([this] { TutorialSkipped(); });
    disposable += range->Tasks.AllTasksCompited.First().Subscribe([this] { TutorialComplited(); });
    range->Tasks.Init(range->TasksCreator.CreacteTasks());
}

Task<> TutorialState::TutorialComplited() {
    // The task is advanced before the step is reported and the banner shown. Skipping does not
    // advance it.
    co_await machine->GetSystem<AttributesSystem>().AdvanceTask(TutorialCompleteTaskType, 1);
    ReportTutorialStep(TutorialStep::Completed);
    range->Scene->TutorialHUDController.ShowTutorialComlited();
    co_await Delay(BannerTime);
    co_await JumpToMeta();
}

void TutorialState::TutorialSkipped() {
    ReportTutorialStep(TutorialStep::Skipped);
    JumpToMeta();
}

Task<> TutorialState::JumpToMeta() {
    LoadingScreen::Show("Loading");
    co_await Delay(LoadingLeadTime);
    // Kept as the last step, because changing the state ends this one and drops its range.
    machine->ChangeState(GameStateType::Meta);
}

}  // namespace Tavrin::Ostra::Client
