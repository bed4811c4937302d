/*
 * Carries a window through its openings and closings, and collects the window templates that
 * register themselves before main. Open ends any unfinished closing, swaps the model, starts it,
 * lets the view bind itself and binds the remaining back buttons last. Close stops the window's
 * tasks and its model before it releases the bindings of that opening. Either may be called from
 * inside the other, which the open, closing and openings fields keep track of.
 */
#include "client/core/ui_framework/ui_window.h"

#include <algorithm>

#include <fmt/format.h>

#include "client/core/ui_framework/ui_system.h"
#include "engine/data/enum_names.h"
#include "engine/data/text.h"
#include "engine/reactive/timers.h"
#include "engine/ui/canvas.h"

namespace Tavrin::Ostra::Client {

namespace {

std::vector<UIWindowTemplate>& Registered() {
    // A local static is made on the first call, so registrations from other source files can use
    // it in whatever order they run.
    static std::vector<UIWindowTemplate> windows;
    return windows;
}

UIWindowPriority LayerOf(const ui::Canvas& canvas, UIWindowId id) {
    for (const UIWindowPriority layer : EnumValues<UIWindowPriority>()) {
        // Layouts write the layer in lower case: an enumerator called Modal is matched by "modal".
        if (ToLower(EnumName(layer)) == canvas.LayerName()) return layer;
    }
    Fail(fmt::format("The layout of {} names no layer.", EnumName(id)));
}

}  // namespace

// The canvas keeps itself fitted: to the height on a wide screen, else to the width.
void UIWindowBase::InitialFit(UIWindowId id) {
    windowId = id;
    priority = LayerOf(GetNode().Require<ui::Canvas>(), id);
    SetVisibility(false);
}

void UIWindowBase::Open(std::shared_ptr<UIWindowModelBase> newModel) {
    Expect(newModel != nullptr, "A window is opened with a model.");
    if (!Accepts(*newModel)) Fail(fmt::format("{} is opened with a model of another kind.", EnumName(windowId)));
    // Someone who waited for this window to close is opening it again from inside Close.
    FinishClosing();
    GetNode().Require<ui::Canvas>().SetOrder(static_cast<int>(priority));
    // The click that leads here may still be running in the old model.
    Loop::Retire(std::exchange(model, std::move(newModel)));
    // Set before the model starts, so that a model which closes the window from Init leaves it
    // false and the opening stops below.
    open = true;
    model->Init();
    if (!open) return;
    SetVisibilityNextFrame(true);
    // The view may close the window, or open it again, from OnWindowOpen; only the opening that is left binds.
    const int opening = ++openings;
    OpenWithModel();
    if (open && opening == openings) BindBackButtons();
}

void UIWindowBase::BindBackButtons() {
    for (const std::string_view id : BackButtonIds) {
        // The view has already made its OnClick calls by now, so the buttons it took over are
        // known.
        if (ownButtons.contains(id)) continue;
        if (auto* const button = dynamic_cast<ui::Button*>(Root().TryFind(id))) {
            whileOpen += button->Clicked.Subscribe([this] { PressHardwareBackButton(); });
        }
    }
}

void UIWindowBase::PressHardwareBackButton() {
    if (open && !IsBusy()) OnBack();
}

void UIWindowBase::Close() {
    open = false;
    closing = true;
    CancelTasks();
    // The local copy keeps the model alive through Deinit, which may lead to this window being
    // opened again and the member replaced.
    if (const auto closed = model) closed->Deinit();
    FinishClosing();
}

void UIWindowBase::FinishClosing() {
    // Whoever comes first finishes the closing. If the window is reopened during Deinit, Open does
    // it, and the call at the end of Close then leaves the new opening alone.
    if (!std::exchange(closing, false)) return;
    SetVisibilityNextFrame(false);
    whileOpen.Clear();
    ownButtons.clear();
    OnWindowClose();
}

void UIWindowBase::SetVisibilityNextFrame(bool state) {
    // The newest request replaces a pending one, so a window closed and reopened within a frame is
    // not hidden in between.
    pendingVisibility = FrameTimer(1).Subscribe([this, state] { SetVisibility(state); });
}

void UIWindowBase::SetVisibility(bool state) {
    // Pops only when coming from hidden; a window reopened before it was hidden still has its
    // alpha and stays still.
    if (ui::Element* const frame = Root().TryFind("frame"); frame && state && Root().Alpha() == 0) frame->Play("pop");
    UISystem::ToggleGroup(Root(), state);
    Root().SetInteractable(state);
}

void UIWindowBase::CloseWindow() {
    UISystem::Instance().CloseWindow(windowId);
}

void UIWindowBase::OnClick(std::string_view buttonId, std::function<void()> action) {
    // The note lasts for one opening, so the view has to call this from OnWindowOpen each time. A
    // later call comes after the back buttons are bound, and a click would then do both.
    if (std::ranges::find(BackButtonIds, buttonId) != std::end(BackButtonIds)) ownButtons.emplace(buttonId);
    whileOpen += Find<ui::Button>(buttonId).Clicked.Subscribe(std::move(action));
}

UIWindowModelBase& UIWindowBase::BaseModel() const {
    Expect(model != nullptr, "The window has never been opened.");
    return *model;
}

void UIWindowSpinner::OnUpdate() {
    // Wraps the angle into one turn: from 10 degrees, a frame of 0.2 seconds turns by -18 to -8,
    // which becomes 352.
    spinnerImage.SetRotation(Repeat(spinnerImage.Rotation() + Speed * Time::Delta(), 360));
}

UIWindowRegistration::UIWindowRegistration(UIWindowTemplate window) {
    Registered().push_back(std::move(window));
}

std::vector<UIWindowTemplate> RegisteredWindows() {
    std::vector<UIWindowTemplate> windows = Registered();
    // Sorting leaves windows with the same id side by side; they are refused later, in
    // UISystem::Init.
    std::ranges::sort(windows, {}, &UIWindowTemplate::Id);
    return windows;
}

}  // namespace Tavrin::Ostra::Client
