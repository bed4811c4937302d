// Shows windows one after another, each a frame after the one before it has closed.
#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <vector>

#include "client/core/ui_framework/ui_window_id.h"
#include "client/core/ui_framework/ui_window_model.h"

namespace Tavrin::Ostra::Client {

class UIQueue : public TaskOwner {
public:
    // Also while it runs.
    template <class View>
    void Add(std::shared_ptr<typename View::ModelType> model) {
        AddWindow(View::Id, std::move(model));
    }
    void AddWindow(UIWindowId windowId, std::shared_ptr<UIWindowModelBase> pushedModel);

    // Ends when the last window has closed. A window that fails to open is logged and passed over.
    Task<> Execute();
    // Shows what was added after Execute had ended; nothing before that, or once stopped.
    void ResumeIfFinished();
    // Cancels Execute and forgets the windows that are still waiting.
    void Stop();

    // Both ask for exactly that class of model.
    template <class WindowModel>
    bool IsInQueue() const {
        return IsInQueue(typeid(WindowModel));
    }
    bool IsInQueue(UIWindowId windowId) const;
    template <class WindowModel>
    bool WasInQueue() const {
        return std::ranges::find(typesRegister, std::type_index(typeid(WindowModel))) != typesRegister.end();
    }

    Subject<> Finished;

private:
    struct Entry {
        UIWindowId WindowId;
        std::shared_ptr<UIWindowModelBase> Model;
        std::type_index Type;
    };

    bool IsInQueue(std::type_index type) const;
    Task<> Step();

    std::deque<Entry> queue;
    std::vector<std::type_index> typesRegister;
    bool finished = false;
};

}  // namespace Tavrin::Ostra::Client
