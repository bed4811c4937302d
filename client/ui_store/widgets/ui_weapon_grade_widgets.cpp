/*
 * Draws a weapon's grade stars, its upgrade countdown and its battle bonus. The star view builds
 * its stars once in Init and afterwards only changes their states, so SetStars must follow Init.
 * The countdown is recomputed from server time on every tick and keeps no remaining time of its
 * own.
 */
#include "client/ui_store/widgets/ui_weapon_grade_widgets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/time_system.h"

namespace Tavrin::Ostra::Client {

void ArsenalWeaponGradeStarView::SetState(State state) {
    activeImage.SetActive(state == State::Active);
    inactiveImage.SetActive(state == State::Inactive);
    emptyImage.SetActive(state == State::Empty);
}

// Adds to the list without clearing it, so a Deinit must come between two calls. The last star in
// the row uses the final template, and one more of that kind goes under its own parent, outside
// the row that SetStars recolours. A negative total counts as zero.
void ArsenalWeaponGradeView::Init(int totalStars) {
    maxGradeCount = std::max(totalStars, 0);
    for (int index = 0; index < maxGradeCount; ++index) {
        const ui::Template& kind = index == maxGradeCount - 1 ? gradeStarFinalTemplate : gradeStarTemplate;
        auto& star = kind.Create<ArsenalWeaponGradeStarView>(gradeStarParent);
        star.SetState(State::Active);
        gradeStarInstances.push_back(&star);
    }
    finalStar = &gradeStarFinalTemplate.Create<ArsenalWeaponGradeStarView>(finalStarParent);
    finalStar->SetState(State::Active);
}

// With 4 stars, index 1 and an upgrade running, stars 0 and 1 are filled, star 2 takes the first
// empty state and star 3 the other one. Index -1 fills none, and index 3 swaps the normal group
// for the full one. With no stars at all, -1 already counts as the top.
void ArsenalWeaponGradeView::SetStars(int starIndex, bool upgrading) {
    for (int index = 0; index < maxGradeCount; ++index) {
        State state = OtherEmptyStars;
        if (index <= starIndex) {
            state = FilledStars;
        } else if (upgrading && index == starIndex + 1) {
            state = FirstEmptyStar;
        }
        gradeStarInstances[static_cast<std::size_t>(index)]->SetState(state);
    }
    const bool atTop = starIndex + 1 == maxGradeCount;
    UISystem::ToggleGroup(originalGroup, !atTop);
    UISystem::ToggleGroup(fullGroup, atTop);
}

void ArsenalWeaponGradeView::Deinit() {
    for (ArsenalWeaponGradeStarView* star : gradeStarInstances) star->Root().Remove();
    gradeStarInstances.clear();
    // The pointer is nulled as the star is removed, so a repeated Deinit finds nothing to remove.
    if (finalStar) std::exchange(finalStar, nullptr)->Root().Remove();
    maxGradeCount = 0;
}

void UIWeaponTitleUpgradeTimerView::Init(std::shared_ptr<UIWeaponModel> weapon, TimeSystem& time) {
    weaponModel = std::move(weapon);
    ticking = time.TimeChanged.Subscribe([this](std::int64_t now) { OnTimeChanged(now); });
    // A new upgrade shows at once, not at the next second.
    if (const auto& instance = weaponModel->instancePart()) {
        upgradeStarted =
            instance->UpgradeTimer.Stream().Subscribe([this, &time] { OnTimeChanged(time.GetCurrentServerTime()); });
    }
    OnTimeChanged(time.GetCurrentServerTime());
}

void UIWeaponTitleUpgradeTimerView::OnTimeChanged(std::int64_t currentTime) {
    // Read afresh on each call; a weapon without an instance hides the whole view.
    const auto& instance = weaponModel->instancePart();
    const bool upgrading = instance && instance->IsUpgrading(currentTime);
    anchor.SetActive(upgrading);
    if (!upgrading) return;
    // The added second keeps the count from showing nothing while the upgrade still runs.
    upgradeTimer.SetText(SimpleUIUtils::FormatTimeReduced((instance->UpgradeTimer.Get() - currentTime) / 1000 + 1));
}

int UIWeaponBoostWidget::BoostPercent(float multiplier) {
    // A multiplier of 1.25 gives 25; 0.9 would give -10 and is raised to 0, and 2.5 would give 150
    // and is held at 100.
    const float percent = std::clamp((multiplier - 1.0F) * 100.0F, 0.0F, 100.0F);
    return static_cast<int>(std::lround(percent));
}

void UIWeaponBoostWidget::Init(const WeaponContentDataDocument& weaponContent) {
    boosterText.SetText(fmt::format("<sprite name=xp>+{0}%\n<sprite name=silver>+{1}%",
                                    BoostPercent(weaponContent.xpMultiplier),
                                    BoostPercent(weaponContent.silverMultiplier)));
    anchor.SetActive(weaponContent.xpMultiplier > 1);
}

}  // namespace Tavrin::Ostra::Client
