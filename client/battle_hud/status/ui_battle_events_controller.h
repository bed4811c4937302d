// The strip of medals that the player earns. They start one at a time, each pushing the older ones aside.
#pragma once

#include <deque>
#include <vector>

#include "client/battle_hud/battle_hud_view_base.h"
#include "common/content/battle_enums.h"

namespace Tavrin::Ostra::Client {

struct BattleEventArgs;
struct SystemBattleConfig;

// Engaged lasts from Show until the fade-out timer ends, and only a Free slot is given a new
// medal.
enum class UIBattleEventViewState { Free = 0, Engaged = 1 };

class UIBattleEventView final : public ui::View {
public:
    void Init(const SystemBattleConfig& config);
    void Deinit();
    void Show(float size, BattleEvent eventType, float alpha);
    // Makes way for a newer one.
    void Roll(float sizeMod, float alphaMod);
    void FadeOut();

    UIBattleEventViewState State = UIBattleEventViewState::Free;

private:
    // Width is in the units of the root's size and is turned into a scale. X is the offset from
    // the resting place.
    struct Look {
        float Width = 0;
        float Alpha = 0;
        float X = 0;
    };

    void Ease();
    void SetLook(Look value);

    ui::Image& icon = Find<ui::Image>("icon");
    const SystemBattleConfig* battleConfig = nullptr;
    Look look;
    // The target that look eases towards each frame.
    Look next;
    DisposableGroup disposable;
};

class UIBattleEventsController final : public BattleHUDViewBase {
public:
    UIBattleEventsController();

    // Keeps only the address, so the config must outlive this view.
    void Init(const SystemBattleConfig& config) { battleConfig = &config; }
    void Deinit();

private:
    void OnShown() override;
    void OnHidden() override { Deinit(); }
    void Enqueue(const BattleEventArgs& batch);
    void ShowNext();
    void ShowEvent(BattleEvent eventType);

    // Filled once in the constructor and then reused, so medals are not created during battle.
    std::vector<UIBattleEventView*> eventSlots;
    std::deque<BattleEvent> tasks;
    // Set while the gap between two medal starts is running.
    bool lockNextEvent = false;
    const SystemBattleConfig* battleConfig = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
