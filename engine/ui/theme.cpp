/*
 * Reads the theme file in the constructor and afterwards answers lookups by name from four maps.
 * Colours, sizes and animations are parsed at once, so a mistake in them shows on loading, while
 * styles stay as blueprints.
 */
#include "engine/ui/theme.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/text.h"
#include "engine/scene/resources.h"
#include "engine/ui/layout/attributes.h"
#include "engine/ui/layout/blueprint.h"

namespace engine::ui {
namespace {

constexpr const char* ThemeFile = "theme.xml";

// A track left out becomes an empty list, and a missing ease means in and out.
Animation ReadAnimation(const Blueprint& entry) {
    const auto track = [&entry](std::string_view name) { return ReadNumbers(entry.Attribute(name)); };
    const Ease ease = ReadChoice<Ease>(
        entry.Attribute("ease"),
        {{"", Ease::InOut}, {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"back", Ease::OutBack}});
    return {ReadNumber(entry.Attribute("seconds")),
            entry.Attribute("loop") == "true",
            ease,
            track("x"),
            track("y"),
            track("scale"),
            track("rotation"),
            track("alpha")};
}

template <class Map>
const typename Map::mapped_type& Require(const Map& map, std::string_view name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) Fail(fmt::format("the theme has no {} '{}'", kind, name));
    return found->second;
}

}  // namespace

// Easing works within each pair of neighbouring values, not over the whole track. With three
// values and time at 0.75, position is 1.5, so the result lies between the second and third, eased
// from 0.5.
Pose Animation::At(float elapsed) const {
    const float time = Share(Loops ? Repeat(elapsed, Seconds) : elapsed, Seconds);
    const auto sample = [&](const std::vector<float>& track, float rest) {
        if (track.size() < 2) return track.empty() ? rest : track.front();
        const float position = time * static_cast<float>(track.size() - 1);
        // Capped so that key + 1 exists: at the end of three values position is 2, key stays 1 and
        // the last pair is sampled at 1.
        const size_t key = std::min(static_cast<size_t>(position), track.size() - 2);
        return glm::mix(track[key], track[key + 1], Eased(Easing, position - static_cast<float>(key)));
    };
    return {{sample(X, 0), sample(Y, 0)}, sample(Scale, 1), sample(Rotation, 0), Clamp01(sample(Alpha, 1))};
}

// Entries are read in file order, and a repeated name replaces the earlier entry of its kind. A
// tag other than the three tested counts as a style.
Theme::Theme() {
    const auto root = Blueprint::Parse(ReadAsset(ThemeFile), ThemeFile);
    for (const auto& entry : root->Children) {
        const std::string name(entry->Attribute("name"));
        if (entry->Tag == "color") {
            // Looks among the colours read so far, so an entry can build on one above it but not
            // on one below.
            const auto color = TryColor(entry->Attribute("value"));
            if (!color) FailValue(entry->Attribute("value"));
            colors[name] = *color;
        } else if (entry->Tag == "size") {
            sizes[name] = ReadNumber(entry->Attribute("value"));
        } else if (entry->Tag == "animation") {
            animations[name] = ReadAnimation(*entry);
        } else {
            styles[name] = entry;
        }
    }
}

// The part before the slash follows the same rules, so "accent/50" is accent with an alpha of 0.5,
// and a percentage above 100 counts as 100. If either part can't be read the result is empty.
std::optional<Color> Theme::TryColor(std::string_view text) const {
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        const auto color = TryColor(text.substr(0, slash));
        const auto percent = ParseNumber<float>(text.substr(slash + 1));
        return color && percent ? std::optional(color->WithAlpha(Clamp01(*percent / 100))) : std::nullopt;
    }
    const auto named = colors.find(text);
    return named != colors.end() ? named->second : Color::Parse(text);
}

// Numbers are tried first, so a size whose name reads as a number can't be reached.
float Theme::TextSize(std::string_view text) const {
    const auto number = ParseNumber<float>(text);
    return number ? *number : Require(sizes, text, "text size");
}

const Blueprint& Theme::Style(std::string_view name) const {
    return *Require(styles, name, "style");
}

const Animation& Theme::GetAnimation(std::string_view name) const {
    return Require(animations, name, "animation");
}

}  // namespace engine::ui
