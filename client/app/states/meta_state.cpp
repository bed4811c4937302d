#include "client/app/states/meta_state.h"

#include "client/app/states/state_systems.h"
#include "client/app/states/way_back.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/content/content_system.h"
#include "client/core/events/events_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/logging/log_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/resources/audio_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/core/ui_framework/ui_lobby_presenter.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/doll_camera_system.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/lobby_scene/lobby_doll_posture_system.h"
#include "client/lobby_scene/lobby_scene.h"
#include "client/lobby_scene/mesh_baker_system.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/meta_client.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/guidance/feature_highlighter_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/progression/marathon_system.h"
#include "client/meta_features/progression/user_progress_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/meta_features/social/interaction_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "client/ui_lobby/battle_entry/battle_variants.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_window.h"
#include "client/ui_lobby/battle_reward/ui_battle_reward_window_model.h"
#include "client/ui_lobby/guidance/meta_tutorial_system.h"
#include "client/ui_lobby/main_window/ui_main_window.h"
#include "client/ui_lobby/main_window/ui_main_window_model.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_shared/rewards/ui_reward_window.h"
#include "client/ui_social/adverts/ui_advert_popup_window.h"
#include "client/ui_social/guidance/ui_rate_us_window.h"
#include "client/ui_social/profile/ui_league_progress.h"
#include "client/ui_social/profile/ui_league_window.h"
#include "client/ui_social/profile/ui_levelup_window.h"
#include "client/ui_social/profile/ui_rating_window.h"
#include "client/ui_social/progress/ui_individual_marathon_window.h"
#include "client/ui_social/progress/ui_marathon_window.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "client/ui_social/season/ui_battle_season_buy_windows.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "common/content/battle_content.h"
#include "common/content/progression_content.h"
#include "common/content/settings_content.h"
#include "engine/async/waits.h"
#include "engine/scene/stage.h"

namespace Tavrin::Ostra::Client {

// What the steps of one visit hand on to each other.
struct LobbyVisit {
    std::optional<BattleToMetaStateDataContainer> Battle;
    std::shared_ptr<UIQueue> Queue = std::make_shared<UIQueue>();
    std::vector<MetaCheckLevelUpResponse> LevelUps;
    std::optional<MetaBattleResultResponse> BattleResult;
    std::optional<BattleSeasonModel> ActiveSeason;
    // The client's own report of a battle against bots never reached the server.
    bool ReportLost = false;
    // What the server holds back from the battles before, which a booster pays.
    int HeldBackSilver = 0;
    int HeldBackExperience = 0;

