// The usual way to open a window: it remembers the last model of each window, so that it can be gone back to.
#pragma once

#include <map>
#include <memory>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/core/ui_framework/ui_window_id.h"

namespace Tavrin::Ostra::Client {

class UIStack final : public IGameSystem, public ActiveInstance<UIStack> {
public:
    void Init(IGameSystemLocator& systems) override {
        locator = &systems;
        SetInstance();
    }
    void Deinit() override;

    // Opens the window of that view with a new model made from the arguments, and remembers it for BackTo.
    template <class View, class... Args>
    std::shared_ptr<typename View::ModelType> Open(Args&&... args) {
        auto model = MakeWindowModel<typename View::ModelType>(Locator(), std::forward<Args>(args)...);
        OpenWindow(View::Id, model);
        return model;
    }
    // Opens it with a model made earlier, such as one that waited in a queue.
    template <class View>
    void OpenWith(std::shared_ptr<typename View::ModelType> model) {
        OpenWindow(View::Id, std::move(model));
    }

    void OpenWindow(UIWindowId windowId, std::shared_ptr<UIWindowModelBase> pushedModel);
    // False if the window was never opened through the stack.
    bool BackTo(UIWindowId windowId);

private:
    IGameSystemLocator& Locator() const;

    IGameSystemLocator* locator = nullptr;
    std::map<UIWindowId, std::shared_ptr<UIWindowModelBase>> contexts;
};

}  // namespace Tavrin::Ostra::Client
