// The arrows on the HUD that point, for a second, toward whoever has hit the local player.
#pragma once

#include <memory>

#include "common/prelude.h"
#include "engine/reactive/subject.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

class BattleModel;

class CharacterHitDetectorModel {
public:
    struct Hit {
        const Node* Attacker;
        const Node* Victim;
    };

    explicit CharacterHitDetectorModel(BattleModel& battleModel);

    Observable<Hit> HitStreamObservable() const { return hitStreamSubject.AsObservable(); }

    void Init();
    void Deinit() { listening.Dispose(); }

private:
    Subject<Hit> hitStreamSubject;
    Handle<BattleModel> battleModel;
    Subscription listening;
};

class CharacterHitDetectorArrowView final : public ui::View {};

class CharacterHitDetectorArrowsPool final : public ObjectPool<CharacterHitDetectorArrowView> {
public:
    CharacterHitDetectorArrowsPool(ui::Template arrow, ui::Element& mountingAnchor)
        : arrow(std::move(arrow)), mountingAnchor(mountingAnchor) {}

private:
    CharacterHitDetectorArrowView& CreateInstance() override;

    ui::Template arrow;
    ui::Element& mountingAnchor;
};

// Attach it to an element that holds nothing but the arrows. The template points up, and turns about its middle.
class CharacterHitDetectorView final : public ui::View {
public:
    static constexpr Duration ArrowShowingTime = 1s;

    explicit CharacterHitDetectorView(ui::Template arrow) : arrowsPool(std::move(arrow), Root()) {}

    void DrawHit(const Node& attackerTransform, const Node& victimTransform);
    // Takes the arrows that still show away too.
    void Deinit();

private:
    CharacterHitDetectorArrowsPool arrowsPool;
    DisposableGroup disposable;
};

class CharacterHitDetectorPresenter {
public:
    void Init(const CharacterHitDetectorModel& model, CharacterHitDetectorView& view);
    void Deinit();

private:
    Handle<CharacterHitDetectorView> view;
    Subscription forwarding;
};

}  // namespace Tavrin::Ostra::Client
