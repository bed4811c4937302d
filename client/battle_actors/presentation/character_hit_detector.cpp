/*
 * Leads a hit from the event system to an arrow on the HUD. The model keeps only hits on the local
 * player and finds both bodies, the presenter passes them to the view, and the view rents an
 * arrow, turns it and gives it back when its time is up.
 */
#include "client/battle_actors/presentation/character_hit_detector.h"

#include "client/battle_model/gateway/battle_proxy_system_data.h"
#include "client/battle_model/model/battle_model.h"
#include "client/core/events/events_system.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {
namespace {

// Counter-clockwise from straight ahead, as seen from above the victim.
float AttackAngle(const Node& attacker, const Node& victim) {
    constexpr Vec3 Ground(1, 0, 1);
    // Heights are dropped, so an attacker on a roof straight ahead still gives an angle of 0.
    const Vec3 toAttacker = (attacker.Position() - victim.Position()) * Ground;
    // The dot product tells the side and Angle the size: an attacker directly to the right gives
    // -90, one to the left 90.
    return -Sign(glm::dot(victim.Right() * Ground, toAttacker)) * Angle(victim.Forward() * Ground, toAttacker);
}

}  // namespace

CharacterHitDetectorModel::CharacterHitDetectorModel(BattleModel& battleModel) : battleModel(battleModel) {}

void CharacterHitDetectorModel::Init() {
    listening =
        EventsSystem::Instance().GetEvent<PlayerHitEventArgs>().Subscribe([this](const PlayerHitEventArgs& hit) {
            if (!battleModel || !battleModel->IsSelf(hit.TargetId)) return;
            const auto attacker = battleModel->FindPlayer(hit.AttackerId);
            const Node* const victim = battleModel->PlayerSelf->RootObject();
            // A hit is passed over when the attacker is unknown or either player has no body in
            // the scene.
            if (attacker && attacker->RootObject() && victim) hitStreamSubject.Emit({attacker->RootObject(), victim});
        });
}

CharacterHitDetectorArrowView& CharacterHitDetectorArrowsPool::CreateInstance() {
    return arrow.Create<CharacterHitDetectorArrowView>(mountingAnchor);
}

// Each hit gets an arrow of its own, so several can show together. The angle is worked out once
// and does not follow the players afterwards; the nodes are not kept.
void CharacterHitDetectorView::DrawHit(const Node& attackerTransform, const Node& victimTransform) {
    CharacterHitDetectorArrowView& arrow = arrowsPool.Rent();
    arrow.Root().SetRotation(AttackAngle(attackerTransform, victimTransform));
    disposable += Timer(ArrowShowingTime).Subscribe([this, &arrow] { arrowsPool.Return(arrow); });
}

void CharacterHitDetectorView::Deinit() {
    // The timers go first, since each holds a reference to an arrow that the next lines take away.
    disposable.Clear();
    arrowsPool.Clear();
    // Removes the arrows still on loan too. It empties the whole element, which is why nothing
    // else may live in it.
    GetNode().DestroyChildren();
}

void CharacterHitDetectorPresenter::Init(const CharacterHitDetectorModel& model, CharacterHitDetectorView& view) {
    this->view = view;
    forwarding = model.HitStreamObservable().Subscribe(
        [this](const CharacterHitDetectorModel::Hit& hit) { this->view->DrawHit(*hit.Attacker, *hit.Victim); });
}

void CharacterHitDetectorPresenter::Deinit() {
    // The view may have gone before the presenter, hence the handle and the test.
    if (view) view->Deinit();
    forwarding.Dispose();
}

}  // namespace Tavrin::Ostra::Client
