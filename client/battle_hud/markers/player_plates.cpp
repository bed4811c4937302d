/*
 * One plate is reused for whichever enemy is aimed at, while each team mate gets a plate of its
 * own from a template. In the late phase Core places the shown plates and, for mates, stores the
 * distance. BringNearerPlatesForward orders the mates' plates by that distance, and
 * FadeCrowdedPlates walks this order in the layout phase to set Crowded. The next Core turns the
 * flag into a fade, so crowding shows one frame later.
 */
#include "client/battle_hud/markers/player_plates.h"

#include <algorithm>
#include <ranges>

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_hud/markers/world_plates.h"
#include "client/battle_model/model/battle_model.h"
#include "engine/reactive/timers.h"
#include "engine/render/gpu/screen.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float MinDistance = 30;
constexpr float MaxDistance = 60;
constexpr float FaintestAlpha = 0.4F;
constexpr float FadeSeconds = 0.1F;
constexpr float DefaultWidth = 140;
constexpr Duration DeadMarkTime = 4s;
// A plate behind a nearer one gives way entirely: a faint name under a bar reads as clutter.
constexpr float CrowdedAlpha = 0;
// Space kept clear between two plates, in screen pixels.
constexpr float NameMargin = 6;
// The scope's round view, as a share of half the screen's height, a little inside its rim.
constexpr float ScopeViewShare = 0.7F;

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans of 0 to
// 100 and 100 to 200 stay apart.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Only the centre of the plate is tested. On a screen 1080 pixels high it must lie within 0.7 *
// 540 = 378 pixels of the middle.
bool InScopeView(const ui::Rect& footprint) {
    const Vec2 screen = Screen::Size();
    return glm::distance(footprint.Center(), screen / 2.0F) < ScopeViewShare * screen.y / 2;
}

}  // namespace

void UIBattlePlayerInfoView::Init(std::shared_ptr<PlayerOtherModel> player, const BattleCamera& camera) {
    playerModel = std::move(player);
    battleCamera = camera;
    nickname.SetLiteral(playerModel->UserNickname);
}

void UIBattlePlayerInfoView::Deinit() {
    Hide();
    disposable.Clear();
}

void UIBattlePlayerInfoView::Show() {
    // The enemy plate is shown again for each new target, so the bars must first let go of the
    // previous player.
    visibleDisposable.Clear();
    visibleDisposable +=
        WorldPlates::HealthShare(playerModel->HealthModel).Subscribe([this](float share) { hp.SetFill(share); });
    visibleDisposable +=
        WorldPlates::ArmorShare(playerModel->HealthModel).Subscribe([this](float share) { armor.SetFill(share); });
    // A player may lose the body while the plate is up. This check guards Core, which uses the
    // provider without testing it.
    visibleDisposable +=
        EveryFrame(Phase::Late).Subscribe([this] { playerModel->PlayerVisualDataProvider() ? Core() : Hide(); });
    Root().SetAlpha(1);
}

void UIBattlePlayerInfoView::Hide() {
    visibleDisposable.Clear();
    // IsShown reads this alpha, so a hidden plate takes no part in the crowding.
    Root().SetAlpha(0);
}

ui::Rect UIBattlePlayerInfoView::Footprint() {
    const ui::Rect box = nickname.ScreenRect();
    // The name is measured with ample room, then capped by its box. A name 80 units wide at 1.5
    // pixels a unit takes 80 * 1.5 + 6 = 126 pixels, or 63 to each side of the centre.
    const float width = nickname.MeasureContent(Vec2(10000)).x * nickname.ScreenPixelsPerUnit() + NameMargin;
    const Vec2 half{std::min(width, box.Size().x) / 2, box.Size().y / 2};
    ui::Rect footprint{box.Center() - half, box.Center() + half};
    // Half the margin goes on each side, so two neighbouring plates together keep the whole of it.
    for (ui::Element* bar : {&hp, &armor}) {
        const ui::Rect track = bar->Parent()->ScreenRect();
        footprint.Min = glm::min(footprint.Min, track.Min - Vec2(NameMargin / 2));
        footprint.Max = glm::max(footprint.Max, track.Max + Vec2(NameMargin / 2));
    }
    return footprint;
}

void UIBattlePlayerInfoView::Core() {
    const Node& anchor = playerModel->PlayerVisualDataProvider()->GetFrendlyPlayerInfoAnchor();
    WorldPlates::PlaceAbove(Root(), battleCamera->CharacterCamera, anchor.Position());
}

void UIBattleFriendlyPlayerInfoView::Init(std::shared_ptr<PlayerOtherModel> player, const BattleCamera& camera) {
    UIBattlePlayerInfoView::Init(std::move(player), camera);
    disposable += onScreen.Subscribe([this](bool visible) { visible ? Show() : Hide(); });
    // This watch lives in disposable, not in the group that Hide clears; otherwise a plate that
    // left the screen could not come back.
    disposable += EveryFrame().Subscribe([this] {
        const IPlayerVisualDataProvider* const body = playerModel->PlayerVisualDataProvider();
        onScreen.Set(body &&
                     WorldPlates::IsStrictlyInView(battleCamera->CharacterCamera, body->GetAimTrigger().Position()));
    });
    disposable += playerModel->HealthModel.IsDead.Subscribe([this](bool isDead) { OnDeadChanged(isDead); });
}

bool UIBattleFriendlyPlayerInfoView::IsAlive() const {
    return !playerModel->HealthModel.IsDead.Get();
}

void UIBattleFriendlyPlayerInfoView::OnDeadChanged(bool isDead) {
    live.SetActive(!isDead);
    dead.SetActive(isDead);
    // Coming alive drops the pending timer. With a death at 0 s, a return at 2 s and another death
    // at 3 s, the old timer would hide the new mark after one second.
    deadMarkTimer = isDead ? Timer(DeadMarkTime).Subscribe([this] { dead.SetActive(false); }) : Subscription();
}

