#include "engine/ui/interface.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reactive/loop.h"
#include "engine/render/gpu/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/ui_renderer.h"
#include "engine/ui/theme.h"
#include "engine/ui/touch/touch_router.h"
#include "engine/ui/type/font_set.h"

namespace engine::ui {

Color ThemeColor(std::string_view name) {
    const auto color = Loop::Service<Interface>().GetTheme().TryColor(name);
    if (!color) Fail(fmt::format("the theme has no colour '{}'", name));
    return *color;
}

Interface::Interface()
    : theme(std::make_unique<Theme>()),
      fonts(std::make_unique<FontSet>()),
      touches(std::make_unique<TouchRouter>(canvases)) {
    frameHooks += EveryFrame(Phase::Layout).Subscribe([this] { Layout(); });
    frameHooks += EveryFrame(Phase::Overlay).Subscribe([this] { Draw(); });
}

Interface::~Interface() = default;

void Interface::SetTranslator(std::function<std::string(std::string_view key)> translate) {
    translator = std::move(translate);
    Retranslate();
}

void Interface::Retranslate() {
    Retranslated.Emit();
}

std::string Interface::Translate(std::string_view key) const {
    return translator ? translator(key) : std::string(key);
}

Element* Interface::ElementAt(Vec2 screenPoint) {
    return touches->ElementAt(screenPoint);
}

void Interface::Add(Canvas& canvas) {
    canvases.push_back(&canvas);
    SortCanvases();
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    Repaint();
}

void Interface::SortCanvases() {
    // An insertion sort: canvases of one order stay as they were added.
    for (auto next = canvases.begin(); next != canvases.end(); ++next) {
        std::rotate(std::ranges::upper_bound(canvases.begin(), next, (*next)->Order(), {}, &Canvas::Order), next,
                    next + 1);
    }
    Repaint();
}

void Interface::Layout() {
    for (Canvas* canvas : canvases) {
        if (canvas->GetBox().Opacity() > 0 && canvas->IsLive()) canvas->Settle();
    }
}

void Interface::Draw() {
    if (!renderer) renderer = std::make_unique<UiRenderer>(*fonts);
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) Repaint();
    if (repaint) {
        Layout();
        renderer->Record(canvases);
        repaint = false;
    }
    renderer->Draw();
}

}  // namespace engine::ui
