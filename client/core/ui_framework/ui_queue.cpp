/*
 * Runs waiting windows as a loop of coroutine steps: Execute takes entries from the front until
 * none is left, and each Step opens one window through UIStack and waits for its model to close.
 * Windows added meanwhile join the same loop. A window that fails to open ends only its own step.
 */
#include "client/core/ui_framework/ui_queue.h"

#include <algorithm>

#include "client/core/logging/log_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

void UIQueue::AddWindow(UIWindowId windowId, std::shared_ptr<UIWindowModelBase> pushedModel) {
    // Bound before the move: the braces below are evaluated left to right, so pushedModel is
    // already empty when typeid reads the model, which the entry now keeps alive.
    const UIWindowModelBase& model = *pushedModel;
    queue.push_back({windowId, std::move(pushedModel), typesRegister.emplace_back(typeid(model))});
}

Task<> UIQueue::Execute() {
    finished = false;
    while (!queue.empty()) co_await Step();
    finished = true;
    Finished.Emit();
}

void UIQueue::ResumeIfFinished() {
    if (finished) Execute();
}

Task<> UIQueue::Step() {
    const Entry next = std::move(queue.front());
    queue.pop_front();
    // Made before the opening, since the window may already have closed again by the time
    // OpenWindow returns.
    const Task<> closed = SimpleUIUtils::WaitForClose(*next.Model);
    try {
        UIStack::Instance().OpenWindow(next.WindowId, next.Model);
    } catch (const std::exception&) {
        LogSystem::Instance().LogError(std::current_exception());
        // UISystem makes a window current before opening it, so a failed one could still hold its
        // layer.
        SimpleUIUtils::SafeExecute([&] { UISystem::Instance().CloseWindow(next.WindowId); });
        co_return;
    }
    co_await closed;
    co_await NextFrame();
}

void UIQueue::Stop() {
    CancelTasks();
    queue.clear();
    finished = false;
}

bool UIQueue::IsInQueue(UIWindowId windowId) const {
    return std::ranges::find(queue, windowId, &Entry::WindowId) != queue.end();
}

bool UIQueue::IsInQueue(std::type_index type) const {
    return std::ranges::find(queue, type, &Entry::Type) != queue.end();
}

}  // namespace Tavrin::Ostra::Client