    bool FollowsFinishedBattle() const {
        return Battle && Battle->IsBattleFinished && BattleResult && BattleResult->Success() &&
               BattleResult->body.hasBattleFinished;
    }
    // The room server sent the player away for doing nothing; it is no fault of the connection.
    bool FollowsDropForIdling() const {
        return Battle && BattleResult && BattleResult->Success() && BattleResult->body.droppedForIdling.value_or(false);
    }
};

MetaState::MetaState() : IGameState(GameStateType::Meta, Systems<MetaStateSystems>()) {}

template <class T>
T& MetaState::System() const {
    return gameStateMachine->GetSystem<T>();
}

void MetaState::Init(GameStateMachine& machine, std::any payload) {
    gameStateMachine = &machine;
    const auto visit = std::make_shared<LobbyVisit>();
    if (const auto* battle = std::any_cast<BattleToMetaStateDataContainer>(&payload)) visit->Battle = *battle;
    disposables += OnDispose([queue = visit->Queue] { queue->Stop(); });
    Run(visit);
}

void MetaState::Deinit() {
    System<AudioSystem>().StopMusic();
    disposables.Clear();

    // A group's battle or a reset can come at any moment; nothing of the lobby may stay on the screen.
    // The lowest window goes first, or it would hear its popup close and open the next one.
    auto& uiSystem = System<UISystem>();
    for (const auto layer : {UIWindowPriority::Normal, UIWindowPriority::Popup, UIWindowPriority::Modal}) {
        uiSystem.CloseLayer(layer);
    }
    uiSystem.FaderController.ToggleAllOff();
    System<ResourceSystem>().UnloadAllResources();
}

Task<> MetaState::Run(Visit visit) {
    // The battle's scenes go now, under the loading screen, and not once the lobby's is built: held while the loading
    // screen's picture was decoded, and then beside the lobby's, they took the client past its memory budget.
    Stage::Unload();
    // A battle's report may be under way already: a server that leaves it unanswered is told from the visit's start
    // until the battle's outcome is in.
    Subscription unanswered = System<MetaSystem>().Unanswered().Subscribe([](const std::string& error) {
        LogSystem::Instance().LogWarning(fmt::format(
            "[MetaState] The server does not answer ({}); the lobby opens when it does, or after a few attempts.",
            error));
        LoadingScreen::SayServerUnanswered();
    });
    co_await Attempt(SyncTime());
    disposables += System<EventsSystem>().GetEvent<BattleRequestArgs>().Subscribe([this] { OnBattleRequested(); });
    co_await Attempt(LoadScene());
    System<GameHub>().ReInit();
    System<InteractionSystem>().OpenChannel();
    co_await Attempt(FetchOutcome(visit));
    unanswered.Dispose();
    co_await Attempt(OpenMainWindow(visit));
    LoadingScreen::SayFinished();
    // Once, after the lobby's first frame is drawn: the bench times a start by it.
    disposables += EveryFrame(Phase::Overlay).Subscribe([said = false]() mutable {
        if (!std::exchange(said, true)) Log(LogType::Log, "The lobby is shown.");
    });
    co_await Attempt(ShowPopups(visit));

    co_await Delay(500ms);
    // The main window also comes to the top without being opened again, when a popup over it closes.
    co_await WaitUntil([] {
        const UIWindowBase* const top = UISystem::Instance().GetTopMostWindow();
        return top && top->WindowId() == UIWindowId::MainWindow;
    });
    co_await Attempt(System<MetaTutorialSystem>().ExecuteAsync());
    System<AudioSystem>().PlayMusic();
}

Task<> MetaState::Attempt(Task<> step) {
    try {
        co_await step;
    } catch (const TaskCancelled&) {
        // What the step waited for was called off; had the visit ended, this would not run.
    } catch (const std::exception&) {
        Log(LogType::Exception, Describe(std::current_exception()));
    }
}

Task<> MetaState::SyncTime() {
    const std::int64_t serverTime = co_await System<MetaSystem>().GetServerTime();
    auto& timeSystem = System<TimeSystem>();
    timeSystem.SyncTime(serverTime);
    System<LocalNotificationSystem>().PostTimeSyncInit();
    HandleMarathonNotification();
    auto& metaModel = System<MetaModel>();
    metaModel.DaysPassAfterCreation = WholeDaysBetween(metaModel.CreationTime, timeSystem.GetCurrentServerTime());
}

// Announces the marathon's next day, counted from its start.
void MetaState::HandleMarathonNotification() {
    const auto& marathons = System<MarathonSystem>();
    if (!marathons.IsMarathonActive()) return;
    const std::int64_t start = marathons.CurrentMarathon().Content().startTime;
    const std::int64_t days = WholeDaysBetween(start, System<TimeSystem>().GetCurrentServerTime());
    System<LocalNotificationSystem>().SetRunningNotification(
        LocalNotificationSystem::GenerateIdForMarathon(), start + (days + 1) * DayMilliseconds,
        Localize("notification_marathon_title"), Localize("notification_marathon_message"));
}

Task<> MetaState::LoadScene() {
    Stage::Define(MetaStateSceneName, &BuildLobbyScene);
    co_await NextFrame();
    auto& presenter = Stage::Load(MetaStateSceneName).Require<UILobbyPresenter>();
    System<DollCameraSystem>().InjectDollCamera(presenter.dollCamera);
    System<LobbyDollPostureSystem>().Inject(presenter.dollDataHolder);
    System<MeshBakerSystem>().Inject(presenter.dollBakerDataProvider);
    System<UISystem>().MetaInject(presenter.ReceiverView, presenter.ReceiverView.GetNode());
}

Task<> MetaState::FetchOutcome(Visit visit) {
    auto& metaSystem = System<MetaSystem>();
    // The battle's report and result are sent again while the server does not answer, behind the loading window.
    // Before the levels are asked for: the battle's experience is in them only once the server has its report.
    if (auto report = metaSystem.TakeSingleBattleReport(); report && visit->Battle)
        visit->ReportLost = !co_await *report;
    // A server that has not answered the report after all its attempts is not asked the rest, each of which would
    // hold the player as long again: the lobby opens, telling the lost reward, and asks at the next visit.
    if (visit->ReportLost) co_return HandleBattleResult(*visit);
    visit->LevelUps = co_await System<UserProgressSystem>().SettleLevelUps();
    if (visit->Battle) {
        // The room server needs a moment to hand the result to the meta server.
        co_await Delay(1000ms);
    }
    co_await HandleDelayedBooster(visit);
    // A report that never reached the server left no result to ask for.
    if (visit->Battle) {
        visit->BattleResult = co_await metaSystem.GetBattleResult();
        if (!MetaClient::Answered(*visit->BattleResult)) co_return HandleBattleResult(*visit);
    }
    visit->ActiveSeason = co_await System<BattleSeasonSystem>().GetActiveSeason();
    co_await metaSystem.AfterBattleSync();
    const MetaUniversalResponse league = co_await metaSystem.LeagueRewardSync();
    HandleBattleResult(*visit);
    if (league.Success()) HandleLeagueReward(*visit, league.reward);
    co_await HandleRatingRewards(visit);
}

// The server pays the prizes of a rating period that has ended one at a time, each when it is asked.
Task<> MetaState::HandleRatingRewards(Visit visit) {
    constexpr int MostPrizesAtOnce = 8;
    for (int prize = 0; prize < MostPrizesAtOnce; ++prize) {
        const MetaCheckRatingRewardResponse response = co_await System<MetaSystem>().CheckRatingReward();
        if (!response.Success() || !response.isReward) break;
        visit->Queue->Add<UIRatingRewardWindow>(
            std::make_shared<UIRatingRewardWindowModel>(*gameStateMachine, response.reward));
    }
}

// What the server holds back for battles fought without a booster is offered once it is worth it.
Task<> MetaState::HandleDelayedBooster(Visit visit) {
    constexpr int LeastWorthOffering = 300;
    const MetaCheckDelayedBoosterResponse reply = co_await System<MetaSystem>().CheckDelayedBooster();
    if (!reply.Success()) co_return;
    const auto amountOf = [&reply](const std::string& key) {
        const int* amount = reply.rewards.Find(key);
        return amount ? *amount : 0;
    };
    visit->HeldBackSilver = amountOf("silver");
    visit->HeldBackExperience = amountOf("experience");
    if (!reply.status) co_return;
    if (amountOf("experience") < LeastWorthOffering || amountOf("silver") < LeastWorthOffering) co_return;
    visit->Queue->Add<UIOfferWindow>(std::make_shared<UIOfferWindowModel>(
        *gameStateMachine, GetContent<MetaSettingsContentDataCollection>().DelayedOfferId()));
}

void MetaState::HandleLeagueReward(const LobbyVisit& visit, const UserReward& reward) {
    const auto& metaModel = System<MetaModel>();
    const auto model = std::make_shared<UIRewardWindowModel>(reward, metaModel);
    if (model->ItemModelList.empty() || metaModel.UserLevel.Get() < 1) return;
    visit.Queue->Add<UIRewardWindow>(model);
}

// The battle's reward window shows the levels that the battle reached; a level reached otherwise (a task's reward, a
// battle left early) is shown on its own, each in turn.
void MetaState::HandleBattleResult(const LobbyVisit& visit) {
    if (!visit.FollowsFinishedBattle()) QueueLevelUps(visit);
    if (!visit.Battle) return;
    if (visit.FollowsFinishedBattle()) {
        System<FeatureHighlighterSystem>().ToggleFeatureLight(FeatureType::Battle, false);
        const auto reward = std::make_shared<UIBattleRewardWindowModel>(*gameStateMachine, *visit.BattleResult,
                                                                        visit.LevelUps, visit.ActiveSeason);
        reward->HeldBackSilver = visit.HeldBackSilver;
        reward->HeldBackExperience = visit.HeldBackExperience;
        visit.Queue->Add<UIBattleRewardWindow>(reward);
        const auto& rewardLeague = visit.BattleResult->body.rewardLeague;
        if (rewardLeague && System<FeatureHighlighterSystem>().CheckUsability(FeatureType::Rating)) {
            visit.Queue->Add<UILeagueProgressWindow>(std::make_shared<UILeagueProgressWindowModel>(*rewardLeague));
        }
    }

    auto& friends = System<FriendsSystem>();
    for (const int index : visit.Battle->FriendRequests) {
        if (std::string error; friends.CanSendFriendRequest(index, error)) {
            friends.SendFriendRequest(index);
        } else {
            System<UISystem>().ShowNotification(Localize(error), true);
        }
    }
}

// A doubling video that the game's end cut off doubled nothing, and the server still holds the battle undoubled: it is
// offered once more. The server doubles one battle once, however many videos are watched for it.
void MetaState::OfferCutOffDoubling(const LobbyVisit& visit) {
    auto& device = System<PersistenceSystem>();
    if (!device.HasValue(UIBattleRewardWindowModel::DoublingVideoKey)) return;
    device.RemoveData(UIBattleRewardWindowModel::DoublingVideoKey);
    LogSystem::Instance().Log("[MetaState] A video that was to double the last battle's reward was cut off.");
    visit.Queue->Add<UIInfoMessageWindow>(std::make_shared<UIInfoMessageWindowModel>(
        "battle_video_lost_header", "battle_video_lost", [] {}, nullptr, nullptr, "item_yes"));
    visit.Queue->Add<UIAdvertPopupWindow>(std::make_shared<UIAdvertPopupWindowModel>(
        *gameStateMachine, UIAdvertPopupWindowModel::AdvertType::Battle, [](const auto& reward) {
            if (reward) UISystem::Instance().ShowNotification(Localize("battle_video_doubled"), NoticeKind::Plain);
        }));
}

void MetaState::QueueLevelUps(const LobbyVisit& visit) {
    for (const MetaCheckLevelUpResponse& levelUp : visit.LevelUps) {
        if (!levelUp.Success() || !levelUp.isLevelUp) break;
        visit.Queue->Add<UILevelupWindow>(
            std::make_shared<UILevelupWindowModel>(*gameStateMachine, levelUp.reward, levelUp.update.level));
    }
}

// What the player learns of a battle that paid him nothing, as the one who stayed learns of his on the end table; once
// the loading screen has gone, or he would not see it.
Task<> MetaState::TellUnpaidBattle(Visit visit) {
    std::string_view message;
    NoticeKind kind = NoticeKind::Plain;
    if (visit->ReportLost) {
        message = "battle_report_lost";
        kind = NoticeKind::Error;
    } else if (visit->FollowsDropForIdling()) {
        message = "battle_dropped_idle";
    } else if (visit->Battle && !visit->Battle->IsBattleFinished && !visit->Battle->IsInternetError) {
        message = "battle_left_unpaid";
    } else {
        co_return;
    }
    co_await WaitUntil([] { return !UISystem::Instance().IsOpen(UIWindowId::LoadingWindow); });
    System<UISystem>().ShowNotification(Localize(message), kind);
}

Task<> MetaState::OpenMainWindow(Visit visit) {
    const auto model = System<UIStack>().Open<UIMainWindow>(System<UISystem>().LobbyDollReceiver(), visit->Queue);
    co_await model->FullyInitedTask();
}

Task<> MetaState::ShowPopups(Visit visit) {
    disposables += TellUnpaidBattle(visit);
    // After a battle that ended as it should, there is no place left to go back to.
    if (!visit->Battle || visit->Battle->IsInternetError) disposables += OfferWayBack(gameStateMachine);
    HandleLeague(*visit);
    HandleTasks(*visit);
    CheckIndividualMarathon(*visit);
    CheckMarathon(*visit);
    CheckBattleSeasonIncentive(*visit);
    CheckCustomOffers(*visit);
    if (visit->FollowsFinishedBattle() && UIRateUsWindowModel::ShouldAsk(*gameStateMachine)) {
        visit->Queue->Add<UIRateUsWindow>(std::make_shared<UIRateUsWindowModel>(*gameStateMachine));
    }
    OfferCutOffDoubling(*visit);
    if (const auto arrived = System<BankHardSystem>().TakeArrivedWhileClosed()) {
        visit->Queue->Add<UIInfoMessageWindow>(std::make_shared<UIInfoMessageWindowModel>(
            "bank_purchase_arrived_header", "bank_purchase_arrived", [] {}, nullptr, nullptr, "item_yes"));
        UIRewardWindowModel::SavedValuesContainer before;
        for (const auto& [type, amount] : arrived->MoneyBefore) before.money[type] = amount;
        visit->Queue->Add<UIRewardWindow>(
            std::make_shared<UIRewardWindowModel>(arrived->Reply, System<MetaModel>(), std::move(before)));
    }
    if (visit->Battle && visit->Battle->IsInternetError && !visit->FollowsDropForIdling()) {
        // A server that answers again without the battle is no fault of the player's network.
        const char* body = visit->Battle->IsBattleGone ? "battle_gone_unpaid" : "loading_internet_error";
        visit->Queue->Add<UIInfoMessageWindow>(
            std::make_shared<UIInfoMessageWindowModel>("item_error", body, [] {}, nullptr, nullptr, "item_yes"));
    }
    co_await visit->Queue->Execute();
}

// The running season is advertised once, when it first opens to the player.
void MetaState::CheckBattleSeasonIncentive(const LobbyVisit& visit) {
    auto& features = System<FeatureHighlighterSystem>();
    if (!visit.ActiveSeason || !features.CheckUsability(FeatureType::BattleSeason) ||
        !features.CheckNew(FeatureType::BattleSeason))
        return;
    visit.Queue->Add<UIBattleSeasonIncentiveWindow>(
        std::make_shared<UIBattleSeasonIncentiveWindowModel>(*gameStateMachine, visit.Queue));
    features.ToggleFeatureLight(FeatureType::BattleSeason, false);
}

// The offers come on the first visit that may show them and on every fifth after it, unless the season's invitation
// comes first.
void MetaState::CheckCustomOffers(const LobbyVisit& visit) {
    if (!System<FeatureHighlighterSystem>().CheckUsability(FeatureType::CustomOffer)) return;
    if (visit.Queue->IsInQueue(UIWindowId::BattleSeasonIncentiveWindow)) return;
    auto& offers = System<CustomOfferSystem>();
    if (offers.OfferCounter++ % CustomOfferSystem::OfferModule != 0) return;
    visit.Queue->Add<UICustomOfferRotatorWindow>(
        std::make_shared<UICustomOfferRotatorWindowModel>(*gameStateMachine, ""));
}

void MetaState::HandleLeague(const LobbyVisit& visit) {
    if (!visit.FollowsFinishedBattle() || !System<FeatureHighlighterSystem>().CheckUsability(FeatureType::Rating))
        return;
    visit.Queue->Add<UILeagueWindow>(std::make_shared<UILeagueWindowModel>(*gameStateMachine, true));
}

// The daily gifts and the marathon are each shown once, when they first open to the player.
void MetaState::CheckIndividualMarathon(const LobbyVisit& visit) {
    auto& features = System<FeatureHighlighterSystem>();
    const int days = GetContent<IndividualMarathonContentDataCollection>().GetMarathonDaysCount();
    if (std::ssize(System<MetaModel>().IndividualMarathonModel.TakenRewardIndices) >= days ||
        !features.CheckUsability(FeatureType::IndividualMarathon) ||
        !features.CheckNew(FeatureType::IndividualMarathon))
        return;
    visit.Queue->Add<UIIndividualMarathonWindow>(std::make_shared<UIIndividualMarathonWindowModel>(*gameStateMachine));
    features.ToggleFeatureLight(FeatureType::IndividualMarathon, false);
}

// Only a marathon that runs is shown; the feature stays new until there is one.
void MetaState::CheckMarathon(const LobbyVisit& visit) {
    auto& features = System<FeatureHighlighterSystem>();
    const auto& marathons = System<MarathonSystem>();
    if (!marathons.IsMarathonActive() || !marathons.IsMarathonLive() ||
        !features.CheckUsability(FeatureType::Marathon) || !features.CheckNew(FeatureType::Marathon))
        return;
    visit.Queue->Add<UIMarathonWindow>(std::make_shared<UIMarathonWindowModel>(*gameStateMachine));
    features.ToggleFeatureLight(FeatureType::Marathon, false);
}

void MetaState::HandleTasks(const LobbyVisit& visit) {
    if (!visit.FollowsFinishedBattle() || !System<FeatureHighlighterSystem>().CheckUsability(FeatureType::Tasks))
        return;
    visit.Queue->Add<UITasksWindow>(std::make_shared<UITasksWindowModel>(*gameStateMachine, true));
}

void MetaState::OnBattleRequested() {
    auto& groups = System<GroupsSystem>();
    if (!groups.Group.IsInited.Get()) {
        System<PelmoSystem>().SendEvent(PelmoEvent::BattleSearch);
        JumpToSinglePlayer();
    } else if (std::string error; groups.CanStartGroup(System<MetaModel>().Index, error)) {
        groups.StartGroup();
    } else {
        System<UISystem>().ShowNotification(Localize(error), true);
    }
}

void MetaState::JumpToSinglePlayer() {
    const auto& variant = GetBattleVariant(System<MetaModel>().UserLevel.Get());
    gameStateMachine->ChangeState(
        GameStateType::SingleBattle,
        MatchmakingToBattlePayload{.MetaPackage = MetaDataGatherer(*gameStateMachine).Gather(),
                                   .modeId = variant.battleModeId,
                                   .locationId = variant.battleLocationId});
}

}  // namespace Tavrin::Ostra::Client
