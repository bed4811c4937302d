// One step of the lobby tutorial: a shade over the lobby with a single button, which acts on the player's behalf.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui_social/guidance/meta_tutorial_widgets.h"
#include "common/prelude.h"
#include "engine/async/task.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct MetaTutorialStepTemplate {
    int Level = 0;
    std::string Layout;
    // The name of a UIHelperType; when it is empty, the id of the action target to press.
    std::string HelperType{};
    std::string ActionTargetId{};
};

// Put on a button of a lobby window, so that a step can press it.
class MetaTutorialActionTarget final : public ui::View {
public:
    explicit MetaTutorialActionTarget(std::string id) : Id(std::move(id)) {}

    const std::string Id;

    ui::Button& TargetButton() const { return GetNode().Require<ui::Button>(); }
    void Execute() const { TargetButton().Clicked.Emit(); }

    // The first target of that id that is on the screen now.
    static Handle<MetaTutorialActionTarget> FindShown(std::string_view id);
};

class MetaTutorialShadableStep final : public ui::View {
public:
    // The layout may hold a "userCurrencyWidget", a "userInfoWidget" and a "userTaskWidget", which shows the
    // leading task of the step's level.
    explicit MetaTutorialShadableStep(MetaTutorialStepTemplate definition);

    // Fills the widgets as the lobby stands now.
    void Init(IGameSystemLocator& locator);

    // Ends at the first tap that finds something to do.
    Task<> ExecutePayload() const { return tapped.GetTask(); }

private:
    std::function<void()> FindAction() const;
    void OnActionButton();

    MetaTutorialStepTemplate definition;
    ui::Button& actionButton = Find<ui::Button>("tutorialButton");
    CompletionSource<> tapped;
    std::vector<MetaTutorialComplexWidget*> complexWidgets;
    IGameSystemLocator* gameSystemLocator = nullptr;
};

}  // namespace Tavrin::Ostra::Client
