#include "tests/support/newcomer_player.h"

#include <cmath>

#include "client/battle_actors/bots/core_bot_path.h"
#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/timers.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {
namespace {

// Further off, a soldier is a few pixels tall on a phone and goes unnoticed.
constexpr float SightDistance = 35;
// The edges of the picture, where the HUD's controls sit, are not looked at.
constexpr float ScreenMargin = 0.08F;
// From the moment an enemy is in the picture to the first turn of the hand.
constexpr float ReactionSeconds[] = {0.3F, 0.5F};
// The hand closes this share of the way each second, and turns no faster than that.
constexpr float AimGain = 7;
constexpr float FastestTurnDegreesPerSecond = 220;
// Where on the enemy the hand settles: a spread around the chest, drawn anew now and then.
constexpr float AimErrorMetres = 0.35F;
constexpr float AimErrorSeconds[] = {0.4F, 0.9F};
// How long a lost enemy is looked for where it was.
constexpr double SearchSeconds = 1.0;
constexpr Duration RespawnAfter = 6s;

Vec3 ChestOf(const PlayerOtherModel& enemy) {
    return enemy.PlayerVisualDataProvider()->GetAimTrigger().Position();
}

}  // namespace

NewcomerPlayer::NewcomerPlayer(RoomBattle& battle, unsigned seed)
    : battle(battle), camera(Stage::Find<BattleCamera>()->CharacterCamera), random(seed) {
    running += EveryFrame().Subscribe([this] { Update(); });
    running += battle.Model->PlayerSelf->HealthModel.IsDead.Subscribe([this](bool isDead) {
        goal = nullptr;
        target = nullptr;
        respawn.Dispose();
        if (isDead) {
            respawn = Timer(RespawnAfter).Subscribe([this] {
                this->battle.Gateway->Respawn(*this->battle.Model->PlayerSelf);
            });
        }
    });
}

float NewcomerPlayer::Uniform(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
}

const PlayerOtherModel* NewcomerPlayer::SpotEnemy(const PlayerSelfModel& self) const {
    const PlayerOtherModel* spotted = nullptr;
    float nearestToCrosshair = 1;
    for (const auto& enemy : battle.Model->EnemyPlayers) {
        if (enemy->HealthModel.IsDead.Get() || !enemy->PlayerVisualDataProvider()) continue;
        const Vec3 chest = ChestOf(*enemy);
        const Vec3 onScreen = camera.WorldToViewportPoint(chest);
        const bool inPicture = onScreen.z > 0 && onScreen.z < SightDistance && onScreen.x > ScreenMargin &&
                               onScreen.x < 1 - ScreenMargin && onScreen.y > ScreenMargin &&
                               onScreen.y < 1 - ScreenMargin;
        if (!inPicture || !CanSee(self, chest)) continue;
        const float fromCrosshair = glm::length(Vec2(onScreen.x, onScreen.y) - Vec2(0.5F));
        if (fromCrosshair >= nearestToCrosshair) continue;
        spotted = enemy.get();
        nearestToCrosshair = fromCrosshair;
    }
    return spotted;
}

void NewcomerPlayer::Update() {
    const PlayerSelfModel& self = *battle.Model->PlayerSelf;
    if (self.HealthModel.IsDead.Get()) return;
    const double now = Time::Now();
    const PlayerOtherModel* const spotted = SpotEnemy(self);
    // A target that goes out of sight is held for a moment; another enemy takes its place only once it is lost.
    if (spotted && (spotted == target || !target || now - lostAt > SearchSeconds)) {
        if (spotted != target) {
            target = spotted;
            noticedAt = now;
            reaction = Uniform(ReactionSeconds[0], ReactionSeconds[1]);
            aimErrorUntil = 0;
        }
        lostAt = now;
    }
    if (target && (target->HealthModel.IsDead.Get() || now - lostAt > SearchSeconds)) target = nullptr;
    if (!target) return Patrol(self);
    StandStill(self);
    if (now - noticedAt >= reaction) Aim(self);
}

void NewcomerPlayer::Aim(const PlayerSelfModel& self) {
    const double now = Time::Now();
    if (now >= aimErrorUntil) {
        std::normal_distribution<float> spread(0, AimErrorMetres);
        aimError = Vec3(spread(random), spread(random), spread(random));
        aimErrorUntil = now + Uniform(AimErrorSeconds[0], AimErrorSeconds[1]);
    }
    const Vec3 aimPoint = ChestOf(*target) + aimError;
    const Node& eyes = camera.GetNode();
    const Vec3 facing = EulerAngles(eyes.Rotation());
    const Vec3 wanted = EulerAngles(LookRotation(aimPoint - eyes.Position()));
    const float remaining = glm::length(Vec2(DeltaAngle(facing.y, wanted.y), DeltaAngle(facing.x, wanted.x)));
    const float step =
        std::min(remaining * std::min(1.0F, AimGain * Time::Delta()), FastestTurnDegreesPerSecond * Time::Delta());
    // A hand never makes exactly the same move twice, and the look input ignores a repeated one.
    tremor = -tremor;
    TurnToward(self, aimPoint, step * (1 + tremor));
}

void NewcomerPlayer::Patrol(const PlayerSelfModel& self) {
    const CoreBotPathPointContainer& paths = battle.Location->CoreBotPathPointContainer;
    const Vec3 position = self.RootObject()->Position() + Axis::Up;
    if (!goal) goal = &paths.GetNearestPathPoint(position);
    if (glm::distance(position, goal->Anchor) < 1) goal = &paths.GetNextPathPoint(*goal);
    WalkToward(self, goal->Anchor);
}

}  // namespace Tavrin::Ostra::Client
