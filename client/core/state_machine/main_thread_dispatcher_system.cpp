/*
 * Carries actions from any thread to the frame loop: Dispatch queues them, and a subscription held
 * from Init to Deinit runs them.
 */
#include "client/core/state_machine/main_thread_dispatcher_system.h"

#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(MainThreadDispatcherSystem);

void MainThreadDispatcherSystem::Init(IGameSystemLocator& /*locator*/) {
    disposable += EveryFrame().Subscribe([this] { RunQueue(); });
}

void MainThreadDispatcherSystem::Dispatch(std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    if (action) bufferList.push_back(std::move(action));
}

void MainThreadDispatcherSystem::RunQueue() {
    std::vector<std::function<void()>> activeList;
    {
        const std::scoped_lock lock(mutex);
        // Emptied under the lock but run outside it, so an action may call Dispatch; what it adds
        // waits for the next RunQueue.
        activeList.swap(bufferList);
    }
    for (const auto& action : activeList) Guarded(action);
}

}  // namespace Tavrin::Ostra::Client
