#include "client/ui_lobby/guidance/meta_tutorial_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/meta_client/model/meta_model.h"
#include "common/content/settings_content.h"
#include "engine/async/waits.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

// The lobby's tutorial: the first battle at level 0, then a feature at each level.
OSTRA_SYSTEM(MetaTutorialSystem, [](const GameSystemContext& game) {
    return std::make_unique<MetaTutorialSystem>(
        game.UIRoot, std::vector<MetaTutorialStepTemplate>{
                         {.Level = 0, .Layout = "meta_tutorial/first_battle", .HelperType = "BattleSearch"},
                         {.Level = 1, .Layout = "meta_tutorial/tasks", .ActionTargetId = "tasks"},
                         {.Level = 2, .Layout = "meta_tutorial/league", .ActionTargetId = "league"},
                         {.Level = 3, .Layout = "meta_tutorial/friends", .ActionTargetId = "friends"},
                         {.Level = 4, .Layout = "meta_tutorial/season", .ActionTargetId = "season"},
                         {.Level = 5, .Layout = "meta_tutorial/offer", .ActionTargetId = "offer"},
                         {.Level = 6, .Layout = "meta_tutorial/contract", .ActionTargetId = "contract"}});
});

namespace {

// Long enough for a control that waits for a list of the server, such as the offers' card.
constexpr auto TargetWait = 3s;

}  // namespace

Task<> MetaTutorialSystem::ExecuteAsync() {
    LocalRecord<bool> record = GetMetaTutorialLevelRecord(UserLevel());
    const auto definition = std::ranges::find(templates, UserLevel(), &MetaTutorialStepTemplate::Level);
    if (definition == templates.end() || record.Validate()) co_return;
    const bool pressesTarget = definition->HelperType.empty() && !definition->ActionTargetId.empty();
    if (pressesTarget && !co_await WaitForTarget(definition->ActionTargetId)) co_return;

    const Handle<MetaTutorialShadableStep> step =
        ui::Template(definition->Layout).Create<MetaTutorialShadableStep>(&anchor, *definition);
    step->Init(*gameSystemLocator);
    const Subscription unload = OnDispose([step] {
        if (step) step->Root().Remove();
    });
    co_await step->ExecutePayload();
    record.Save(true);
    StepDone.Emit();
}

// A level without a step of its own has nothing to wait for.
bool MetaTutorialSystem::IsMetaTutorialActive() const {
    const int level = UserLevel();
    return HasStep(level) && !GetMetaTutorialLevelRecord(level).Validate() &&
           level < std::ssize(GetContent<MetaSettingsContentDataCollection>().LeadingTasks());
}

// A step with nothing to press would hold the lobby for good (every offer bought, say): it comes on a later visit.
Task<bool> MetaTutorialSystem::WaitForTarget(std::string id) {
    Task<> shown = WaitUntil([id] { return MetaTutorialActionTarget::FindShown(id) != nullptr; });
    Task<> late = Delay(TargetWait);
    // Also when the lobby goes first: the waits would go on by themselves.
    const Subscription stop = OnDispose([shown, late] {
        shown.Cancel();
        late.Cancel();
    });
    co_return co_await Race({shown, late}) == 0;
}

bool MetaTutorialSystem::HasStep(int level) const {
    return std::ranges::find(templates, level, &MetaTutorialStepTemplate::Level) != templates.end();
}

LocalRecord<bool> MetaTutorialSystem::GetMetaTutorialLevelRecord(int level) const {
    return {RecordPrefix + std::to_string(level), *gameSystemLocator};
}

bool MetaTutorialSystem::IsRentNotificationAllowed() const {
    LocalRecord<std::int64_t> hiddenUntil(RentNotificationRecordId, *gameSystemLocator);
    return !hiddenUntil.Validate() || hiddenUntil.Unwrap() < Time::UnixMillis();
}

void MetaTutorialSystem::HideRentNotificator() {
    LocalRecord<std::int64_t>(RentNotificationRecordId, *gameSystemLocator)
        .Save(Time::UnixMillis() + GetContent<MetaSettingsContentDataCollection>().RentNotificationCooldownTime());
}

int MetaTutorialSystem::UserLevel() const {
    return gameSystemLocator->GetSystem<MetaModel>().UserLevel.Get();
}

}  // namespace Tavrin::Ostra::Client
