// The amounts that a battle earned, and the experience bar that fills with them, stopping for each new level.
#pragma once

#include <memory>
#include <optional>

#include "client/core/ui_framework/widgets/progressbar.h"

namespace Tavrin::Ostra::Client {

class UIBattleRewardWindowModel;

class UIBattleRewardWidget final : public ui::View {
public:
    enum class LabelState { BonusCannotBeApplied, CanApplyBonus, AlreadyApplied };

    void Init(UIBattleRewardWindowModel& model, bool haveBonus);
    void Deinit();
    void SetPaused(bool value) { paused = progressbar.IsPaused = value; }

private:
    // A stretch of experience for one of the two bars to run.
    struct Run {
        ui::Image* Bar;
        int From;
        int To;
        Duration StartDelay{};
        bool StopOnLvlEdge = false;
        // Keeps the bonus bar ahead of this one on each new level.
        bool LeadWithBonus = false;
    };

    // `received` is what the battle finally paid over what it earned: 2 once a video has doubled it.
    void UpdateLabels(LabelState state, int received = 1);
    void UpdateLabel(std::string_view groupId, std::string_view nameCode, std::optional<int> amount, LabelState state,
                     int received);
    Task<> HandleBonusAtStart(bool hasBonus);
    Task<> BonusAppliedRuntime();
    Task<> RunProgressbar(Run run);
    Task<> FillTo(float target);
    void SetLevelDependents(int level);
    static float GetBarNormalizedValue(int level, int experience);

    ui::Image& regularBar = Find<ui::Image>("regularBar");
    ui::Image& bonusBar = Find<ui::Image>("bonusBar");
    UIBattleRewardWindowModel* windowModel = nullptr;
    Progressbar progressbar;
    bool paused = false;
    // The opening runs of the bars, which a doubling waits for.
    Task<> mainMoving;
    Subscription bonus;
};

}  // namespace Tavrin::Ostra::Client
