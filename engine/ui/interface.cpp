/*
 * Keeps all canvases in one list sorted by order and takes them through each frame: layout, then
 * the recording of what to draw, then the drawing over the world. Recording is done only when the
 * repaint flag is set, so whatever changes the picture has to call Repaint; Draw shows the last
 * recording again until then. The highest canvas that hides what is under it is where recording
 * and the ageing of pictures start, and any such canvas also covers the world.
 */
#include "engine/ui/interface.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/reactive/loop.h"
#include "engine/render/gpu/screen.h"
#include "engine/render/render_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/draw/ui_renderer.h"
#include "engine/ui/theme.h"
#include "engine/ui/touch/touch_router.h"
#include "engine/ui/type/font_set.h"

namespace engine::ui {

namespace {

// A whole, opaque screen: the canvases under it and the world are not seen, so they are not drawn.
bool HidesWhatIsUnder(const Canvas& canvas) {
    const Box& box = canvas.GetBox();
    const PanelLook& look = box.Look;
    // A fill with a second colour must be opaque at both ends; without one, the first colour is
    // tested twice. Rounded corners would let what is under show through.
    return canvas.IsLive() && canvas.IsActive() && box.Opacity() >= 1 && look.Radius <= 0 && look.Fill.A >= 1 &&
           look.FillTo.value_or(look.Fill).A >= 1;
}

}  // namespace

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
    frameHooks += EveryFrame(Phase::Prepare).Subscribe([this] { Record(); });
    frameHooks += EveryFrame(Phase::Overlay).Subscribe([this] { Draw(); });
    // In every step, drawn or not: a battle that begins lets go of the lobby's pictures before its first frame.
    frameHooks += EveryFrame(Phase::Cleanup).Subscribe([this] { AgePictures(); });
    frameHooks += RenderWorld::Get().SetCover([this] {
        return std::ranges::any_of(canvases, [](const Canvas* canvas) { return HidesWhatIsUnder(*canvas); });
    });
}

// Defaulted here because the header only declares the types its unique_ptr members must delete.
Interface::~Interface() = default;

void Interface::SetTranslator(std::function<std::string(std::string_view key)> translate) {
    translator = std::move(translate);
    Retranslate();
}

void Interface::Retranslate() {
    Retranslated.Emit();
}

std::string Interface::Translate(std::string_view key) const {
    // Without a translator the key itself is the text.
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
    // Record reads every canvas in this list after its next recording, so a removed one must not
    // stay here.
    std::erase(painted, &canvas);
    Repaint();
}

void Interface::SortCanvases() {
    // An insertion sort: canvases of one order stay as they were added.
    for (auto next = canvases.begin(); next != canvases.end(); ++next) {
        // Everything before `next` is sorted already. With orders 0, 5, 5 and then 2, the bound is
        // the first 5 and the rotation gives 0, 2, 5, 5.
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

std::size_t Interface::FirstSeenCanvas() const {
    // The index runs one above the canvas it tests, because an unsigned counter cannot pass below
    // zero to end the loop.
    for (std::size_t index = canvases.size(); index > 0; --index) {
        if (HidesWhatIsUnder(*canvases[index - 1])) return index - 1;
    }
    return 0;
}

void Interface::AgePictures() {
    // The first Record makes the renderer, so before it there are no pictures to age.
    if (!renderer) return;
    std::vector<const Canvas*> shown;
    for (std::size_t index = FirstSeenCanvas(); index < canvases.size(); ++index) {
        const Canvas& canvas = *canvases[index];
        if (canvas.IsLive() && canvas.IsActive() && canvas.GetBox().Opacity() > 0) shown.push_back(&canvas);
    }
    if (renderer->Age(shown)) Repaint();
}

void Interface::Record() {
    if (!renderer) renderer = std::make_unique<UiRenderer>(*fonts);
    if (std::exchange(screenSize, Screen::Size()) != Screen::Size()) Repaint();
    if (renderer->TakeReducedPictures()) Repaint();
    if (repaint) {
        // Settled again, so that changes made since the Layout phase are not recorded with old
        // boxes.
        Layout();
        const std::span<Canvas* const> seen(canvases.begin() + static_cast<std::ptrdiff_t>(FirstSeenCanvas()),
                                            canvases.end());
        renderer->Record(seen);
        repaint = false;
        // A canvas that is no longer painted, a window closed or hidden under another, keeps nothing of its drawings.
        std::vector<Canvas*> now;
        std::ranges::copy_if(seen, std::back_inserter(now),
                             [](const Canvas* canvas) { return Painter::Paints(*canvas); });
        // `painted` still holds the previous recording: if that was A and B and now only B is
        // painted, A is forgotten.
        for (Canvas* was : painted) {
            if (std::ranges::find(now, was) == now.end()) Painter::Forget(*was);
        }
        painted = std::move(now);
    }
}

void Interface::Draw() {
    if (renderer) renderer->Draw();
}

}  // namespace engine::ui
