// The child widgets of windows and of the HUD: started for a while, and released when it ends.
#pragma once

#include <utility>

#include "common/prelude.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/view.h"

namespace Tavrin::Ostra::Client {

// Starts a child widget for as long as `group` holds: `Init(args...)` now, `Deinit()` when the group is cleared.
template <class Widget, class... Args>
Widget& BindWidget(DisposableGroup& group, Widget& widget, Args&&... args) {
    widget.Init(std::forward<Args>(args)...);
    group += OnDispose([&widget] { widget.Deinit(); });
    return widget;
}

// A widget whose Init subscribes into `disposable`; its Deinit ends them, so it needs none of its own.
template <class Base = ui::View>
class UIWidget : public Base {
public:
    void Deinit() { disposable.Clear(); }

protected:
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
