#include "client/core/ui_framework/ui_overlays.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "common/content/settings_content.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

void UINotification::Show(std::string_view message, int timeMs, NoticeKind kind) {
    disposable.Clear();
    messageText.SetText(message);
    okayImage.SetActive(kind == NoticeKind::Good);
    plainImage.SetActive(kind == NoticeKind::Plain);
    errorImage.SetActive(kind == NoticeKind::Error);
    UISystem::ToggleGroup(Root(), true);
    Root().SetBlocksInput(false);
    messageGroup.Play("appear");
    disposable += Timer(Millis(timeMs)).Subscribe([this] { Hide(); });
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
