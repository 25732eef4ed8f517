#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ColorTransform.h"
#include "platform/FrameDispatcher.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tweener.h"
#include "render/Renderer.h"
#include "render/TextRunCache.h"

// What the front end spends on a frame before the game's own work: delivering the frame to
// every handler (budget about 50 µs for a thousand), and drawing a busy screen in software
// (budget about 4 ms at 1100 by 800).
namespace {

constexpr int HANDLERS = 1000;
constexpr int BITMAPS = 500;
constexpr int TEXT_FIELDS = 50;
constexpr int SCREEN_WIDTH = 1100;
constexpr int SCREEN_HEIGHT = 800;

void dispatchToHandlers(benchmark::State& state) {
    pf::frames().clear();
    std::vector<int> counters(HANDLERS);
    std::vector<pf::FrameToken> tokens;
    for (auto& counter : counters) tokens.push_back(pf::frames().add(&counter, [&counter] { ++counter; }));
    for (auto _ : state) pf::frames().dispatch();
    benchmark::DoNotOptimize(counters.data());
    pf::frames().clear();
}
BENCHMARK(dispatchToHandlers)->Unit(benchmark::kMicrosecond);

// A 35-unit cell of speckled ground, shared by every bitmap as on a floor.
Ptr<pf::BitmapData> cellPicture() {
    auto data = std::make_shared<pf::BitmapData>(35, 35);
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 35; ++x) data->setPixel32(x, y, ((x * 7 + y * 13) % 5 == 0) ? 0xFF786040 : 0xFFC8A878);
    }
    return data;
}

// How a variant of the busy screen differs from the plain one.
struct BusyLook {
    double fit = 2;       // the logical stage's scale to the window
    bool tinted = false;  // every fifth bitmap a silhouette, every seventh half faded
};

Ptr<pf::Stage> busyStage(const BusyLook& look = {}) {
    auto stage = std::make_shared<pf::Stage>(SCREEN_WIDTH, SCREEN_HEIGHT);
    auto layer = std::make_shared<pf::Container>();
    layer->scaleX = layer->scaleY = look.fit;  // the logical stage fitted to the window
    stage->addChild(layer);
    const auto cell = cellPicture();
    for (int i = 0; i < BITMAPS; ++i) {
        auto bitmap = std::make_shared<pf::Bitmap>(cell);
        bitmap->x = (i * 37) % 540;
        bitmap->y = (i * 23) % 390;
        if (look.tinted && i % 5 == 0) bitmap->colorTransform = pf::ColorTransform::silhouette(0xFFFFFF);
        if (look.tinted && i % 7 == 0) bitmap->alpha = 0.5;
        layer->addChild(bitmap);
    }
    for (int i = 0; i < TEXT_FIELDS; ++i) {
        auto field = std::make_shared<pf::TextField>();
        field->setFormat({.font = i % 2 ? "fixed" : "averia", .size = 12, .color = 0x220000});
        field->setAutoSize(true);
        field->setText("Gold " + std::to_string(i * 125));
        field->x = (i % 5) * 100;
        field->y = (i / 5) * 38;
        layer->addChild(field);
    }
    return stage;
}

void drawBusy(benchmark::State& state, const BusyLook& look) {
    render::installRasterizer();
    const auto stage = busyStage(look);
    pf::BitmapData surface(SCREEN_WIDTH, SCREEN_HEIGHT, false);
    for (auto _ : state) {
        render::drawStageSoftware(*stage, surface);
        benchmark::DoNotOptimize(surface.pixels());
    }
}

void drawBusyScreen(benchmark::State& state) { drawBusy(state, {}); }
BENCHMARK(drawBusyScreen)->Unit(benchmark::kMillisecond);

// The same screen in a window whose size is not a whole multiple of the logical stage.
void drawBusyScreenUnevenFit(benchmark::State& state) { drawBusy(state, {.fit = 1.37}); }
BENCHMARK(drawBusyScreenUnevenFit)->Unit(benchmark::kMillisecond);

