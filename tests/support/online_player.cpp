/*
 * Turns text commands into play and the state of the game into reports. Do either acts at once or
 * stores a standing order, which Update carries out frame by frame while the player lives in a
 * running battle. Report collects errors, the screen, and then the lobby or the battle, whichever
 * there is. SecondPlayer does the same across a process boundary: it passes a secret file to a
 * child program, writes commands to it and reads reports back as lines of JSON.
 */
#include "tests/support/online_player.h"

#include <sstream>

#include "client/app/states/matchmaking_state.h"
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/presentation/character_skin.h"
#include "client/battle_actors/replication/net_visual_controllers.h"
#include "client/battle_flow/gateway/battle_proxy_system_online.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_net/connection/game_hub.h"
#include "client/core/content/content_system.h"
#include "client/core/events/events_system.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"
#include "engine/ui/widgets/text.h"
#include "tests/support/offline_battle.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::Client {

namespace {

// Both bounds are exclusive. The spots that FiringSpots puts around a target are 3 to the side, so
// a larger minimum could rule them out.
constexpr float NearestShot = 2.5F;
constexpr float FarthestShot = 14;
constexpr float ClearOfThePoint = 8;
constexpr float WalkLength = 1.5F;
constexpr Duration TimeAtOneSpot = 6s;

PlayerReport::Soldier Describe(const PlayerModelBase& player) {
    const Vec3 place = player.RootObject()->Position();
    // A key of zero or less is reported as an empty string, so a test can tell that no weapon is
    // in hand.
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
    // The line must be free both from the spot and from 0.6 above it, so cover that blocks just
    // one of the two rules the spot out.
    return distance > NearestShot && distance < FarthestShot &&
           !Physics::Linecast(from, chest, MaskOf(Layers::Default)) &&
           !Physics::Linecast(from + Axis::Up * 0.6F, chest, MaskOf(Layers::Default));
}

// On the bots' paths, then right round the target. None is in the capture point, where the hunter would score.
std::vector<Vec3> FiringSpots(const RoomBattle& battle, Vec3 feet, Vec3 chest) {
    std::vector<Vec3> spots;
    for (const CoreBotPathPoint& point : battle.Location->CoreBotPathPointContainer.PathPoints) {
        spots.push_back(point.Anchor);
    }
    // These come after the path points, and Hunt goes through the list in order, so they are used
    // last.
    for (const Vec3& side : {Vec3(3, 1, 0), Vec3(0, 1, 3), Vec3(-3, 1, 0), Vec3(0, 1, -3)})
        spots.push_back(feet + side);

    // Null in modes without a capture point, where the distance to it is then not checked.
    const auto* capture = dynamic_cast<const BattleGeometryContainerCTP*>(battle.Geometry.Get());
    std::erase_if(spots, [&](Vec3 spot) {
        // The line is cast back from the chest as well, since a cast can answer differently from
        // its other end, for instance when it starts inside a shape.
        return !IsGoodShot(spot, chest) || Physics::Linecast(chest, spot, MaskOf(Layers::Default)) ||
               (capture && glm::distance(spot, capture->CtpPointController.GetNode().Position()) < ClearOfThePoint);
    });
    return spots;
}

}  // namespace

OnlinePlayer::OnlinePlayer(GameTest& game) : game(game) {
    running += KeepRealTime();
    running += EveryFrame().Subscribe([this] { Update(); });
}

void OnlinePlayer::Do(const std::string& command) {
    std::string verb;
    int number = 0;
    std::istringstream words(command);
    // The first word is the verb and the remainder stays whole, inner spaces included, so "type
    // two words" types "two words". The number is read from the same remainder and is 0 if there
    // is none, as in "hunt" alone.
    words >> verb;
    std::string rest;
    std::getline(words >> std::ws, rest);
    // Comes before the other verbs and also returns true for a touch that failed, so that a failed
    // one is not taken for a standing order below.
    if (Touch(verb, rest)) return;
    std::istringstream(rest) >> number;

    if (verb == "level") return game.ShowLevel(number);
    if (verb == "befriend") return game.System<FriendsSystem>().SendFriendRequest(number);
    if (verb == "approve")
        return game.System<FriendsSystem>().ApproveFriendRequest(number, game.System<MetaModel>().Index);
    if (verb == "invite") return game.System<GroupsSystem>().AddUser(number);
    if (verb == "ready") return game.System<GroupsSystem>().ReadyUser(true);
    if (verb == "start") return EventsSystem::Instance().Publish(BattleRequestArgs{});
    if (verb == "buy") {
        const auto& item = GetContent<BankItemContentDataCollection>().GetValue(rest);
        game.System<BankHardSystem>().PurchaseHardItem(item, false);
        return;
    }
    // This and "quit" need a battle that has loaded, because CurrentBattle is null otherwise.
    if (verb == "leave") return CurrentBattle(game)->Gateway->Leave();
    if (verb == "quit") return CurrentBattle(game)->Gateway->Quit(false);
    if (verb == "respawn") return Respawn();
    if (verb == "search") {
        return game.Machine().ChangeState(GameStateType::Matchmaking,
                                          MetaToMatchmakingPayload{MetaDataGatherer(game.Machine()).Gather()});
    }
    if (verb == "reroute") {
        // The new address has to be set before ReInit, which starts the hub again.
        game.System<GameHub>().SetServer("127.0.0.1", std::to_string(number), HubProtocol::Application);
        game.System<GameHub>().ReInit();
        return;
    }
    // Whatever is not handled above becomes the standing order. "rest" has no branch in Update:
    // the player just stands and looks at the sky.
    order = verb;
    killsWanted = number;
    // Clearing these makes a repeated order start afresh: a second "walk" goes on from where the
    // first ended, and a hunter picks its first spot without waiting.
    walkStart.reset();
    nextChangeOfSpot = 0;
    spotsTried = 0;
}

