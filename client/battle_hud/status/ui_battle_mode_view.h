// The two teams' scores, and in capture-the-point who holds the point, with a marker over it in the world.
#pragma once

#include "client/battle_hud/battle_hud_view_base.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class BattleMatchController;
class BattleMatchCTPController;
class BattleModel;
class BattleModelCTP;
class BattleModelTDM;
struct SystemBattleConfig;

// One team's figure and bar.
class UITeamScoreView final : public ui::View {
public:
    // Replays the pulse at each call, so it is meant for changes of the score.
    void Show(int count, float share);
    // The team's score is rising.
    void SetArrows(bool shown) { arrows.SetActive(shown); }

private:
    ui::Text& text = Find<ui::Text>("score");
    ui::Image& fillImage = Find<ui::Image>("fill");
    ui::Element& arrows = Find("arrows");
};

// The team deathmatch panel, visible from Init to Deinit through the root's alpha.
class UITDMView final : public ui::View {
public:
    void Init(BattleModelTDM& battleModel);
    void Deinit();

private:
    ui::Text& killLeftCount = Find<ui::Text>("killLeftCount");
    UITeamScoreView& teamSelf = Attach<UITeamScoreView>("teamSelf");
    UITeamScoreView& teamEnemy = Attach<UITeamScoreView>("teamEnemy");
    // Holds the score subscriptions, whose callbacks use this view.
    DisposableGroup disposable;
};

// The point's flag and the ring of its capture, in its holder's colour.
class UICTPPointDial final : public ui::View {
public:
    // The dial keeps no subscriptions of its own, as the group passed in decides how long it
    // follows the model.
    void Bind(const BattleModelCTP& battleModel, const SystemBattleConfig& config, DisposableGroup& group);

private:
    ui::Image& circle = Find<ui::Image>("circle");
    ui::Image& flagIcon = Find<ui::Image>("flagIcon");
};

// The marker over the capture point. It is switched off whenever its anchor is out of view.
class UICTPPointInfoView final : public ui::View {
public:
    // The anchor and camera are held by handle and read every frame, so both must stay alive until
    // Deinit.
    void Init(const Node& anchor, const BattleCamera& camera, const BattleModelCTP& battleModel,
              const SystemBattleConfig& config);
    void Deinit();

private:
    // Attached to this view's own root rather than to a named child, so the marker itself is the
    // dial.
    UICTPPointDial& dial = ui::Attach<UICTPPointDial>(Root());
    DisposableGroup disposable;
};

class UICTPView final : public ui::View {
public:
    void Init(BattleModelCTP& battleModel, const BattleMatchCTPController& controller, const BattleCamera& camera,
              const SystemBattleConfig& config);
    void Deinit();

private:
    // Lights the arrows of the team that is gaining points, or of neither.
    void ShowWhoScores(const BattleModelCTP& battleModel);

    UICTPPointDial& dial = Attach<UICTPPointDial>("dial");
    ui::Element& pointStatusText = Find("pointStatusText");
    UICTPPointInfoView& uiCTPPointInfoView = Attach<UICTPPointInfoView>("pointMarker");
    UITeamScoreView& teamSelf = Attach<UITeamScoreView>("teamSelf");
    UITeamScoreView& teamEnemy = Attach<UITeamScoreView>("teamEnemy");
    // The player's team number, taken at Init and not updated afterwards.
    int ownTeam = 0;
    DisposableGroup disposable;
};

// Both panels are attached from the start, but Init starts at most one of them, by match mode.
class UIBattleModeView final : public BattleHUDViewBase {
public:
    // The controller and the camera matter only in capture mode.
    void Init(BattleModel& battleModel, const BattleMatchController& battleMatchController,
              const BattleCamera& battleCamera, const SystemBattleConfig& systemBattleConfig);
    void Deinit();

private:
    UICTPView& uiCTPView = Attach<UICTPView>("ctp");
    UITDMView& uiTDMView = Attach<UITDMView>("tdm");
};

}  // namespace Tavrin::Ostra::Client
