/*
 * Turns a tap on the step's button into a helper's action or a press on a real lobby button. The
 * constructor attaches the optional widgets and the tap handler, Init hands over the locator, and
 * a tap then resolves its action, completes the task that ExecutePayload returns and runs the
 * action. A tap that resolves to nothing leaves the step waiting. Init must come before the first
 * tap, since a helper's context is built from the locator.
 */
#include "client/ui_lobby/guidance/meta_tutorial_step.h"

#include "client/core/logging/log_system.h"
#include "client/ui_social/guidance/helper_system.h"
#include "client/ui_social/progress/ui_tasks_window.h"
#include "engine/data/enum_names.h"
#include "engine/reactive/timers.h"
#include "engine/scene/stage.h"

namespace Tavrin::Ostra::Client {

namespace {

// How long the step is up before its button starts to animate.
constexpr auto ShaderAwaitTime = 250ms;

}  // namespace

MetaTutorialShadableStep::MetaTutorialShadableStep(MetaTutorialStepTemplate definition)
    : definition(std::move(definition)) {
    // Each widget is looked for first, because a layout may leave it out; only those present are
    // attached and later refreshed by Init.
    if (Root().TryFind("userCurrencyWidget"))
        complexWidgets.push_back(&Attach<MetaTutorialUserCurrencyWidget>("userCurrencyWidget"));
    if (Root().TryFind("userInfoWidget"))
        complexWidgets.push_back(&Attach<MetaTutorialUserInfoWidget>("userInfoWidget"));
    // The level is read through this->definition, since the constructor's parameter of the same
    // name has already been moved from.
    if (Root().TryFind("userTaskWidget"))
        complexWidgets.push_back(&Attach<MetaTutorialUserTaskWidget>("userTaskWidget", this->definition.Level));
    whileAlive += Timer(ShaderAwaitTime).Subscribe([this] { actionButton.Play("breathe"); });
    whileAlive += actionButton.Clicked.Subscribe([this] { OnActionButton(); });
}

void MetaTutorialShadableStep::Init(IGameSystemLocator& locator) {
    gameSystemLocator = &locator;
    for (MetaTutorialComplexWidget* widget : complexWidgets) widget->Refresh(locator);
}

// The step is marked done first, since the action may well leave the lobby.
void MetaTutorialShadableStep::OnActionButton() {
    // Resolved before the step is marked done, so a failed lookup does not use the step up and the
    // player can tap again. The function holds its helper or target itself and nothing of this
    // view, so it stays valid even if the step is removed once the result is set.
    const std::function<void()> action = FindAction();
    if (!action) return;
    tapped.SetResult();
    action();
}

std::function<void()> MetaTutorialShadableStep::FindAction() const {
    // HelperType takes precedence: when both names are set, ActionTargetId is ignored, even if the
    // helper is not found.
    if (!definition.HelperType.empty()) {
        // A name that matches no enumerator gives no type, and ends in the error below like a type
        // without a helper.
        const auto type = ParseEnum<HelperSystem::UIHelperType>(definition.HelperType);
        // The helpers of the tutorial act as a task's would, from a tasks window that is not open.
        const auto context = std::make_shared<UITasksWindowModel>(*gameSystemLocator, false);
        if (const auto helper = type ? HelperSystem::Instance().NewFromEnum(*type, context) : nullptr)
            return [helper] { helper->Execute(); };
        LogSystem::Instance().LogError("[MetaTutorialShadableStep] Unable to find helper " + definition.HelperType +
                                       ".");
    } else if (!definition.ActionTargetId.empty()) {
        // The target is searched for at the tap and not remembered from an earlier look, because
        // the lobby may have changed in between.
        if (const auto target = MetaTutorialActionTarget::FindShown(definition.ActionTargetId))
            return [target] { target->Execute(); };
        LogSystem::Instance().LogError("[MetaTutorialShadableStep] Unable to find action target " +
                                       definition.ActionTargetId + ".");
    }
    return nullptr;
}

// Searches the whole stage, not just one window. A hidden target with the same id is passed over
// in favour of a shown one, and null means that none is on the screen.
Handle<MetaTutorialActionTarget> MetaTutorialActionTarget::FindShown(std::string_view id) {
    for (MetaTutorialActionTarget* target : Stage::Root().GetAllInChildren<MetaTutorialActionTarget>()) {
        if (target->Id == id && target->Root().IsShown()) return target;
    }
    return nullptr;
}

}  // namespace Tavrin::Ostra::Client