// A touch that misses is the player's mistake, so it is reported and the game goes on.
bool OnlinePlayer::Touch(const std::string& verb, const std::string& rest) {
    try {
        // The wait gives up after 300 frames and the tap is tried all the same, so an element that
        // never shows ends as an error in the report.
        if (verb == "tap") {
            // As a player does, who waits for what he means to touch to come up.
            for (int frame = 0; frame < 300 && !Testing::TryFindShown(rest); ++frame) game.Step();
            game.StepFor(300ms);
            return game.finger.Tap(rest), true;
        }
        if (verb == "type") return game.finger.Type(rest), true;
    } catch (const std::exception& error) {
        errors.push_back(fmt::format("{} {}: {}", verb, rest, error.what()));
        return true;
    }
    if (verb != "watch") return false;
    // Each "watch" replaces the list: after "watch a b" and then "watch c" only c is reported, and
    // "watch" alone empties it.
    watchedIds.clear();
    std::istringstream ids(rest);
    for (std::string id; ids >> id;) watchedIds.push_back(id);
    return true;
}

void OnlinePlayer::Respawn() const {
    const RoomBattle& battle = *CurrentBattle(game);
    PlayerSelfModel& self = *battle.Model->PlayerSelf;
    // For a living player the command does nothing, so one that comes late does no harm.
    if (!self.HealthModel.IsDead.Get()) return;
    self.HealthModel.TryRespaw = true;
    battle.Gateway->Respawn(self);
}

void OnlinePlayer::Update() {
    RoomBattle* battle = CurrentBattle(game);
    if (!battle) return;
    // Different streams mean a new battle. The count starts again from 0 and the assignment to
    // counting ends the old subscription. This stands above the checks on the room and the player,
    // so shots are counted even while the player is dead. The cast to a reference throws if the
    // battle is not an online one.
    if (watched.Get() != battle->Streams.get()) {
        watched = *battle->Streams;
        shotsSeen = 0;
        counting = dynamic_cast<BattleProxySystemOnlineModel&>(*watched).OnShoot.Subscribe([this] { ++shotsSeen; });
    }
    const BattleModel& model = *battle->Model;
    if (!model.PlayerSelf || model.Room.State.Get() != RoomState::Battle) return;

    PlayerSelfModel& self = *model.PlayerSelf;
    if (self.HealthModel.IsDead.Get()) return;

    Node& body = *self.RootObject();
    // Set in the first frame in which the player is alive in a running battle, not when the order
    // is given, so time spent loading or dead does not use up the walk.
    if (!walkStart) walkStart = body.Position();
    const bool isWalking = order == "walk" && glm::distance(body.Position(), *walkStart) < WalkLength;
    self.SelfVisualController()->CharacterControl().Move({0, isWalking ? 1 : 0});
    // Compares the total for the battle: with 2 kills already made, "hunt 3" looks for one more
    // and "hunt 2" is over at once.
    const bool isHunting = order == "hunt" && self.StatisticsModel.Kills.Get() < killsWanted;
    for (const auto& enemy : model.EnemyPlayers) {
        // Returns before the turn to the sky below, which would pull the aim off the enemy.
        if (isHunting && !enemy->HealthModel.IsDead.Get()) return Hunt(*battle, *enemy);
    }
    // At the sky, where automatic fire finds nobody.
    TurnToward(self, body.Position() + body.Rotation() * Vec3(0, 12, 10));
    if (order != "capture") return;
    // The cast throws in a mode without a capture point, so "capture" belongs to that mode alone.
    const auto& point = dynamic_cast<BattleGeometryContainerCTP&>(*battle->Geometry).CtpPointController;
    // The player is moved only while outside the point, and is left alone once the game counts him
    // in.
    if (!point.SelfInPoint.Get()) body.SetPosition(point.GetNode().Position());
}

