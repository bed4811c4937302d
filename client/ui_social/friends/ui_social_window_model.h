// The base of the social windows' models. A message to the push channel has no answer to wait for, so the window only
// stays busy for a while after it; closing the window ends that wait, and nothing that comes later touches it.
#pragma once

#include <functional>

#include "client/core/ui_framework/ui_window_model.h"

namespace Tavrin::Ostra::Client {

class UISocialWindowModel : public UIWindowModelAsync, public TaskOwner {
public:
    static constexpr int FakeOperationDelayMs = 1000;

    void Deinit() override {
        CancelTasks();
        UIWindowModelAsync::Deinit();
    }

protected:
    // Sends while busy, then stays busy for FakeOperationDelayMs, also when sending throws.
    Task<> Tell(std::function<void()> send);
};

}  // namespace Tavrin::Ostra::Client
