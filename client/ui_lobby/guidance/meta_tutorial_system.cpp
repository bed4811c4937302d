#include "client/ui_lobby/guidance/meta_tutorial_system.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "client/core/content/settings_content.h"
#include "client/meta_client/model/meta_model.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

Task<> MetaTutorialSystem::ExecuteAsync() {
    LocalRecord<bool> record = GetMetaTutorialLevelRecord(UserLevel());
    const auto definition = std::ranges::find(templates, UserLevel(), &MetaTutorialStepTemplate::Level);
    if (definition == templates.end() || record.Validate()) co_return;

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
