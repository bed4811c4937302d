/*
 * Sends a message and holds the busy mark through the fixed delay that follows it.
 */
#include "client/ui_social/friends/ui_social_window_model.h"

#include "engine/async/waits.h"

namespace Tavrin::Ostra::Client {

Task<> UISocialWindowModel::Tell(std::function<void()> send) {
    const auto busy = Busy();
    send();
    co_await Delay(Millis(FakeOperationDelayMs));
}

}  // namespace Tavrin::Ostra::Client
