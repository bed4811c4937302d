// The surface that the game draws on. It has a size with no window too, so layout and projection work headless.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct DrawCounts {
    int DrawCalls = 0;
    int Triangles = 0;
};

namespace Screen {

constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;

// In pixels. Each loop starts with the default size.
int Width();
int Height();
glm::vec2 Size();
void SetSize(int width, int height);

float Dpi();
void SetDpi(float dpi);

// What the frame being drawn, or else the last one drawn, has cost. Whoever issues a draw call counts it.
DrawCounts Counts();
void CountDrawCall(int triangles);
void ResetCounts();

}  // namespace Screen
}  // namespace engine
