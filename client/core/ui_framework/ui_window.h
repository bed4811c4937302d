// The bases of window views. A window is made on first use and kept; it shows and hides a frame after it is told to.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/core/ui_framework/ui_window_id.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// The layout gives the layer (`<window layer="modal">`); an element with the id "frame" pops in when the window shows.
// `whileOpen` and the window's member coroutines end when it closes.
class UIWindowBase : public ui::View {
public:
    UIWindowId WindowId() const { return windowId; }
    UIWindowPriority Priority() const { return priority; }
    bool IsOpen() const { return open; }

    // For UISystem.
    void InitialFit(UIWindowId id);
    virtual void Open(std::shared_ptr<UIWindowModelBase> newModel);
    void Close();

    virtual void OnHardwareBackButtonPressed() = 0;
    void PressHardwareBackButton() { OnHardwareBackButtonPressed(); }
    void SetVisibility(bool state);

protected:
    // Also runs when a closed window is closed again, and after the window's systems and scene are gone.
    virtual void OnWindowClose() {}

    void CloseWindow();
    // Calls back on each click of that button of the layout while the window is open.
    void OnClick(std::string_view buttonId, std::function<void()> action);

    // The model of the last opening; it is kept after the window closes.
    UIWindowModelBase& BaseModel() const;

    DisposableGroup whileOpen;

private:
    virtual void OpenWithModel() = 0;
    void FinishClosing();
    void SetVisibilityNextFrame(bool state);

    UIWindowId windowId{};
    UIWindowPriority priority{};
    std::shared_ptr<UIWindowModelBase> model;
    Subscription pendingVisibility;
    bool open = false;
    bool closing = false;
};

template <class WindowModel>
class UIWindow : public UIWindowBase {
protected:
    virtual void OnWindowOpen(WindowModel& /*model*/) {}
    WindowModel& Model() const { return dynamic_cast<WindowModel&>(BaseModel()); }

private:
    void OpenWithModel() final { OnWindowOpen(Model()); }
};

// Turns the icon of a window that is waiting.
class UIWindowSpinner final : public ui::View {
public:
    static constexpr float Speed = -90;

    UIWindowSpinner() { EnableUpdates(); }

private:
    void OnUpdate() override;

    ui::Image& spinnerImage = Find<ui::Image>("spinner");
};

// While the model's AsyncState is true, a blocker with a spinner covers the window and the back key is ignored.
template <class WindowModel>
class UIWindowAsync : public UIWindow<WindowModel> {
public:
    void Open(std::shared_ptr<UIWindowModelBase> newModel) override {
        UIWindowBase::Open(std::move(newModel));
        if (!this->IsOpen()) return;
        this->whileOpen += this->Model().AsyncState.Subscribe([this](bool busy) { asyncBlocker.SetActive(busy); });
    }

    void OnHardwareBackButtonPressed() override {
        if (!this->Model().AsyncState.Get()) OnBack();
    }

protected:
    virtual void OnBack() = 0;

private:
    ui::Element& asyncBlocker = ui::Template("widgets/busy").Create<UIWindowSpinner>(this->Root()).Root();
};

// How a window is made. Each window class names its id in a constant `Id`.
struct UIWindowTemplate {
    UIWindowId Id;
    std::function<UIWindowBase&(Node& parent)> Create;

    template <class Window>
    static UIWindowTemplate Of(std::string layout) {
        return {Window::Id,
                [layout](Node& parent) -> UIWindowBase& { return ui::Template(layout).Create<Window>(&parent); }};
    }
};

}  // namespace Tavrin::Ostra::Client
