/*
 * Runs the main loop and ties the engine's services to it. Each pass polls the window, whose input
 * is turned into design coordinates and routed to the running scene, then runs one frame, which
 * ends by recording the scene afresh for the window. All state lives in one State object, and
 * director() is valid only while the Director exists. Without a window the same frame runs, but
 * the scene is recorded only when record or screenshot is called.
 */
#include "engine/director.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/fonts.h"
#include "engine/http_client.h"
#include "engine/input_router.h"
#include "engine/overlay.h"
#include "engine/rasterizer.h"
#include "engine/texture_cache.h"
#include "engine/viewport.h"
#include "engine/window.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Size kFirstWindowSize{1280, 720};

Director* current = nullptr;

}  // namespace

struct Director::State {
    State(const Config& config, const base::Clock& clock)
        : clock(clock),
          randomSeed(config.randomSeed),
          window(config.display == Display::Headless
                     ? nullptr
                     : std::make_unique<Window>(config.title, kFirstWindowSize, config.display)),
          files(config.packageFolder, config.dataFolder),
          textures(files, window ? TextureCache::Decoding::AtOnce : TextureCache::Decoding::WhenDrawn),
          audio(files, clock, window != nullptr) {}

    Size windowSize() const { return window ? window->size() : kFirstWindowSize; }
    Viewport viewport() const { return {designSize, windowSize(), policy}; }

    void updateOverlays() {
        // An update may make and destroy overlays.
        for (Overlay* overlay : std::vector(overlays)) {
            // The loop walks a copy, so a pointer in it may have gone stale; it is looked up in
            // the live list before it is dereferenced. If the update of A destroys B, B is
            // skipped, and an overlay made by A waits for the next call.
            if (std::ranges::count(overlays, overlay) > 0 && !overlay->isDismissed()) overlay->update();
        }
    }

    // Removal may change the list through forget, so each round searches afresh instead of keeping
    // an iterator. A dismissed overlay without a parent stays in the list but is no longer
    // updated.
    void removeDismissedOverlays() {
        const auto isToGo = [](const Overlay* overlay) { return overlay->isDismissed() && overlay->parent(); };
        while (std::ranges::any_of(overlays, isToGo)) (*std::ranges::find_if(overlays, isToGo))->removeFromParent();
    }

    void runPostedTasks() {
        std::vector<std::function<void()>> tasks;
        {
            const std::lock_guard lock(postedMutex);
            // Swapping under the lock and running outside it lets a task call post without
            // deadlock; what it adds waits for the next frame.
            tasks.swap(posted);
        }
        for (const auto& task : tasks) task();
    }

    void heed(Window::Notice notice) {
        switch (notice) {
            case Window::Notice::Closed: hasQuit = true; break;
            case Window::Notice::Minimised:
                input.cancelTouches();
                if (application) application->applicationDidEnterBackground();
                break;
            case Window::Notice::Restored:
                if (application) application->applicationWillEnterForeground();
                for (const auto& listener : resumeListeners) listener();
                break;
        }
    }

    const base::Clock& clock;
    std::uint32_t randomSeed;
    // Members are built in this order. The initialisers of textures and audio use window and
    // files, and canvas takes fonts, so each must stay below what it uses.
    std::unique_ptr<Window> window;
    Files files;
    TextureCache textures;
    Audio audio;
    Fonts fonts{files};
    Canvas canvas{fonts};
    InputRouter input;

    Size designSize = kFirstWindowSize;
    ResolutionPolicy policy = ResolutionPolicy::ShowAll;
    std::chrono::duration<double> frameInterval{1.0 / 60};
    Application* application = nullptr;
    bool animating = true;
    bool hasQuit = false;

    std::deque<std::function<void()>> scheduled;  // a deque, since one may be added while another runs
    std::vector<std::function<void()>> resumeListeners;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<Overlay*> overlays;
    HttpClient http;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
};

Director::Director(const Config& config, const base::Clock& clock) : state_(std::make_unique<State>(config, clock)) {
    // Set only once State is complete, so nothing built inside State may call director() in its
    // constructor.
    current = this;
}

Director::~Director() {
    state_->scene.reset();  // its nodes may still need the director
    current = nullptr;
}

Director& director() { return *current; }

const base::Clock& Director::clock() const { return state_->clock; }
std::uint32_t Director::randomSeed() const { return state_->randomSeed; }
bool Director::isHeadless() const { return !state_->window; }
Files& Director::files() { return state_->files; }
TextureCache& Director::textures() { return state_->textures; }
Fonts& Director::fonts() { return state_->fonts; }
Audio& Director::audio() { return state_->audio; }
HttpClient& Director::http() { return state_->http; }

