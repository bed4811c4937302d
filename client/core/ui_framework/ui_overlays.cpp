#include "client/core/ui_framework/ui_overlays.h"

#include <algorithm>
#include <optional>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "common/content/settings_content.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/timers.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/touch/touch_router.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"

namespace Tavrin::Ostra::Client {
namespace {

// In canvas units: how far apart the places tried for a toast are, and how finely a place is felt for controls.
constexpr float PlaceStep = 4;
constexpr float ProbeStep = 12;
constexpr float Margin = 8;
constexpr int RecheckMs = 200;

// A button as large as the screen is a window's backdrop, which closes it from anywhere: no place to keep clear.
bool IsBackdrop(ui::Element& element, ui::Rect screen) {
    const Vec2 covered = element.ScreenRect().Size() / screen.Size();
    return covered.x > 0.9F && covered.y > 0.9F;
}

bool IsControl(ui::Element* element, ui::Rect screen) {
    for (; element; element = element->Parent()) {
        if (element->GetBox().IsButton || dynamic_cast<const ui::Slider*>(element) ||
            dynamic_cast<const ui::TextField*>(element)) {
            return !IsBackdrop(*element, screen);
        }
    }
    return false;
}

// A card, panel or dialog of a window: what a toast may lie on wholly or not at all. A backdrop as large as the screen
// is under everything, and the rows of a list scroll under anything.
bool IsSurface(ui::Element& element, ui::Rect screen) {
    const ui::PanelLook& look = element.GetBox().Look;
    if (look.Fill.A <= 0 && look.Border.A <= 0) return false;
    const Vec2 covered = element.ScreenRect().Size() / screen.Size();
    return covered.x < 0.9F || covered.y < 0.9F;
}

// Whether a toast there would lie across the edge of a surface, rather than wholly on it or off it; an overlap of a
// few units along an edge is no cut.
bool CutsSurface(ui::Element& element, ui::Rect area, ui::Rect screen, float slack) {
    if (!element.IsShown() || dynamic_cast<const ui::ScrollView*>(&element)) return false;
    if (IsSurface(element, screen)) {
        const ui::Rect surface = element.ScreenRect();
        const Vec2 low = glm::max(area.Min, surface.Min);
        const Vec2 high = glm::min(area.Max, surface.Max);
        const bool overlaps = high.x - low.x > slack && high.y - low.y > slack;
        const bool inside = area.Min.x >= surface.Min.x && area.Max.x <= surface.Max.x && area.Min.y >= surface.Min.y &&
                            area.Max.y <= surface.Max.y;
        if (overlaps && !inside) return true;
    }
    for (ui::Element* child : element.Children()) {
        if (CutsSurface(*child, area, screen, slack)) return true;
    }
    return false;
}

// Below the windows lie the world's overlays and the battle's HUD, which the toast may cover as it likes.
std::vector<ui::Element*> WindowsUnder(const ui::Element* own) {
    std::vector<ui::Element*> shown;
    for (ui::Canvas* canvas : Loop::Service<ui::Interface>().Canvases()) {
        if (canvas != own && canvas->Order() >= 0 && canvas->IsShown()) shown.push_back(canvas);
    }
    return shown;
}

bool CutsAnySurface(const std::vector<ui::Element*>& windows, ui::Rect area, float pixelsPerUnit) {
    const ui::Rect screen{Vec2(0), Screen::Size()};
    return std::ranges::any_of(
        windows, [&](ui::Element* window) { return CutsSurface(*window, area, screen, Margin / 2 * pixelsPerUnit); });
}

// Whether a finger anywhere on this part of the screen would press a control.
bool CoversControl(ui::Rect area, float pixelsPerUnit) {
    const ui::TouchRouter& touches = Loop::Service<ui::Interface>().Touches();
    const ui::Rect screen{Vec2(0), Screen::Size()};
    const float step = ProbeStep * pixelsPerUnit;
    const float margin = Margin * pixelsPerUnit;
    for (float y = area.Min.y - margin; y <= area.Max.y + margin + step / 2; y += step) {
        for (float x = area.Min.x - margin; x <= area.Max.x + margin + step / 2; x += step) {
            const Vec2 point{std::min(x, area.Max.x + margin), std::min(y, area.Max.y + margin)};
            if (IsControl(touches.ElementAt(point), screen)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void UINotification::Show(std::string_view message, int timeMs, NoticeKind kind) {
    disposable.Clear();
    messageText.SetText(message);
    okayImage.SetActive(kind == NoticeKind::Good);
    plainImage.SetActive(kind == NoticeKind::Plain);
    errorImage.SetActive(kind == NoticeKind::Error);
    UISystem::ToggleGroup(Root(), true);
    Root().SetBlocksInput(false);
    PlaceClearOfControls();
    messageGroup.Play("appear");
    disposable += Timer(Millis(timeMs)).Subscribe([this] { Hide(); });
    // A window that opens under it, as the lobby does after the loading screen, moves it on.
    disposable += Interval(Millis(RecheckMs)).Subscribe([this] {
        // The windows under it changed, as when the one whose request failed closes: the best place may be another.
        if (CoversControl(messageGroup.ScreenRect(), messageGroup.ScreenPixelsPerUnit()) ||
            WindowsUnder(OwnCanvas()) != placedOver) {
            PlaceClearOfControls();
        }
    });
}

// At the foot of the screen, or as little above it as keeps every control of the windows under it free to press; of
// those places, the lowest that cuts across no card or panel, where there is one.
void UINotification::PlaceClearOfControls() {
    messageGroup.SetOffset({0, 0});
    const ui::Rect foot = messageGroup.ScreenRect();
    const float pixelsPerUnit = messageGroup.ScreenPixelsPerUnit();
    const float room = Root().ScreenRect().Max.y - foot.Max.y - Margin * pixelsPerUnit;
    placedOver = WindowsUnder(OwnCanvas());
    std::optional<float> clear;
    for (float rise = 0; rise * pixelsPerUnit <= room; rise += PlaceStep) {
        const Vec2 lift{0, rise * pixelsPerUnit};
        const ui::Rect area{foot.Min + lift, foot.Max + lift};
        if (CoversControl(area, pixelsPerUnit)) continue;
        if (!CutsAnySurface(placedOver, area, pixelsPerUnit)) {
            clear = rise;
            break;
        }
        if (!clear) clear = rise;
    }
    if (clear) messageGroup.SetOffset({0, *clear});
}

const ui::Element* UINotification::OwnCanvas() const {
    const ui::Element* canvas = &Root();
    while (canvas->Parent()) canvas = canvas->Parent();
    return canvas;
}

void UINotification::Hide() {
    UISystem::ToggleGroup(Root(), false);
    disposable.Clear();
}

void UITooltip::Init() {
    closeClicks = closeButton.Clicked.Subscribe([this] { Hide(); });
}

void UITooltip::InitWhenContentReady() {
    tooltipShowTime = GetContent<MetaSettingsContentDataCollection>().TooltipShowTime();
}

void UITooltip::Show(const std::string& messageCode, ui::Element& anchor) {
    messageText.SetText(Localize(messageCode));
    UISystem::ToggleGroup(Root(), true);

    // Just above the anchor, or below it where there is no room, and always whole on the screen.
    const ui::Rect screen = Root().ScreenRect();
    const ui::Rect target = anchor.ScreenRect();
    const Vec2 reach = (frame.Size() / 2.0F + 8.0F) * frame.ScreenPixelsPerUnit();
    const bool fitsAbove = target.Max.y + 2 * reach.y <= screen.Max.y;
    const Vec2 wanted{target.Center().x, fitsAbove ? target.Max.y + reach.y : target.Min.y - reach.y};
    frame.CenterOnScreenPoint(glm::min(glm::max(wanted, screen.Min + reach), screen.Max - reach));

    disposable += Timer(Seconds(tooltipShowTime)).Subscribe([this] { Hide(); });
}

void UITooltip::Hide() {
    disposable.Clear();
    UISystem::ToggleGroup(Root(), false);
}

UITooltipActivator::UITooltipActivator(std::string messageCode) {
    whileAlive += GetNode().Require<ui::Button>().Clicked.Subscribe(
        [this, code = std::move(messageCode)] { UISystem::Instance().UITooltip.Show(code, Root()); });
}

void UIFaderController::ToggleOn(int index) {
    ToggleAllOff();
    elements.at(static_cast<std::size_t>(index))->SetActive(true);
}

void UIFaderController::ToggleAllOff() {
    for (ui::Element* element : elements) element->SetActive(false);
}

}  // namespace Tavrin::Ostra::Client
