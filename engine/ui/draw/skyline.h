// Packs rectangles into a fixed area from its top down, each as high up as it goes: mixed heights share rows, so that
// a tall icon costs its own area and not a whole strip of the texture.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine::ui {

class Skyline {
public:
    explicit Skyline(glm::ivec2 size);

    // Where a rectangle of `size` goes, or nothing when the area has no room left for it.
    std::optional<glm::ivec2> Place(glm::ivec2 size);
    void Clear();

private:
    // A run of columns that are filled down to the same depth.
    struct Run {
        int X = 0;
        int Depth = 0;
        int Width = 0;
    };

    // The depth at which a rectangle of `width` whose left edge is that of run `first` is clear of all it spans.
    std::optional<int> DepthAt(std::size_t first, int width) const;

    glm::ivec2 size;
    std::vector<Run> runs;
};

}  // namespace engine::ui
