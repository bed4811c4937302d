// The bases of window views. A window is made on first use and kept; it shows and hides a frame after it is told to.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "client/core/ui_framework/ui_window_model.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// The layout gives the layer (`<window layer="modal">`); an element with the id "frame" pops in when the window shows.
// `whileOpen` and the window's member coroutines end when it closes. The layout's `backButton`, `closeButton` and
// `fadeButton`, where it has them, go back like the device back key, unless the view binds them itself with OnClick.
class UIWindowBase : public ui::View {
public:
    UIWindowId WindowId() const { return windowId; }
    UIWindowPriority Priority() const { return priority; }
    bool IsOpen() const { return open; }

    // For UISystem.
    void InitialFit(UIWindowId id);
    virtual void Open(std::shared_ptr<UIWindowModelBase> newModel);
    void Close();

    // The device back key, and the layout's back, close and fade buttons: OnBack, unless the window is busy.
    void PressHardwareBackButton();
    void SetVisibility(bool state);

    static constexpr std::string_view BackButtonIds[] = {"backButton", "closeButton", "fadeButton"};

protected:
    // Also runs when a closed window is closed again, and after the window's systems and scene are gone.
    virtual void OnWindowClose() {}
    // What the layout's back, close and fade buttons and the device back key do: closing, unless a window says more.
    virtual void OnBack() { CloseWindow(); }
    // While true, going back is ignored.
    virtual bool IsBusy() const { return false; }

    // Starts a child widget for this opening: `Init(args...)` now, `Deinit()` when the window closes.
    template <class Widget, class... Args>
    Widget& BindWidget(Widget& widget, Args&&... args) {
        return Client::BindWidget(whileOpen, widget, std::forward<Args>(args)...);
    }

    void CloseWindow();
    // Calls back on each click of that button of the layout while the window is open; a back, close or fade button
    // bound this way no longer goes back.
    void OnClick(std::string_view buttonId, std::function<void()> action);

    // The model of the last opening; it is kept after the window closes.
    UIWindowModelBase& BaseModel() const;

    DisposableGroup whileOpen;

private:
    // Whether the model is of the kind that the view reads; a model opened by its window's id is checked here.
    virtual bool Accepts(const UIWindowModelBase& newModel) const = 0;
    virtual void OpenWithModel() = 0;
    void BindBackButtons();
    void FinishClosing();
    void SetVisibilityNextFrame(bool state);

    UIWindowId windowId{};
    UIWindowPriority priority{};
    std::shared_ptr<UIWindowModelBase> model;
    Subscription pendingVisibility;
    // The back buttons that the view binds itself in this opening.
    std::set<std::string, std::less<>> ownButtons;
    int openings = 0;
    bool open = false;
    bool closing = false;
};

// A view names its `Id` and its `Layout` in constants; the kit opens it by its type with a model of `ModelType`.
template <class WindowModel>
class UIWindow : public UIWindowBase {
public:
    using ModelType = WindowModel;

protected:
    virtual void OnWindowOpen(WindowModel& /*model*/) {}
    // Open has made sure of its kind.
    WindowModel& Model() const { return static_cast<WindowModel&>(BaseModel()); }

private:
    bool Accepts(const UIWindowModelBase& newModel) const final {
        return dynamic_cast<const WindowModel*>(&newModel) != nullptr;
    }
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

protected:
    bool IsBusy() const override { return this->Model().AsyncState.Get(); }

private:
    ui::Element& asyncBlocker = ui::Template("widgets/busy").Create<UIWindowSpinner>(this->Root()).Root();
};

// A window's model, made from the opener's arguments; a model that asks for the systems gets the locator first.
template <class Model, class... Args>
std::shared_ptr<Model> MakeWindowModel(IGameSystemLocator& locator, Args&&... args) {
    if constexpr (std::is_constructible_v<Model, IGameSystemLocator&, Args&&...>) {
        return std::make_shared<Model>(locator, std::forward<Args>(args)...);
    } else {
        return std::make_shared<Model>(std::forward<Args>(args)...);
    }
}

// How a window is made: from the `Id` and `Layout` that its class names.
struct UIWindowTemplate {
    UIWindowId Id;
    std::function<UIWindowBase&(Node& parent)> Create;

    template <class Window>
    static UIWindowTemplate Of() {
        return {Window::Id, [](Node& parent) -> UIWindowBase& {
                    return ui::Template(std::string(Window::Layout)).Create<Window>(&parent);
                }};
    }

    template <class Window>
    static UIWindowTemplate Of(std::string layout) {
        return {Window::Id,
                [layout](Node& parent) -> UIWindowBase& { return ui::Template(layout).Create<Window>(&parent); }};
    }
};

// Every window of the program, in the order of their ids (whatever the order in which their objects were linked). Two
// windows of one id are refused when the UISystem starts.
std::vector<UIWindowTemplate> RegisteredWindows();

// Made by OSTRA_WINDOW before `main`.
struct UIWindowRegistration {
    explicit UIWindowRegistration(UIWindowTemplate window);
};

}  // namespace Tavrin::Ostra::Client

// Registers a window: one line in the view's own .cpp, inside the namespace, `OSTRA_WINDOW(UIBankWindow);`. The
// client's libraries are linked whole, so a registered window is always in the program.
#define OSTRA_WINDOW(View)                                                              \
    const ::Tavrin::Ostra::Client::UIWindowRegistration ostraWindowRegistration##View { \
        ::Tavrin::Ostra::Client::UIWindowTemplate::Of<View>()                           \
    }
