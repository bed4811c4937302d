// The small pieces of a weapon's title: its grade stars, the countdown of a running upgrade and its battle bonus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/ui_store/widgets/ui_weapon_model.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

class ArsenalWeaponGradeStarView final : public ui::View {
public:
    enum class State { Active, Inactive, Empty };

    void SetState(State state);

private:
    ui::Element& activeImage = Find("activeImage");
    ui::Element& inactiveImage = Find("inactiveImage");
    ui::Element& emptyImage = Find("emptyImage");
};

// Its layout is widgets/weapon_grade: one star for each upgrade step, and one that stands for the top grade.
class ArsenalWeaponGradeView final : public ui::View {
public:
    using State = ArsenalWeaponGradeStarView::State;

    void Init(int totalStars);
    // The stars up to `starIndex` are reached; while upgrading, the next one is being reached.
    void SetStars(int starIndex, bool upgrading);
    void Deinit();

    State FilledStars = State::Active;
    State FirstEmptyStar = State::Inactive;
    State OtherEmptyStars = State::Empty;

    const std::vector<ArsenalWeaponGradeStarView*>& Stars() const { return gradeStarInstances; }

private:
    ui::Element& originalGroup = Find("originalGroup");
    ui::Element& fullGroup = Find("fullGroup");
    ui::Element& gradeStarParent = Find("gradeStarParent");
    ui::Element& finalStarParent = Find("finalStarParent");
    ui::Template gradeStarTemplate = FindTemplate("gradeStarTemplate");
    ui::Template gradeStarFinalTemplate = FindTemplate("gradeStarFinalTemplate");
    std::vector<ArsenalWeaponGradeStarView*> gradeStarInstances;
    ArsenalWeaponGradeStarView* finalStar = nullptr;
    int maxGradeCount = 0;
};

// Shown while the weapon's upgrade runs, with the time left.
class UIWeaponTitleUpgradeTimerView final : public ui::View {
public:
    void Init(std::shared_ptr<UIWeaponModel> weapon, TimeSystem& time);
    void Deinit() {
        ticking.Dispose();
        upgradeStarted.Dispose();
    }

private:
    void OnTimeChanged(std::int64_t currentTime);

    ui::Element& anchor = Root();
    ui::Text& upgradeTimer = Find<ui::Text>("upgradeTimer");
    std::shared_ptr<UIWeaponModel> weaponModel;
    Subscription ticking;
    Subscription upgradeStarted;
};

// The extra experience and silver that the weapon earns in a battle.
class UIWeaponBoostWidget final : public ui::View {
public:
    void Init(const WeaponContentDataDocument& weaponContent);
    void Deinit() {}

    // The whole per cent nearest to the multiplier's gain, within 0 to 100.
    static int BoostPercent(float multiplier);

private:
    ui::Element& anchor = Root();
    ui::Text& boosterText = Find<ui::Text>("boosterText");
};

}  // namespace Tavrin::Ostra::Client
