// The service behind all canvases: it lays them out, hands them touches and draws them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/element.h"

namespace engine::ui {

class FontSet;
class Theme;
class TouchRouter;
class UiRenderer;

// A colour of assets/theme.xml by name, or "#rrggbb[aa]".
Color ThemeColor(std::string_view name);

class Interface {
public:
    Interface();
    ~Interface();

    // Gives the texts written as "@key" their words. Call Retranslate whenever its answers change.
    void SetTranslator(std::function<std::string(std::string_view key)> translate);
    void Retranslate();
    std::string Translate(std::string_view key) const;

    // Lowest order first.
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    // What a finger at this screen point would press.
    Element* ElementAt(Vec2 screenPoint);

    // Any button at all was clicked.
    Subject<> ButtonClicked;
    Subject<> Retranslated;

    // The rest is for the widgets.
    Theme& GetTheme() const { return *theme; }
    FontSet& Fonts() const { return *fonts; }
    TouchRouter& Touches() const { return *touches; }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void SortCanvases();
    void Repaint() { repaint = true; }

private:
    void Layout();
    // The list of what is drawn is made before the world is drawn, so that the pictures and drawings it sets going on
    // other threads come while the world is; it is drawn over the world.
    void Record();
    void Draw();
    // Lets go of the pictures that no canvas on screen has shown for a while.
    void AgePictures();
    // The first canvas to draw: the highest one that hides everything under it, or else the lowest.
    std::size_t FirstSeenCanvas() const;

    std::function<std::string(std::string_view)> translator;
    std::vector<Canvas*> canvases;
    // What the last recording painted: its elements keep what they drew.
    std::vector<Canvas*> painted;
    std::unique_ptr<Theme> theme;
    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<TouchRouter> touches;
    std::unique_ptr<UiRenderer> renderer;
    Vec2 screenSize{};
    bool repaint = true;
    DisposableGroup frameHooks;
};

}  // namespace engine::ui
