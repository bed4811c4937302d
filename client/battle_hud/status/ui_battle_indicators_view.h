// The player's own health, armour and magazine, the glow of low health and of healing, and where hits come from.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "client/battle_actors/presentation/character_hit_detector.h"
#include "client/battle_hud/battle_hud_view_base.h"

namespace Tavrin::Ostra::Client {

struct PlayerWeaponSlotModel;

// A glow that plays its clips in order. Hide fades it out, while Init and Deinit cut it off at
// once.
class UIBattleLowHpAndHealIndicator final : public ui::View {
public:
    // Animations of the theme, played one after another.
    explicit UIBattleLowHpAndHealIndicator(std::vector<std::string_view> clips) : showAnimations(std::move(clips)) {}

    void Init() { ForceHide(); }
    void Deinit() { ForceHide(); }
    void Show();
    void Hide();

private:
    void ForceHide();

    // Must not be empty, as Show plays the first clip unconditionally. The views do not own their
    // text, so it must outlive this object.
    std::vector<std::string_view> showAnimations;
    // Active only while clips are still waiting their turn.
    Subscription queue;
};

class UIBattleIndicatorsView final : public BattleHUDViewBase {
public:
    void Init(BattleModel& battleModel);
    void Deinit();

private:
    void OnShown() override;
    void OnHidden() override;
    void BindMagazine(const PlayerWeaponSlotModel& slot);
    void SetLowHp(bool low);

    CharacterHitDetectorView& characterHitDetectorView =
        Attach<CharacterHitDetectorView>("arrows", FindTemplate("arrow"));
    ui::Text& ammoCurrentText = Find<ui::Text>("ammoCurrentText");
    ui::Text& ammoBarrelText = Find<ui::Text>("ammoBarrelText");
    ui::Image& hpIndicator = Find<ui::Image>("hpIndicator");
    ui::Image& armorIndicator = Find<ui::Image>("armorIndicator");
    UIBattleLowHpAndHealIndicator& battleLowHpIndicator =
        Attach<UIBattleLowHpAndHealIndicator>("lowHp", std::vector<std::string_view>{"fade-in", "heartbeat"});
    UIBattleLowHpAndHealIndicator& battleHealIndicator =
        Attach<UIBattleLowHpAndHealIndicator>("heal", std::vector<std::string_view>{"fade-in", "heal-glow"});

    // The last state passed to SetLowHp, against which the next is compared.
    bool lowHpShowed = false;
    // Exists only between Init and Deinit, as it needs a battle model. Declared before the
    // presenter, so it is destroyed after it.
    std::optional<CharacterHitDetectorModel> characterHitDetectorModel;
    CharacterHitDetectorPresenter characterHitDetectorPresenter;
    // Kept out of the group because it is replaced at each change of weapon slot, while the others
    // last until Deinit.
    Subscription magazine;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
