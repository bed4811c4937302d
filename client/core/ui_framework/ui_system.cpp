/*
 * Keeps one instance of each window that has been used and decides which of them is current in
 * each layer. OpenWindow finds or creates the instance, empties its layer, makes it current, hands
 * it the model and then wakes whoever waited for that opening. Closing takes a window out of its
 * layer before the window itself is told, so code that runs during the close sees the layers as
 * they will be. Init must come before any opening, because it fills the table that windows are
 * created from.
 */
#include "client/core/ui_framework/ui_system.h"

#include <fmt/format.h>

#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_window.h"
#include "common/content/resource_content.h"
#include "common/content/settings_content.h"
#include "engine/data/enum_names.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/reactive/timers.h"
#include "engine/ui/draw/pictures.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr Vec3 DollHiddenPosition{0, -5000, 0};

}  // namespace

UISystem::UISystem(std::vector<UIWindowTemplate> windows, Node& uiParent, UIFaderController& uiFaderController,
                   Client::UITooltip& uiTooltip, Client::UINotification& uiNotification)
    : UITooltip(uiTooltip),
      UINotification(uiNotification),
      FaderController(uiFaderController),
      windows(std::move(windows)),
      uiParent(uiParent) {}

UISystem::~UISystem() = default;

void UISystem::Init(IGameSystemLocator& systems) {
    locator = &systems;
    // The table points into the windows vector, which must therefore not change while the system
    // is active.
    for (const UIWindowTemplate& window : windows) {
        Expect(windowPrefabs.try_emplace(window.Id, &window).second,
               "An item with the same key has already been added. Key: " + EnumName(window.Id));
    }
    UITooltip.Init();
    UITooltip.Hide();
    UINotification.Hide();
    disposable += EveryFrame().Subscribe([this] { OnUpdate(); });
    SetInstance();
}

void UISystem::Deinit() {
    // Stops the frame updates and the delayed closes first, so neither can act on a system that is
    // shutting down.
    disposable.Clear();
    delayedCloses.clear();
    UITooltip.Deinit();
    ClearInstance();
    windowPrefabs.clear();
}

IGameSystemLocator& UISystem::Locator() const {
    Expect(locator != nullptr, "UISystem opens windows only while it is active.");
    return *locator;
}

void UISystem::InitWhenContentReady() {
    UITooltip.InitWhenContentReady();
    const auto& settings = GetContent<MetaSettingsContentDataCollection>();
    // A colour that does not parse falls back to the ordinary text colour.
    PositiveColor = Color::Parse(settings.PositiveColorHex()).value_or(ActiveTextColor);
    NegativeColor = Color::Parse(settings.NegativeColorHex()).value_or(ActiveTextColor);
    PreparePictures();
}

// Decoded while the game loads, or while the reward of a battle is shown, so that no window waits for them when it
// opens.
void UISystem::PreparePictures() {
    std::vector<std::string> pictures;
    for (const ResourceContentDataDocument& resource : GetContent<ResourceContentDataCollection>().GetValues()) {
        // The parameter of a resource may hold something other than a picture, so only paths in
        // the pictures folder are taken.
        if (resource.customParameter.starts_with(PicturesFolder)) pictures.push_back(resource.customParameter);
    }
    ui::Pictures::Get().Prepare(pictures);
}

void UISystem::SetPicturesAside() {
    ui::Pictures::Get().Forget();
}

void UISystem::OpenWindow(UIWindowId uiWindowId, std::shared_ptr<UIWindowModelBase> uiWindowModel) {
    UIWindowBase* const existing = TryGetInstance(uiWindowId);
    UIWindowBase& window = existing ? *existing : CreateInstance(uiWindowId);
    // Drops a delayed close left from an earlier opening, which would otherwise shut the window in
    // its new one.
    delayedCloses.erase(uiWindowId);

    CloseLayer(window.Priority());
    // Set before Open, because the model or the view may close the window while it is opening, and
    // CloseWindow has to find it in its layer.
    currentWindows[window.Priority()] = &window;
    window.Open(std::move(uiWindowModel));

    // Taken out of the map before it is completed: one opening serves those who waited so far, and
    // a waiter that asks again gets a new source for the next opening.
    if (const auto awaiters = awaitersMap.extract(uiWindowId)) awaiters.mapped().SetResult();
}

