#include "engine/app/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/reactive/loop.h"
#include "engine/render/gpu/gl_object.h"
#include "engine/render/gpu/shader.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr int SmoothSamples = 4;
// Pictures, uploads and the renderer's own buffers are large and short-lived. The C library would take such blocks
// from its heap once the first was freed, and keep their pages when they are freed in turn; from this size up, each
// one goes back to the system as it is freed.
constexpr int LargestHeapBlock = 128 * 1024;
// Each thread that allocates would otherwise get a heap of its own, up to eight for each core: the renderer's
// threads, those that unpack pictures and the network's each keep the pages of what they once held, and a block freed
// in one heap is never reused by another. Two heaps are contended too little to show in a frame.
constexpr int Heaps = 2;

void StartVideo(bool offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started) {
        // Without a display SDL settles for a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (offscreen || (driver != "offscreen" && driver != "dummy")) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("No display was found: start the game from a desktop, or set DISPLAY.");
}

void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// Asked of a window too small to weigh anything: a smoothed screen holds four samples of every pixel, which on a
// software renderer is the size of a phone's screen many times over, held at once even if it is let go at once.
bool RendersInSoftware() {
    SetContextAttributes(0);
    SDL_Window* const probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return false;
    SDL_GLContext context = SDL_GL_CreateContext(probe);
    const bool software = context && IsSoftwareRenderer();
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(probe);
    return software;
}

// A phone game fills its screen: on a desktop, the window takes all of the display that windows may use.
SDL_Rect UsableArea() {
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::DefaultWidth, Screen::DefaultHeight};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::DefaultWidth, Screen::DefaultHeight};
    }
    return area;
}

// A screen-sized place to draw other than the window. It is drawn to from when it is made.
class Framebuffer {
public:
    explicit Framebuffer(int samples) {
        glGenFramebuffers(1, &name);
        glGenRenderbuffers(buffers.size(), buffers.data());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
        Attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
        Attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer() {
        glDeleteFramebuffers(1, &name);
        glDeleteRenderbuffers(buffers.size(), buffers.data());
    }

    void ReadFrom() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, name); }

private:
    static void Attach(GLuint buffer, GLenum format, GLenum attachment, int samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Screen::Width(), Screen::Height());
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint name = 0;
    std::array<GLuint, 2> buffers{};
};

}  // namespace

Window::Window(const WindowOptions& options) : offscreen(options.Offscreen), smoothScreenshots(options.AlwaysSmooth) {
    mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    mallopt(M_ARENA_MAX, Heaps);
    StartVideo(offscreen);
    const bool smooth = !offscreen && !RendersInSoftware() && Open(options, SmoothSamples);
    if (!smooth && !Open(options, 0)) {
        const std::string reason = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("Can't start OpenGL ES 3 ({}): install your graphics drivers.", reason));
    }
    GlObject::OnContextCreated();
    SDL_GL_SetSwapInterval(0);  // The frame cap paces the game.
    SyncSize();
    if (offscreen) return;

    SDL_SetWindowMinimumSize(window, Screen::DefaultWidth / 2, Screen::DefaultHeight / 2);
    if (!options.Icon.empty()) SetIcon(options.Icon);
    SDL_ShowWindow(window);
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

Window::~Window() {
    GlObject::OnContextDestroyed();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window without its picture still works: the desktop shows its own in its place.
void Window::SetIcon(const std::string& asset) {
    const std::optional<std::filesystem::path> file = FindAsset(asset);
    if (!file) return Log(LogType::Warning, fmt::format("Window: there is no icon {}.", asset));
    Image icon = Image::Load(*file);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.Data(), icon.Width(), icon.Height(), 32,
                                           icon.Width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

bool Window::Open(const WindowOptions& options, int samples) {
    Close();
    SetContextAttributes(samples);

    const SDL_Rect place = offscreen ? SDL_Rect{0, 0, options.Width, options.Height} : UsableArea();
    const Uint32 maximized = offscreen ? 0 : SDL_WINDOW_MAXIMIZED;
    window = SDL_CreateWindow(options.Title.c_str(), place.x, place.y, place.w, place.h,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | maximized);
    if (window) context = SDL_GL_CreateContext(window);
    return context != nullptr;
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window, width, height);
    SyncSize();
}

void Window::SyncSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

void Window::Draw() {
    Screen::ResetCounts();
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Loop::Current().Draw();
}

void Window::Present() {
    if (offscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window);
    }
    Shader::ReleaseCompilerWhenIdle();
}

Image Window::Screenshot() {
    Image image(Screen::Width(), Screen::Height());
    const int width = image.Width();
    const Framebuffer drawn(smoothScreenshots ? SmoothSamples : 0);
    Draw();

    const Framebuffer resolved(0);
    drawn.ReadFrom();
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, image.Height(), 0, 0, width, image.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    resolved.ReadFrom();
    glReadPixels(0, 0, width, image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&image.At(0, top), &image.At(0, top) + width, &image.At(0, bottom));
    }
    std::for_each_n(image.Data(), width * image.Height(), [](Pixel& pixel) { pixel.A = 255; });
    return image;
}

}  // namespace engine