// Steps straight to a spot with a clear shot, since finding the way there is not what is tested.
void OnlinePlayer::Hunt(const RoomBattle& battle, const PlayerOtherModel& enemy) {
    const PlayerSelfModel& self = *battle.Model->PlayerSelf;
    const Vec3 chest = enemy.PlayerVisualDataProvider()->GetAimTrigger().Position();
    TurnToward(self, chest);
    // The aim follows the enemy in every frame, but the place changes only once per TimeAtOneSpot.
    if (Time::Now() < nextChangeOfSpot) return;

    const std::vector<Vec3> spots = FiringSpots(battle, enemy.RootObject()->Position(), chest);
    // The time of the next change is left as it was, so the search is repeated in the next frame.
    if (spots.empty()) return;
    // The counter wraps round the list: with 4 spots, a count of 5 gives the one at index 1. The
    // list is built anew each time, so an index may mean another place than before. Spots lie
    // above the ground and the root at the feet: a spot 1 above the target's feet puts the root
    // 0.05 above them.
    self.RootObject()->SetPosition(spots[spotsTried++ % spots.size()] - Axis::Up * 0.95F);
    nextChangeOfSpot = Time::Now() + TimeAtOneSpot.count();
}

PlayerReport OnlinePlayer::Report() {
    // Errors pile up here and every report carries them all, so a reader that skips a report
    // misses none.
    for (std::string& error : game.TakeErrors()) errors.push_back(std::move(error));
    PlayerReport report{.Index = game.System<MetaModel>().Index,
                        .Gold = game.System<MetaModel>().GetMoneyAmount(MoneyType::Gold),
                        .Errors = errors};
    ReportScreen(report);
    // Outside the lobby its fields keep their defaults, and likewise the battle's fields outside a
    // battle.
    if (game.State() == GameStateType::Meta) ReportLobby(report);
    if (const RoomBattle* battle = CurrentBattle(game); battle && battle->Model->PlayerSelf)
        ReportBattle(report, *battle);
    return report;
}

void OnlinePlayer::ReportScreen(PlayerReport& report) const {
    report.Nickname = game.System<MetaModel>().UserNickname.Get();
    if (const auto top = GameTest::TopWindow()) report.TopWindow = static_cast<int>(*top);
    if (Testing::TryFindShown("messageText")) report.Toast = Testing::ShownText("messageText");
    for (const std::string& id : watchedIds) {
        if (Testing::TryFindShown(id)) report.Seen.push_back(id);
    }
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
    // With several other players the last one stays in the report. With none, Other remains empty.
    for (const auto& other : model.OtherPlayers) {
        report.Other = Describe(*other);
        report.OtherNickname = other->UserNickname;
    }
    // A std::function rather than a plain lambda, because it calls itself by name to go down the
    // tree.
    const std::function<void(const ui::Element&)> gather = [&](const ui::Element& element) {
        const auto* label = dynamic_cast<const ui::Text*>(&element);
        if (label && label->Id() == "nickname" && element.IsShown()) report.Plates.push_back(label->GetText());
        for (const ui::Element* child : element.Children()) gather(*child);
    };
    for (const char* plates : {"friendlyPlates", "enemyPlate"}) {
        if (const ui::Element* root = Testing::TryFindShown(plates)) gather(*root);
    }
    report.ShotsSeen = shotsSeen;
    // In a battle without teams Scores stays empty.
    if (const auto* teams = dynamic_cast<const BattleModelTeam*>(&model)) {
        for (const auto& task : teams->Tasks) report.Scores.push_back(task.Count.Get());
    }
}

namespace {

// The child is given the path of this file, which keeps the secret itself off its command line.
std::filesystem::path WriteSecret(const std::filesystem::path& folder, const std::string& secret) {
    const std::filesystem::path file = folder / "outside_secret";
    WritePrivateFile(file, secret);
    return file;
}

}  // namespace

// The folder is declared before the program, so it exists when the secret is written and is
// removed only after the program member is gone.
SecondPlayer::SecondPlayer(const TestServer& server, const std::string& outsideSecret)
    : program({"second_player", std::to_string(server.Port()), WriteSecret(secretFolder.Path, outsideSecret)}) {}

SecondPlayer::~SecondPlayer() {
    // An expectation marks the test as failed without throwing, which a destructor must not do.
    EXPECT_TRUE(program.Dismiss()) << "The second player did not end cleanly.";
}

const PlayerReport& SecondPlayer::Report() {
    const std::vector<std::string> lines = program.Read();
    // Only the newest line is parsed. If nothing has come since the last call, the previous report
    // is returned, and before the first one a report of defaults.
    if (!lines.empty()) report = FromJson<PlayerReport>(lines.back());
    return report;
}

}  // namespace Tavrin::Ostra::Client
