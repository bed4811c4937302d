// The window manager: one current window in each layer, the back key, delayed closes and the shared overlays.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "client/core/ui_framework/ui_window_id.h"
#include "engine/async/task.h"
#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace engine::ui {
class Element;
}

namespace Tavrin::Ostra::Client {

class LobbyDollActionReceiverView;
class UIFaderController;
class UINotification;
enum class NoticeKind;
class UITooltip;
class UIWindowBase;
class UIWindowModelBase;
struct UIWindowTemplate;

class UISystem final : public IGameSystem, public ActiveInstance<UISystem> {
public:
    static constexpr int NotificationTimeMs = 2500;
    static constexpr Color ActiveTextColor = Color::Hex(0xe4e4d3);
    static constexpr Color InactiveTextColor = Color::Hex(0xacacac);
    static constexpr Color BlockedTextColor = Color::Hex(0x484848);
    // The refusal colour of a price that cannot be paid.
    static constexpr Color InsufficientTextColor = Color::Hex(0xf04a3c);

    UISystem(std::vector<UIWindowTemplate> windows, Node& uiParent, UIFaderController& uiFaderController,
             Client::UITooltip& uiTooltip, Client::UINotification& uiNotification);
    ~UISystem() override;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;
    void InitWhenContentReady();

    // Opens the window of that view with a new model made from the arguments, not remembered for UIStack::BackTo.
    template <class View, class... Args>
    std::shared_ptr<typename View::ModelType> Open(Args&&... args) {
        auto model = MakeWindowModel<typename View::ModelType>(Locator(), std::forward<Args>(args)...);
        OpenWindow(View::Id, model);
        return model;
    }

    // Closes the layer's current window first, even if it is this one.
    void OpenWindow(UIWindowId uiWindowId, std::shared_ptr<UIWindowModelBase> uiWindowModel);
    void CloseWindow(UIWindowId uiWindowId);
    void CloseTopMostWindow();
    void CloseLayer(UIWindowPriority layer);
    // Null until the window has been opened once.
    UIWindowBase* TryGetInstance(UIWindowId uiWindowId) const;
    UIWindowBase& CreateInstance(UIWindowId uiWindowId);
    UIWindowBase* GetTopMostWindow() const;
    bool IsOpen(UIWindowId uiWindowId) const;
    // Done at once if the window is the top-most one.
    Task<> WaitForWindowOpen(UIWindowId windowId);

    // Closes the window after the delay, unless it is opened again first. A second call keeps the first one's time.
    void CloseWindowAfter(UIWindowId uiWindowId, float seconds);

    // A toast: good news has a tick, a refusal a warning, and a plain word (a change that is no one's fault) neither.
    void ShowNotification(std::string_view message, bool isError);
    void ShowNotification(std::string_view message, NoticeKind kind);

    // The lobby scene's figure, which the lobby's windows show and hide.
    void MetaInject(Handle<LobbyDollActionReceiverView> receiver, Node& doll);
    void ToggleDoll(bool isActive);
    // Empty while there is no lobby scene.
    const Handle<LobbyDollActionReceiverView>& LobbyDollReceiver() const { return dollReceiver; }

    // Shows or hides an element with its children, keeping their room and state.
    static void ToggleGroup(ui::Element& group, bool isActive);
    // Minutes and seconds, without the hours.
    static std::string FormatTime(int seconds);
    static void Quit();

    // The pictures of content are decoded ahead of the windows that show them. A battle shows none of them: they are
    // let go as it is entered, and decoded again as it is left.
    static void PreparePictures();
    static void SetPicturesAside();

    Client::UITooltip& UITooltip;
    Client::UINotification& UINotification;
    UIFaderController& FaderController;
    Color PositiveColor;
    Color NegativeColor;

private:
    // Where the interface's pictures lie among the assets.
    static constexpr std::string_view PicturesFolder = "pictures/";

    void OnUpdate() const;
    IGameSystemLocator& Locator() const;

    std::vector<UIWindowTemplate> windows;
    IGameSystemLocator* locator = nullptr;
    Node& uiParent;
    std::map<UIWindowId, const UIWindowTemplate*> windowPrefabs;
    std::map<UIWindowId, UIWindowBase*> windowInstances;
    std::map<UIWindowPriority, UIWindowBase*> currentWindows;
    std::map<UIWindowId, CompletionSource<>> awaitersMap;
    Handle<LobbyDollActionReceiverView> dollReceiver;
    Handle<Node> doll;
    Vec3 dollInitialPosition{};
    std::map<UIWindowId, Subscription> delayedCloses;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