void UIBattleFriendlyPlayerInfoView::Core() {
    if (playerModel->HealthModel.IsDead.Get()) {
        const Node& anchor = playerModel->PlayerVisualDataProvider()->GetUiAnchor();
        WorldPlates::PlaceAbove(Root(), battleCamera->CharacterCamera, anchor.Position(), 0);
    } else {
        UIBattlePlayerInfoView::Core();
    }

    Distance = glm::distance(playerModel->RootObject()->Position(), battleCamera->GetNode().Position());
    // At 45 units the share is (45 - 60) / (30 - 60) = 0.5, which gives a width of 70. From 48
    // units on it stays at 0.4, and the width at 56.
    const float alpha = std::max(InverseLerp(MaxDistance, MinDistance, Distance), FaintestAlpha);
    // The fade is put on the live part, not on the root: at a root alpha of 0 the plate would
    // count as hidden, lose its Crowded flag and flicker. With frames of 0.02 s the alpha moves by
    // 0.2 a frame.
    live.SetAlpha(MoveTowards(live.Alpha(), Crowded ? CrowdedAlpha : alpha, Time::Delta() / FadeSeconds));
    // Whole units, or a walking mate would have the plate laid out anew in every frame.
    Root().SetWidth(std::round(DefaultWidth * alpha));
}

void UIBattlePlayersInfoView::Init(const PlayerSelfModel& playerSelfModel, const BattleCamera& battleCamera,
                                   BattleModel& model) {
    camera = battleCamera;
    battleModel = model;
    // A plain pointer into the player's model, which therefore has to outlive the use of this
    // view.
    weapons = &playerSelfModel.WeaponsModel;
    disposable += WorldPlates::AimedPlayer(playerSelfModel.AutoAimModel).Subscribe([this](const auto& target) {
        if (!target) return battlePlayerInfoView.Hide();
        battlePlayerInfoView.Init(target, *camera);
        battlePlayerInfoView.Show();
    });

    for (const auto& player : model.FriendlyPlayers) SpawnFrindlyInfoView(player);
    disposable += model.FriendlyPlayers.Added.Subscribe([this](const auto& added) {
        // Only the first spawn creates a plate, so a mate who respawns does not get a second one.
        const auto firstSpawn = added.Item->Spawned.Where(std::identity()).First();
        disposable += firstSpawn.Subscribe([this, player = added.Item] { SpawnFrindlyInfoView(player); });
    });
    disposable += EveryFrame().Subscribe([this] { BringNearerPlatesForward(); });
    disposable += EveryFrame(Phase::Layout).Subscribe([this] { FadeCrowdedPlates(); });
    Toggle(true);
}

void UIBattlePlayersInfoView::Deinit() {
    disposable.Clear();
    battlePlayerInfoView.Deinit();
    for (UIBattleFriendlyPlayerInfoView* plate : std::exchange(friendlyViews, {})) plate->Deinit();
    friendlyAnchor.RemoveChildren();
}

void UIBattlePlayersInfoView::SpawnFrindlyInfoView(const std::shared_ptr<PlayerOtherModel>& player) {
    auto& plate = FindTemplate("friendlyPlate").Create<UIBattleFriendlyPlayerInfoView>(friendlyAnchor);
    plate.Init(player, *camera);
    friendlyViews.push_back(&plate);
    // The captured reference holds because plates are removed only in Deinit, after this
    // subscription has been cleared.
    disposable += battleModel->FriendlyPlayers.Removed.Subscribe([&plate, id = player->PlayerId](const auto& removed) {
        if (removed.Item->PlayerId == id) plate.Deinit();
    });
}

// One pass of a bubble sort a frame is enough, since the order changes slowly.
void UIBattlePlayersInfoView::BringNearerPlatesForward() {
    // The farthest comes first and the nearest last, on top. Distances 10, 20, 30 become 20, 30,
    // 10 in one frame and 30, 20, 10 in the next. Equal distances stay put, so such plates do not
    // swap back and forth.
    for (size_t index = 1; index < friendlyViews.size(); ++index) {
        if (friendlyViews[index - 1]->Distance >= friendlyViews[index]->Distance) continue;
        std::swap(friendlyViews[index - 1], friendlyViews[index]);
        // The index in the list serves as the sibling index, so the anchor's children must match
        // friendlyViews one to one.
        friendlyViews[index]->Root().SetSiblingIndex(static_cast<int>(index));
    }
}

// The plate of the enemy under the aim comes first, then the mates' from the nearest. A plate whose name or bars
// would meet a plate already drawn fades until they part.
void UIBattlePlayersInfoView::FadeCrowdedPlates() {
    std::vector<ui::Rect> drawn;
    if (battlePlayerInfoView.IsShown()) drawn.push_back(battlePlayerInfoView.Footprint());
    for (UIBattleFriendlyPlayerInfoView* plate : std::views::reverse(friendlyViews)) {
        // Cleared before the checks below, so that a hidden or dead mate does not keep an old
        // flag.
        plate->Crowded = false;
        if (!plate->IsShown() || !plate->IsAlive()) continue;
        const ui::Rect footprint = plate->Footprint();
        plate->Crowded =
            std::ranges::any_of(drawn, [&footprint](const ui::Rect& other) { return Overlap(footprint, other); }) ||
            (weapons->Scope.Get() && !InScopeView(footprint));
        // A faded plate takes up no space: if B meets A, and C meets only B, then B fades and C
        // stays.
        if (!plate->Crowded) drawn.push_back(footprint);
    }
}

}  // namespace Tavrin::Ostra::Client