void UISystem::CloseWindow(UIWindowId uiWindowId) {
    UIWindowBase* const window = TryGetInstance(uiWindowId);
    if (!window) return;
    // A window that is not current is simply not found here, yet it is still closed below, so
    // closing twice runs its closing steps twice.
    std::erase_if(currentWindows, [window](const auto& layer) { return layer.second == window; });
    window->Close();
}

void UISystem::CloseTopMostWindow() {
    if (const UIWindowBase* top = GetTopMostWindow()) CloseWindow(top->WindowId());
}

// Each pass removes the entry before closing its window, so a window opened from inside Close
// makes a new entry, which the next pass closes in turn.
void UISystem::CloseLayer(UIWindowPriority layer) {
    // Whoever waited for the window to close may put yet another into the layer.
    while (const auto current = currentWindows.extract(layer)) current.mapped()->Close();
}

UIWindowBase* UISystem::TryGetInstance(UIWindowId uiWindowId) const {
    const auto found = windowInstances.find(uiWindowId);
    return found == windowInstances.end() ? nullptr : found->second;
}

UIWindowBase& UISystem::CreateInstance(UIWindowId uiWindowId) {
    const auto prefab = windowPrefabs.find(uiWindowId);
    if (prefab == windowPrefabs.end())
        Fail(fmt::format("Can't find window prefab with id = {}.", EnumName(uiWindowId)));
    UIWindowBase& window = prefab->second->Create(uiParent);
    // Reads the layer from the layout and hides the window. OpenWindow needs that layer at once,
    // and a layout that names none fails here, before the instance is stored.
    window.InitialFit(uiWindowId);
    return *(windowInstances[uiWindowId] = &window);
}

UIWindowBase* UISystem::GetTopMostWindow() const {
    // The map is ordered by priority, so its last entry is the window in the highest occupied
    // layer.
    return currentWindows.empty() ? nullptr : currentWindows.rbegin()->second;
}

bool UISystem::IsOpen(UIWindowId uiWindowId) const {
    const UIWindowBase* const window = TryGetInstance(uiWindowId);
    return window && window->IsOpen();
}

Task<> UISystem::WaitForWindowOpen(UIWindowId windowId) {
    const UIWindowBase* const top = GetTopMostWindow();
    // A window that is open beneath another one is not top-most, so the wait is then for its next
    // opening.
    return top && top->WindowId() == windowId ? Task<>() : awaitersMap[windowId].GetTask();
}

void UISystem::OnUpdate() const {
    if (!Loop::Service<Input>().WasPressed(Key::Escape)) return;
    if (UIWindowBase* const top = GetTopMostWindow()) top->PressHardwareBackButton();
}

void UISystem::CloseWindowAfter(UIWindowId uiWindowId, float seconds) {
    Subscription& closing = delayedCloses[uiWindowId];
    // With a close asked for in 3 seconds and asked for again after 2, the window still closes at
    // 3.
    if (closing.IsActive()) return;
    closing = Timer(Seconds(seconds)).Subscribe([this, uiWindowId] { CloseWindow(uiWindowId); });
}

void UISystem::ShowNotification(std::string_view message, bool isError) {
    // False means good news here; a plain notice needs the overload that takes a kind.
    ShowNotification(message, isError ? NoticeKind::Error : NoticeKind::Good);
}

void UISystem::ShowNotification(std::string_view message, NoticeKind kind) {
    UINotification.Show(message, NotificationTimeMs, kind);
}

void UISystem::MetaInject(Handle<LobbyDollActionReceiverView> receiver, Node& dollNode) {
    dollReceiver = std::move(receiver);
    doll = dollNode;
    // The place to come back to is read now, so the figure must stand where it belongs when it is
    // handed over.
    dollInitialPosition = dollNode.Position();
}

void UISystem::ToggleDoll(bool isActive) {
    // The figure is moved far below the scene instead of being switched off. The hidden position
    // replaces its own and is not added to it.
    if (doll) doll->SetPosition(isActive ? dollInitialPosition : DollHiddenPosition);
}

void UISystem::ToggleGroup(ui::Element& group, bool isActive) {
    group.SetAlpha(isActive ? 1 : 0);
    group.SetBlocksInput(isActive);
}

std::string UISystem::FormatTime(int seconds) {
    // 3725 seconds is 62 minutes and 5 seconds; 62 % 60 leaves 2, so the text is "02:05".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void UISystem::Quit() {
    Loop::Service<Device>().QuitRequested = true;
}

}  // namespace Tavrin::Ostra::Client