// The same screen with silhouettes and faded pictures among the cells.
void drawBusyScreenTinted(benchmark::State& state) { drawBusy(state, {.tinted = true}); }
BENCHMARK(drawBusyScreenTinted)->Unit(benchmark::kMillisecond);

// SDL's own software renderer given the busy screen at its best: one texture per picture
// (the cell copied without blending, as it is opaque; each text line blended), every leaf one
// copy to its device rectangle, on a target of the textures' own format.
class SdlBusyScreen {
public:
    SdlBusyScreen(SDL_Renderer* sdl, const pf::Stage& stage) : sdl_(sdl) {
        const auto& layer = static_cast<const pf::Container&>(*stage.getChildAt(0));
        const double fit = layer.scaleX;
        for (std::size_t i = 0; i < layer.numChildren(); ++i) {
            const auto child = layer.getChildAt(i);
            if (const auto bitmap = std::dynamic_pointer_cast<const pf::Bitmap>(child)) {
                const pf::BitmapData& data = *bitmap->bitmapData();
                add(data, false, fit * bitmap->x, fit * bitmap->y, fit);
            } else if (const auto field = std::dynamic_pointer_cast<const pf::TextField>(child)) {
                const pf::Matrix m{fit, fit, fit * field->x, fit * field->y};
                for (const render::PlacedRun& run : render::TextRunCache::shared().place(*field, m)) {
                    add(*run.image, true, run.matrix.tx, run.matrix.ty, 1);
                }
            }
        }
    }
    ~SdlBusyScreen() {
        for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
    }
    SdlBusyScreen(const SdlBusyScreen&) = delete;
    SdlBusyScreen& operator=(const SdlBusyScreen&) = delete;

    void draw() {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        for (const Copy& copy : copies_) SDL_RenderCopy(sdl_, copy.texture, nullptr, &copy.to);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect to;
    };
    void add(const pf::BitmapData& data, bool blended, double x, double y, double scale) {
        auto found = made_.find(&data);
        if (found == made_.end()) {
            SDL_Texture* texture =
                SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, data.width(), data.height());
            SDL_UpdateTexture(texture, nullptr, data.pixels(), data.width() * 4);
            SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            textures_.push_back(texture);
            found = made_.emplace(&data, texture).first;
        }
        copies_.push_back({found->second, SDL_Rect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                                                   static_cast<int>(std::lround(data.width() * scale)),
                                                   static_cast<int>(std::lround(data.height() * scale))}});
    }
    SDL_Renderer* sdl_;
    std::map<const pf::BitmapData*, SDL_Texture*> made_;
    std::vector<SDL_Texture*> textures_;
    std::vector<Copy> copies_;
};

// The busy screen, opaque, drawn by our software renderer and by SDL's own software renderer
// in turns within one run, so both meet the same machine load. The figure to watch is
// `sdl_over_ours`: how many times as long SDL takes for the same screen.
void busyScreenAgainstSdlSoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = window ? SDL_CreateSoftwareRenderer(window) : nullptr;
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        if (window) SDL_FreeSurface(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    render::installRasterizer();
    const auto stage = busyStage();
    pf::BitmapData surface(SCREEN_WIDTH, SCREEN_HEIGHT, false);
    double ours = 0;
    double theirs = 0;
    {
        SdlBusyScreen peer(sdl, *stage);
        using Clock = std::chrono::steady_clock;
        auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        // Both warmed once: line images, textures and kept rows made outside the timing.
        peer.draw();
        render::drawStageSoftware(*stage, surface);
        for (auto _ : state) {
            const auto start = Clock::now();
            render::drawStageSoftware(*stage, surface);
            benchmark::DoNotOptimize(surface.pixels());
            const auto middle = Clock::now();
            peer.draw();
            benchmark::DoNotOptimize(window->pixels);
            const auto end = Clock::now();
            ours += seconds(middle - start);
            theirs += seconds(end - middle);
        }
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / frames * 1e3;
    state.counters["sdl_ms"] = theirs / frames * 1e3;
    state.counters["sdl_over_ours"] = ours > 0 ? theirs / ours : 0;
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(busyScreenAgainstSdlSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
