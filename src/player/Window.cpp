// The window player: the frame drawn at the device's pixel size (as a screenshot is)
// and scaled by SDL to fit the screen, the mouse as the single touch, Escape as the
// back key, F12 for a screenshot, sound through SDL2_mixer and alerts as SDL message
// boxes. A script plays on real time, and the window closes when its run is over. Each
// new state of the game is drawn on a worker while the frame before it is shown.
#include "player/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "player/FrameCapture.h"
#include "player/FramePipeline.h"
#include "player/FrameRateLog.h"
#include "player/Screenshot.h"
#include "player/Script.h"
#include "player/ScriptRunner.h"
#include "player/SdlAudio.h"
#include "player/SdlDialogs.h"
#include "player/Startup.h"

namespace player {

namespace {

struct SdlSession {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~SdlSession() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The largest window of the frame's shape that fits the screen.
void fitToScreen(double frameW, double frameH, int* w, int* h) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    double k = std::min({1.0, usable.w * 0.95 / frameW, usable.h * 0.9 / frameH});
    *w = std::max(64, static_cast<int>(frameW * k));
    *h = std::max(64, static_cast<int>(frameH * k));
}

const char* const kNoDisplay = "no display: run with --headless, or set DISPLAY";

// Without a display SDL falls back to a driver that shows nothing, and the game would
// run unseen until killed. Asked for by name (SDL_VIDEODRIVER), such a driver is fine:
// a script can play the window player that way.
bool hasVisibleDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

void show(const SdlSession& sdl, const engine::Image& frame) {
    SDL_UpdateTexture(sdl.texture, nullptr, frame.data(), frame.strideBytes());
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl.renderer);
}

engine::Vec2 toWorld(int x, int y, double visibleHeight) {
    return engine::Vec2(x + 0.5, visibleHeight - (y + 0.5));
}

}  // namespace

int runWindow(const Options& options) {
    Script script;
    if (!prepareRun(options, script)) return 1;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "makeover: %s (%s)\n", kNoDisplay, SDL_GetError());
        return 1;
    }
    SdlSession sdl;
    if (!hasVisibleDisplay()) {
        std::fprintf(stderr, "makeover: %s\n", kNoDisplay);
        return 1;
    }
    // Without sound the game plays silently.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    configureEngine(options);
    if (auto audio = openSdlAudio(options.audioLog))
        engine::AudioEngine::instance().setBackend(std::move(audio));
    if (!startGame()) return 1;

    // A script plays on real time; without one (and without --seconds) the game runs
    // until the window closes.
    std::optional<ScriptRunner> runner;
    if (!options.script.empty() || options.seconds)
        runner.emplace(std::move(script), runSettingsOf(options), nullptr);

    engine::Platform& platform = engine::Platform::instance();
    engine::Size design = platform.getVisibleSize();
    int dw = std::max(1, static_cast<int>(design.width)),
        dh = std::max(1, static_cast<int>(design.height));
    // The picture has the device's pixels; the window keeps design points, so the
    // mouse lands in the game's coordinates whatever the window's size.
    FramePipeline frames(framePicture(), framePicture(),
                         [](engine::Image& picture) { renderFrame(picture, 0); });
    int winW = 0, winH = 0;
    fitToScreen(platform.getFrameSize().width, platform.getFrameSize().height, &winW, &winH);
    sdl.window = SDL_CreateWindow("makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW,
                                  winH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!sdl.renderer && sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, 0);
    if (sdl.renderer) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(sdl.renderer, dw, dh);
        sdl.texture =
            SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              frames.front().width(), frames.front().height());
    }
    if (!sdl.texture) {
        engine::logf("window player: cannot open a window (%s)", SDL_GetError());
        return 1;
    }

    engine::Director& director = engine::Director::instance();
    const double interval = 1.0 / std::max(1, options.fps);
    const std::string shots = options.screenshots.empty() ? "." : options.screenshots;
    bool mouseDown = false, running = true;
    auto last = std::chrono::steady_clock::now();
    double pending = 0;
    std::optional<FrameRateLog> rateLog;
    if (options.fpsLog) rateLog.emplace(last);

    // A runner sees the end of the main loop itself and says so.
    while (running && (runner || !director.hasEnded())) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && !mouseDown) {
                        mouseDown = true;
                        director.dispatchTouch(engine::TouchPhase::Began,
                                               toWorld(e.button.x, e.button.y, design.height));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown)
                        director.dispatchTouch(engine::TouchPhase::Moved,
                                               toWorld(e.motion.x, e.motion.y, design.height));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                        mouseDown = false;
                        director.dispatchTouch(engine::TouchPhase::Ended,
                                               toWorld(e.button.x, e.button.y, design.height));
                    }
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_ESCAPE) director.dispatchKey("backClicked");
                    if (e.key.keysym.sym == SDLK_F12) {
                        const std::string path = nextFreeScreenshotPath(shots);
                        const std::string failure = writeFramePng(path);
                        engine::logLine(failure.empty() ? "screenshot written: " + path
                                                        : "screenshot not written: " + failure);
                    }
                    break;
                default:
                    break;
            }
        }
        // While a script plays, its alert commands answer the alerts.
        if (!runner) answerOpenAlert(sdl.window);

        // Real time, in whole steps of the frame interval (at most a few behind).
        auto now = std::chrono::steady_clock::now();
        pending =
            std::min(pending + std::chrono::duration<double>(now - last).count(), interval * 5);
        last = now;
        int steps = 0;
        while (running && pending >= interval) {
            if (runner && !runner->fireDue()) {
                running = false;
                break;
            }
            director.step();
            if (runner) runner->stepped();
            pending -= interval;
            ++steps;
        }

        // A frame is drawn only for a new state of the game: the next one on the worker
        // while this thread shows the one before.
        if (steps > 0 || !frames.hasFrame()) {
            frames.begin();
            if (frames.hasFrame()) show(sdl, frames.front());
            const double drawSeconds = frames.finish();
            if (rateLog) rateLog->frameShown(drawSeconds, steps, std::chrono::steady_clock::now());
        }
        if (pending < interval) SDL_Delay(1);
    }
    director.reset();
    native::resetAll();  // joins the HTTP workers still running
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::AudioBackend>());
    return runner ? runner->exitCode() : 0;
}

}  // namespace player
