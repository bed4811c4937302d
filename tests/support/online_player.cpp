#include "tests/support/online_player.h"

#include <sstream>

#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/replication/net_visual_controllers.h"
#include "client/battle_flow/gateway/battle_proxy_system_online.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/matchmaking/matchmaking_state.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/events/events_system.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "engine/data/json.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"
#include "tests/support/offline_battle.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr float NearestShot = 2.5F;
constexpr float FarthestShot = 14;

PlayerReport::Soldier Describe(const PlayerModelBase& player) {
    const Vec3 place = player.RootObject()->Position();
    const int weaponKey = player.VisualControllerAs<CharacterVisualController>()->CharacterSkin().WeaponId.Get();
    return {place.x,
            place.z,
            player.HealthModel.IsDead.Get(),
            player.Active.Get(),
            player.StatisticsModel.Kills.Get(),
            player.StatisticsModel.Deaths.Get(),
            weaponKey > 0 ? std::to_string(weaponKey) : ""};
}

bool IsGoodShot(Vec3 from, Vec3 chest) {
    const float distance = glm::distance(from, chest);
    return distance > NearestShot && distance < FarthestShot &&
           !Physics::Linecast(from, chest, MaskOf(Layers::Default)) &&
           !Physics::Linecast(from + Axis::Up * 0.6F, chest, MaskOf(Layers::Default));
}

}  // namespace

OnlinePlayer::OnlinePlayer(GameTest& game) : game(game) {
    running += KeepRealTime();
    running += EveryFrame().Subscribe([this] { Update(); });
}

void OnlinePlayer::Do(const std::string& command) {
    std::string verb;
    int number = 0;
    std::istringstream(command) >> verb >> number;

    if (verb == "befriend") return game.System<FriendsSystem>().SendFriendRequest(number);
    if (verb == "approve")
        return game.System<FriendsSystem>().ApproveFriendRequest(number, game.System<MetaModel>().Index);
    if (verb == "invite") return game.System<GroupsSystem>().AddUser(number);
    if (verb == "ready") return game.System<GroupsSystem>().ReadyUser(true);
    if (verb == "start") return EventsSystem::Instance().Publish(BattleRequestArgs{});
    if (verb == "leave") return CurrentBattle(game)->Gateway->Leave();
    if (verb == "quit") return CurrentBattle(game)->Gateway->Quit(false);
    if (verb == "search") {
        return game.Machine().ChangeState(GameStateType::Matchmaking,
                                          MetaToMatchmakingPayload{MetaDataGatherer(game.Machine()).Gather()});
    }
    if (verb == "reroute") {
        game.System<GameHub>().SetServer("127.0.0.1", std::to_string(number), HubProtocol::Application);
        game.System<GameHub>().ReInit();
        return;
    }
    order = verb;
}

void OnlinePlayer::Update() {
    RoomBattle* battle = CurrentBattle(game);
    if (!battle) return respawn.Dispose();
    if (watched.Get() != battle->Streams.get()) {
        watched = *battle->Streams;
        shotsSeen = 0;
        counting = dynamic_cast<BattleProxySystemOnlineModel&>(*watched).OnShoot.Subscribe([this] { ++shotsSeen; });
    }
    const BattleModel& model = *battle->Model;
    if (!model.PlayerSelf || model.Room.State.Get() != RoomState::Battle) return respawn.Dispose();

    PlayerSelfModel& self = *model.PlayerSelf;
    if (self.HealthModel.IsDead.Get()) {
        if (self.HealthModel.TryRespaw || respawn.IsActive()) return;
        respawn = Timer(1s).Subscribe([battle, &self] {
            self.HealthModel.TryRespaw = true;
            battle->Gateway->Respawn(self);
        });
        return;
    }

    Node& body = *self.RootObject();
    self.SelfVisualController()->CharacterControl().Move({0, order == "walk" ? 1 : 0});
    for (const auto& enemy : model.EnemyPlayers) {
        if (order == "hunt" && !enemy->HealthModel.IsDead.Get()) return Hunt(*battle, *enemy);
    }
    // At the sky, where automatic fire finds nobody.
    TurnToward(self, body.Position() + body.Rotation() * Vec3(0, 12, 10));
    if (order != "capture") return;
    const auto& point = dynamic_cast<BattleGeometryContainerCTP&>(*battle->Geometry).CtpPointController;
    if (!point.SelfInPoint.Get()) body.SetPosition(point.GetNode().Position());
}

// Steps straight to a spot with a clear shot, since finding the way there is not what is tested.
void OnlinePlayer::Hunt(const RoomBattle& battle, const PlayerOtherModel& enemy) const {
    const PlayerSelfModel& self = *battle.Model->PlayerSelf;
    const Vec3 chest = enemy.PlayerVisualDataProvider()->GetAimTrigger().Position();
    TurnToward(self, chest);
    if (IsGoodShot(self.RootObject()->Position() + Axis::Up, chest)) return;

    for (const CoreBotPathPoint& point : battle.Location->CoreBotPathPointContainer.PathPoints) {
        if (IsGoodShot(point.Anchor, chest)) return self.RootObject()->SetPosition(point.Anchor - Axis::Up * 0.95F);
    }
}

PlayerReport OnlinePlayer::Report() {
    for (std::string& error : game.TakeErrors()) errors.push_back(std::move(error));
    PlayerReport report{.Index = game.System<MetaModel>().Index, .Errors = errors};
    if (game.State() == GameStateType::Meta) ReportLobby(report);
    if (const RoomBattle* battle = CurrentBattle(game); battle && battle->Model->PlayerSelf)
        ReportBattle(report, *battle);
    return report;
}

void OnlinePlayer::ReportLobby(PlayerReport& report) const {
    report.IsInLobby = !GameTest::IsOpen(UIWindowId::LoadingWindow) &&
                       game.System<PersistentConnectionSystem>().IsOpen() &&
                       game.System<GameHub>().HubStateWatcher.IsConneted().Get();
    report.IsRewardShown = GameTest::IsOpen(UIWindowId::BattleRewardWindow);
    const FriendsModel& friends = game.System<MetaModel>().Friends;
    report.FriendRequests = friends.IncomingFriendsRequests.Count();
    report.Friends = friends.Friends.Count();
    const GroupModel& group = game.System<GroupsSystem>().Group;
    report.GroupSize = group.Users.Count();
    report.ReadyMembers = static_cast<int>(std::ranges::count_if(group.Users, &GroupUser::ready));
}

void OnlinePlayer::ReportBattle(PlayerReport& report, const RoomBattle& battle) const {
    const BattleModel& model = *battle.Model;
    report.IsFighting = model.Room.State.Get() == RoomState::Battle;
    report.HasFinished = model.Room.HasBattleFinished.Get();
    report.Self = Describe(*model.PlayerSelf);
    for (const auto& other : model.OtherPlayers) report.Other = Describe(*other);
    report.ShotsSeen = shotsSeen;
    if (const auto* teams = dynamic_cast<const BattleModelTeam*>(&model)) {
        for (const auto& task : teams->Tasks) report.Scores.push_back(task.Count.Get());
    }
}

SecondPlayer::SecondPlayer(const TestServer& server) : program({"second_player", std::to_string(server.Port())}) {}

SecondPlayer::~SecondPlayer() {
    EXPECT_TRUE(program.Dismiss()) << "The second player did not end cleanly.";
}

const PlayerReport& SecondPlayer::Report() {
    const std::vector<std::string> lines = program.Read();
    if (!lines.empty()) report = FromJson<PlayerReport>(lines.back());
    return report;
}

}  // namespace Tavrin::Ostra::Client