Size Director::windowSize() const { return state_->windowSize(); }
Size Director::designSize() const { return state_->designSize; }

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
    state_->designSize = size;
    state_->policy = policy;
}

void Director::setFrameInterval(double seconds) { state_->frameInterval = std::chrono::duration<double>(seconds); }

// The old scene is destroyed during this call. Null must not be passed, since runningScene
// dereferences the pointer.
void Director::runScene(std::unique_ptr<Scene> scene) { state_->scene = std::move(scene); }
Scene& Director::runningScene() { return *state_->scene; }

void Director::setTouchListener(TouchListener listener) { state_->input.setTouchListener(std::move(listener)); }

void Director::setKeyReleasedListener(std::function<void(Key)> listener) {
    state_->input.setKeyReleasedListener(std::move(listener));
}

void Director::setWheelListener(WheelListener listener) { state_->input.setWheelListener(std::move(listener)); }

void Director::addResumeListener(std::function<void()> listener) {
    state_->resumeListeners.push_back(std::move(listener));
}

void Director::schedule(std::function<void()> function) { state_->scheduled.push_back(std::move(function)); }
void Director::stopAnimation() { state_->animating = false; }
void Director::startAnimation() { state_->animating = true; }

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(state_->postedMutex);
    state_->posted.push_back(std::move(task));
}

void Director::startTextInput(Rect field) {
    if (state_->window) state_->window->startTextInput(state_->viewport().toWindow(field));
}

void Director::stopTextInput() {
    if (state_->window) state_->window->stopTextInput();
}

bool Director::launch(Application& application) {
    state_->application = &application;
    return application.applicationDidFinishLaunching();
}

void Director::run() {
    const Window::Listener listener{
        .input =
            [this](InputEvent event) {
                event.position = state_->viewport().toDesign(event.position);
                send(event);
            },
        .notice = [this](Window::Notice notice) { state_->heed(notice); },
    };
    while (!hasQuit()) {
        // Taken before the work, so the work counts towards the interval: at 1/60 s, a pass that
        // takes 5 ms sleeps for about 11.7 ms. A pass that overruns does not sleep, and the next
        // one counts from its own start without catching up.
        const auto next = SteadyClock::now() + state_->frameInterval;
        if (state_->window) state_->window->poll(listener);
        if (!hasQuit()) frame();
        std::this_thread::sleep_until(next);
    }
}

void Director::quit() { state_->hasQuit = true; }
bool Director::hasQuit() const { return state_->hasQuit; }

void Director::frame() {
    State& state = *state_;
    // Comes first because it ends the validity of texts rendered in earlier frames; those rendered
    // from here on last until the next frame begins.
    state.fonts.forgetUnused();
    // Stopping the animation holds back HTTP completions too, while posted tasks and drawing go
    // on.
    if (state.animating) {
        state.http.deliverCompletions([&state] {
            state.updateOverlays();
            // The size is read anew each time, so a function scheduled by another one already runs
            // in this frame.
            for (std::size_t i = 0; i < state.scheduled.size(); ++i) state.scheduled[i]();
        });
    }
    state.runPostedTasks();
    state.removeDismissedOverlays();
    if (state.window) state.window->show(state.viewport().toWindow(record().quads()));
}

void Director::send(const InputEvent& event) { state_->input.route(event, runningScene(), designSize().height); }
void Director::minimise() { state_->heed(Window::Notice::Minimised); }
void Director::restore() { state_->heed(Window::Notice::Restored); }

const Canvas& Director::record() {
    state_->canvas.reset(designSize());
    // The scene's y grows upwards and the canvas's downwards: with a design height of 720, y = 100
    // in the scene is drawn at 720 - 100 = 620.
    runningScene().visit(state_->canvas, Transform::upsideDown(designSize().height));
    return state_->canvas;
}

Image Director::screenshot() {
    const std::vector<Quad> quads = state_->viewport().toWindow(record().quads());
    if (state_->window) return state_->window->capture(quads);
    Image image = Image::filled(static_cast<int>(windowSize().width), static_cast<int>(windowSize().height));
    rasterize(quads, image);
    return image;
}

void Director::track(Overlay& overlay) { state_->overlays.push_back(&overlay); }

// Has to happen before an overlay is freed, because the list holds bare pointers that
// updateOverlays and removeDismissedOverlays dereference.
void Director::forget(Overlay& overlay) {
    std::erase(state_->overlays, &overlay);
    state_->input.forget(overlay);
}

}  // namespace engine
