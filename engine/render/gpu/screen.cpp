/*
 * Every function here works on one ScreenState that Loop::Service hands out, so the size, density
 * and draw counts belong to a loop.
 */
#include "engine/render/gpu/screen.h"

#include <algorithm>

#include "engine/reactive/loop.h"

namespace engine::Screen {
namespace {

struct ScreenState {
    int Width = DefaultWidth;
    int Height = DefaultHeight;
    float Dpi = 160;
    DrawCounts Counts;
};

ScreenState& State() {
    return Loop::Service<ScreenState>();
}

}  // namespace

int Width() {
    return State().Width;
}

int Height() {
    return State().Height;
}

glm::vec2 Size() {
    return {Width(), Height()};
}

void SetSize(int width, int height) {
    // A side of zero or less becomes 1, so dividing by it stays possible.
    State().Width = std::max(width, 1);
    State().Height = std::max(height, 1);
}

float Dpi() {
    return State().Dpi;
}

void SetDpi(float dpi) {
    // A density of zero or less is ignored and the last one stays.
    if (dpi > 0) State().Dpi = dpi;
}

DrawCounts Counts() {
    return State().Counts;
}

void CountDrawCall(int triangles) {
    DrawCounts& counts = State().Counts;
    ++counts.DrawCalls;
    counts.Triangles += triangles;
}

void ResetCounts() {
    State().Counts = {};
}

}  // namespace engine::Screen
