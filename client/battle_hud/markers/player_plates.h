// The plates with name, health and armour over the enemy under the aim and over every team mate in view.
#pragma once

#include <memory>
#include <vector>

#include "client/battle_hud/battle_hud_view_base.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleModel;
class PlayerOtherModel;
class PlayerSelfModel;
struct PlayerWeaponsModel;

class UIBattlePlayerInfoView : public ui::View {
public:
    UIBattlePlayerInfoView() { Root().SetAlpha(0); }

    virtual void Init(std::shared_ptr<PlayerOtherModel> player, const BattleCamera& camera);
    void Deinit();
    void Show();
    void Hide();
    bool IsShown() const { return Root().Alpha() > 0; }
    // Where its name and bars are drawn, the name as wide as itself.
    ui::Rect Footprint();

protected:
    // Places the plate, once a frame while it is shown.
    virtual void Core();

    std::shared_ptr<PlayerOtherModel> playerModel;
    Handle<const BattleCamera> battleCamera;
    DisposableGroup disposable;

private:
    ui::Text& nickname = Find<ui::Text>("nickname");
    ui::Image& hp = Find<ui::Image>("hp");
    ui::Image& armor = Find<ui::Image>("armor");
    DisposableGroup visibleDisposable;
};

// Fades and narrows with distance.
class UIBattleFriendlyPlayerInfoView final : public UIBattlePlayerInfoView {
public:
    void Init(std::shared_ptr<PlayerOtherModel> player, const BattleCamera& camera) override;

    bool IsAlive() const;

    float Distance = 0;
    // Over a nearer plate: it fades, so that a name never prints over another plate.
    bool Crowded = false;

private:
    void Core() override;
    void OnDeadChanged(bool isDead);

    ui::Element& live = Find("live");
    ui::Element& dead = Find("dead");
    ObservableValue<bool> onScreen;
    Subscription deadMarkTimer;
};

class UIBattlePlayersInfoView final : public BattleHUDViewBase {
public:
    void Init(const PlayerSelfModel& playerSelfModel, const BattleCamera& battleCamera, BattleModel& model);
    void Deinit();

private:
    void SpawnFrindlyInfoView(const std::shared_ptr<PlayerOtherModel>& player);
    void BringNearerPlatesForward();
    void FadeCrowdedPlates();

    UIBattlePlayerInfoView& battlePlayerInfoView = Attach<UIBattlePlayerInfoView>("enemyPlate");
    ui::Element& friendlyAnchor = Find("friendlyPlates");
    // In drawing order.
    std::vector<UIBattleFriendlyPlayerInfoView*> friendlyViews;
    Handle<const BattleCamera> camera;
    Handle<BattleModel> battleModel;
    // Through a scope only its round view is seen; the rest of the screen is the scope's black.
    const PlayerWeaponsModel* weapons = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
