#include "engine/ui/draw/skyline.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace engine::ui {

Skyline::Skyline(glm::ivec2 size) : size(size) {
    Clear();
}

void Skyline::Clear() {
    runs = {{0, 0, size.x}};
}

std::optional<int> Skyline::DepthAt(std::size_t first, int width) const {
    if (runs[first].X + width > size.x) return std::nullopt;
    int depth = 0;
    for (std::size_t run = first; width > 0; ++run) {
        depth = std::max(depth, runs[run].Depth);
        width -= runs[run].Width;
    }
    return depth;
}

std::optional<glm::ivec2> Skyline::Place(glm::ivec2 wanted) {
    if (wanted.x <= 0 || wanted.y <= 0 || wanted.x > size.x || wanted.y > size.y) return std::nullopt;
    // The shallowest bottom edge, and of two equal ones the one on the narrower run, which wastes less beside it.
    std::size_t best = runs.size();
    int bestBottom = std::numeric_limits<int>::max();
    int bestWidth = std::numeric_limits<int>::max();
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const std::optional<int> depth = DepthAt(run, wanted.x);
        if (!depth || *depth + wanted.y > size.y) continue;
        const int bottom = *depth + wanted.y;
        if (bottom < bestBottom || (bottom == bestBottom && runs[run].Width < bestWidth)) {
            std::tie(best, bestBottom, bestWidth) = std::tuple(run, bottom, runs[run].Width);
        }
    }
    if (best == runs.size()) return std::nullopt;

    const glm::ivec2 corner(runs[best].X, bestBottom - wanted.y);
    // The new run covers the runs under it, and cuts into the last of them.
    const int end = corner.x + wanted.x;
    auto next = runs.begin() + static_cast<std::ptrdiff_t>(best);
    while (next != runs.end() && next->X + next->Width <= end) next = runs.erase(next);
    if (next != runs.end() && next->X < end) {
        next->Width -= end - next->X;
        next->X = end;
    }
    runs.insert(next, {corner.x, bestBottom, wanted.x});
    // Neighbours at one depth are one run.
    for (std::size_t run = 0; run + 1 < runs.size();) {
        if (runs[run].Depth == runs[run + 1].Depth) {
            runs[run].Width += runs[run + 1].Width;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(run) + 1);
        } else {
            ++run;
        }
    }
    return corner;
}

}  // namespace engine::ui
