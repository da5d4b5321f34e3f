// A crowded room, each frame timed until the GPU has finished it.
// draw_room/ours is to take at most 1.2 times as long as draw_room/sdl_renderer, which is handed the same quads ready
// made, and crowd/200 at most 4.4 times as long as crowd/50.

#include "CrowdedRoom.h"
#include "module/Screens.h"
#include "module/world/WorldLayer.h"
#include "platform/core/EventLoop.h"
#include "platform/core/FrameClock.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/TextureBase.h"
#include "platform/window/Runtime.h"
#include "platform/window/Window.h"
#include "shell/VeskoEngine.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

namespace vesko::bench {
namespace {

constexpr int WIDTH = Runtime::STAGE_WIDTH;
constexpr int HEIGHT = Runtime::STAGE_HEIGHT;
constexpr int ROOM_AVATARS = 50;

/// Our renderer on a context of its own, so that a frame can be timed without being read back.
class OurScreen {
public:
    OurScreen() : _window(openWindow()) {}

    Renderer& renderer() { return _renderer; }

    void draw(DisplayObject& object) {
        _renderer.beginFrame(runtime().stage(), WIDTH, HEIGHT);
        _renderer.drawObject(object);
        _renderer.endFrame();
        glFinish();
    }

private:
    static std::unique_ptr<Window> openWindow() {
        auto window = Window::open({});
        if (!window)
            throw std::runtime_error(window.error());
        if (const auto failure = (*window)->createContext())
            throw std::runtime_error(failure->reason);
        return std::move(*window);
    }

    std::unique_ptr<Window> _window;
    Renderer _renderer;
};

/// SDL's batching renderer, on the same driver, with the same filtering and blending.
class SdlScreen {
public:
    SdlScreen() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        _window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        if (!_renderer)
            throw std::runtime_error(SDL_GetError());
    }
    SdlScreen(const SdlScreen&) = delete;

    ~SdlScreen() {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void add(const TextureBase& texture, const Batch::Corners& corners) {
        Quad quad{upload(texture), {}};
        std::ranges::transform(corners, quad.corners.begin(), [](const Batch::Vertex& corner) {
            const auto [red, green, blue, alpha] = corner.color;
            return SDL_Vertex{{corner.x, corner.y}, {red, green, blue, alpha}, {corner.u, corner.v}};
        });
        _quads.push_back(quad);
    }

    void draw() {
        static constexpr int TWO_TRIANGLES[] = {0, 1, 2, 2, 1, 3};
        SDL_RenderClear(_renderer);
        for (const Quad& quad : _quads) {
            if (SDL_RenderGeometry(_renderer, quad.texture, quad.corners.data(), 4, TWO_TRIANGLES, 6) != 0)
                throw std::runtime_error(SDL_GetError());
        }
        SDL_RenderFlush(_renderer);
        glFinish();
    }

private:
    struct Quad {
        SDL_Texture* texture;
        std::array<SDL_Vertex, 4> corners;
    };

    SDL_Texture* upload(const TextureBase& base) {
        SDL_Texture*& texture = _textures[&base];
        if (texture)
            return texture;
        Bitmap scratch;
        const Bitmap& pixels = base.pixels(scratch);
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                    pixels.height());
        SDL_UpdateTexture(texture, nullptr, pixels.premultiplied().data(), pixels.width() * 4);
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        return texture;
    }

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::map<const TextureBase*, SDL_Texture*> _textures;
    std::vector<Quad> _quads;
};

/// The CPU column counts the driver's threads too, which makes it the steadier figure where the GPU is software.
void timeFrames(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

void drawRoom(benchmark::State& state) {
    const CrowdedRoom crowd(ROOM_AVATARS);
    const auto room = screens::worldLayer();
    OurScreen screen;
    screen.draw(*room);

    for (auto _ : state)
        screen.draw(*room);
    state.counters["calls"] = screen.renderer().drawCalls();
}
BENCHMARK(drawRoom)->Name("draw_room/ours")->Apply(timeFrames);

void drawRoomWithSdl(benchmark::State& state) {
    const CrowdedRoom crowd(ROOM_AVATARS);
    std::vector<std::pair<std::shared_ptr<const TextureBase>, Batch::Corners>> quads;
    {
        OurScreen ours;
        ours.renderer().watchQuads([&quads](const TextureBase& texture, const Batch::Corners& corners) {
            quads.emplace_back(texture.shared_from_this(), corners);
        });
        ours.draw(*screens::worldLayer());
    }
    SdlScreen screen;
    for (const auto& [texture, corners] : quads)
        screen.add(*texture, corners);
    screen.draw();

    for (auto _ : state)
        screen.draw();
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(drawRoomWithSdl)->Name("draw_room/sdl_renderer")->Apply(timeFrames);

void crowdFrames(benchmark::State& state) {
    CrowdedRoom crowd(static_cast<int>(state.range(0)));
    OurScreen screen;
    screen.draw(runtime().stage());

    for (auto _ : state) {
        crowd.keepWalking();
        eventLoop().step(FrameClock::FRAME);
        screen.draw(runtime().stage());
    }
}
// Whole seconds of frames, so that each run has the same share of depth sorts and changes of pose.
BENCHMARK(crowdFrames)->Name("crowd")->Arg(50)->Arg(200)->Iterations(240)->Apply(timeFrames);

} // namespace
} // namespace vesko::bench
