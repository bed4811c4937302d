#include "client/core/ui_framework/ui_overlays.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "common/content/settings_content.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/timers.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/touch/touch_router.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text_field.h"

namespace Tavrin::Ostra::Client {
namespace {

// In canvas units: how far apart the places tried for a toast are, and how finely a place is felt for controls.
constexpr float PlaceStep = 8;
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
        if (CoversControl(messageGroup.ScreenRect(), messageGroup.ScreenPixelsPerUnit())) PlaceClearOfControls();
    });
}

// At the foot of the screen, or as little above it as keeps every control of the windows under it free to press.
void UINotification::PlaceClearOfControls() {
    messageGroup.SetOffset({0, 0});
    const ui::Rect foot = messageGroup.ScreenRect();
    const float pixelsPerUnit = messageGroup.ScreenPixelsPerUnit();
    const float room = Root().ScreenRect().Max.y - foot.Max.y - Margin * pixelsPerUnit;
    for (float rise = 0; rise * pixelsPerUnit <= room; rise += PlaceStep) {
        const Vec2 lift{0, rise * pixelsPerUnit};
        if (!CoversControl({foot.Min + lift, foot.Max + lift}, pixelsPerUnit)) {
            messageGroup.SetOffset({0, rise});
            return;
        }
    }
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
