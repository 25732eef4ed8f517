#include "app/WindowFrontEnd.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "app/FramePacer.h"
#include "app/OutputFiles.h"
#include "app/QuitSignal.h"
#include "app/Session.h"
#include "platform/BitmapData.h"
#include "platform/SoundSystem.h"
#include "render/Renderer.h"

namespace app {
namespace {

constexpr const char* TITLE = "Hundred Deep";

}  // namespace

void WindowFrontEnd::complain(const char* what) { std::fprintf(stderr, "hundred-deep: %s: %s\n", what, SDL_GetError()); }

WindowFrontEnd::~WindowFrontEnd() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

int WindowFrontEnd::run() {
    if (!outputFilesWritable(options_)) return 1;
    watchQuitSignals();
    if (!openWindow()) return refused_ ? 2 : 1;
    pf::setSoundSystem(pf::makeMixerSoundSystem());
    int status = 0;
    {
        const WindowMetrics size = metrics();
        Session session(options_, size.pixelWidth, size.pixelHeight);
        render::WindowRenderer renderer(renderer_);
        loop(session, renderer);
        if (options_.screenshot && !saveScreenshot(session, renderer)) status = 1;
        if (!session.finish()) status = 1;
    }
    // The mixer must close before SDL shuts down.
    pf::setSoundSystem(nullptr);
    return status;
}

bool WindowFrontEnd::openWindow() {
    // Pixel art is scaled with nearest-neighbour sampling; touches should not also arrive
    // as mouse clicks, nor mouse clicks as touches.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        complain("cannot start SDL");
        return false;
    }
    if (!sizeFitsDisplay()) {
        refused_ = true;
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth, options_.windowHeight,
                               flags);
    if (!window_) {
        complain("cannot open the window");
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        complain("cannot draw into the window");
        return false;
    }
    native_ = NativeWindow(window_);
    if (options_.fullscreen) startFullscreen();
    realSize_ = native_.size();
    return true;
}

// A window asked for on the command line must fit the display it opens on. The default size
// is left to the window manager, and drivers without a screen have no size to fit.
bool WindowFrontEnd::sizeFitsDisplay() const {
    if (!options_.windowGiven || options_.fullscreen) return true;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_DisplayMode mode{};
    if (driver == "dummy" || driver == "offscreen" || SDL_GetDesktopDisplayMode(0, &mode) != 0) return true;
    if (options_.windowWidth <= mode.w && options_.windowHeight <= mode.h) return true;
    std::fprintf(stderr, "hundred-deep: a %dx%d window does not fit the %dx%d display (see --help)\n", options_.windowWidth,
                 options_.windowHeight, mode.w, mode.h);
    return false;
}

void WindowFrontEnd::loop(Session& session, render::WindowRenderer& renderer) {
    FramePacer pacer(options_.fps);
    pacer.start(FramePacer::Clock::now());
    while (!session.finished()) {
        if (auto resize = session.resizeDue()) SDL_SetWindowSize(window_, resize->width, resize->height);
        if (!pollEvents(session)) {
            session.quit();
            return;
        }
        session.frame();
        if (drawable()) {
            draw(session, renderer);
            SDL_RenderPresent(renderer_);
        }
        std::this_thread::sleep_until(pacer.frameDone(FramePacer::Clock::now()));
    }
}

bool WindowFrontEnd::pollEvents(Session& session) {
    SDL_Event event;
    bool running = true;
    while (SDL_PollEvent(&event)) {
        // A resize polled in the same batch as a press must reach the stage first, or the
        // press would be routed through the game's fit of the old size.
        if (event.type == SDL_WINDOWEVENT) realSize_ = native_.size();
        const WindowMetrics size = metrics();
        session.resizeStage(size.pixelWidth, size.pixelHeight);
        switch (input_.handle(event, session.stage(), size)) {
            case InputMapper::Command::Quit: running = false; break;
            case InputMapper::Command::ToggleFullscreen:
                toggleFullscreen();
                followWindowSize(session);
                break;
            case InputMapper::Command::None: break;
        }
    }
    return running;
}

WindowMetrics WindowFrontEnd::metrics() const {
    WindowMetrics m;
    SDL_GetWindowSize(window_, &m.windowWidth, &m.windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &m.pixelWidth, &m.pixelHeight) != 0) {
        m.pixelWidth = m.windowWidth;
        m.pixelHeight = m.windowHeight;
    }
    // The X server's answer wins over SDL's record, which a fullscreen request nobody carried
    // out leaves at the desktop's size. X windows have no scaling: window units are pixels.
    if (!realSize_.empty()) {
        m.windowWidth = m.pixelWidth = realSize_.width;
        m.windowHeight = m.pixelHeight = realSize_.height;
    }
    return m;
}

void WindowFrontEnd::followWindowSize(Session& session) {
    realSize_ = native_.size();
    const WindowMetrics size = metrics();
    session.resizeStage(size.pixelWidth, size.pixelHeight);
}

void WindowFrontEnd::draw(Session& session, render::WindowRenderer& renderer) {
    if (!session.tooSmallToDraw()) {
        renderer.draw(session.stage());
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

bool WindowFrontEnd::drawable() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0; }

// The last frame as the window shows it; drawn again, since presenting may have discarded
// the back buffer. A renderer that cannot be read back falls back to the software renderer.
bool WindowFrontEnd::saveScreenshot(Session& session, render::WindowRenderer& renderer) {
    const pf::Stage& stage = session.stage();
    pf::BitmapData image(stage.stageWidth(), stage.stageHeight(), false);
    draw(session, renderer);
    // Only the stage's own rectangle: SDL's output can be larger than the stage when its record
    // of the window's size is wrong, and a read of all of it would overrun the image.
    const SDL_Rect area{0, 0, image.width(), image.height()};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, image.pixels(),
                             image.width() * static_cast<int>(sizeof(std::uint32_t))) == 0) {
        // The window has no alpha of its own: the picture is opaque whatever was read.
        std::uint32_t* pixel = image.pixels();
        for (int i = 0; i < image.width() * image.height(); ++i) pixel[i] |= 0xFF000000u;
        image.markChanged();
    } else if (session.tooSmallToDraw()) {
        image.fillRect(pf::Rect{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())}, 0xFF000000);
    } else {
        render::drawStageSoftware(stage, image);
    }
    if (render::savePng(image, *options_.screenshot)) return true;
    std::fprintf(stderr, "hundred-deep: %s\n", cannotWrite("screenshot", *options_.screenshot).c_str());
    return false;
}

}  // namespace app
