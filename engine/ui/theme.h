// The colours, text sizes, styles and animations of assets/theme.xml. Asking for a name it lacks throws.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/layout/box.h"
#include "engine/ui/tween.h"

namespace engine::ui {

// Each track runs through its values, evenly spaced in time; an empty one leaves its part of the pose alone.
struct Animation {
    float Seconds = 0;
    bool Loops = false;
    Ease Easing = Ease::InOut;
    std::vector<float> X, Y, Scale, Rotation, Alpha;

    Pose At(float elapsed) const;
};

class Theme {
public:
    Theme();

    // A name or "#rrggbb[aa]", optionally followed by "/" and an opacity in percent.
    std::optional<Color> TryColor(std::string_view text) const;
    // A name or a number.
    float TextSize(std::string_view text) const;
    bool HasStyle(std::string_view name) const { return styles.contains(name); }
    const Blueprint& Style(std::string_view name) const;
    const Animation& GetAnimation(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<Color> colors;
    ByName<float> sizes;
    ByName<std::shared_ptr<const Blueprint>> styles;
    ByName<Animation> animations;
};

}  // namespace engine::ui
