/*
 * Carries finger drags on a window to the yaw of the lobby's figure. The sender scales each drag
 * to degrees, a model made in Follow sums the horizontal part, and the receiver applies the sum to
 * its node.
 */
#include "client/lobby_scene/lobby_doll_input.h"

#include "client/meta_features/platform/pelmo_system.h"
#include "engine/render/gpu/screen.h"

namespace Tavrin::Ostra::Client {

void LobbyDollActionSenderView::Init() {
    disposable += dragDetector.DragStream.Subscribe([this](const ui::PointerEvent& drag) {
        constexpr float UsualDpi = 160;
        // A screen that reports no density would otherwise cause a division by zero.
        const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : UsualDpi;
        // A drag of 80 to the right at 160 dpi gives -50 degrees.
        RotationStream.Emit(-drag.Delta / dpi * GradPerInchSensetivity);
    });
    disposable +=
        dragDetector.PressStream.Subscribe([] { PelmoSystem::Instance().SendEvent(PelmoEvent::DollTouched); });
}

Subscription LobbyDollActionReceiverView::Follow(LobbyDollActionSenderView& sender) {
    const auto model = std::make_shared<LobbyDollModel>();
    const auto wiring = std::make_shared<DisposableGroup>();
    sender.Init();
    *wiring += sender.RotationStream.Subscribe([model](Vec2 delta) { model->SetRotationAngle(delta.x); });
    *wiring += model->RotationAngle.Subscribe([receiver = Handle(*this)](float angle) {
        if (receiver) receiver->SetRotationAngle(angle);
    });
    // The sender is held by a handle because it may be gone before the result is dropped.
    return OnDispose([wiring, input = Handle(sender)] {
        wiring->Clear();
        if (input) input->Deinit();
    });
}

}  // namespace Tavrin::Ostra::Client
