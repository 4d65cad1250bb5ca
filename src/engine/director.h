#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/geometry.h"
#include "engine/input.h"

namespace engine {

class Audio;
class Canvas;
class Files;
class Fonts;
class HttpClient;
class Overlay;
class Scene;
class TextureCache;
struct Image;

// What the director runs.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;  // the window was minimised
    virtual void applicationWillEnterForeground() = 0;
};

enum class Display {
    Automatic,  // a window, drawn by OpenGL on a real GPU and in software elsewhere
    OpenGl,
    Software,
    Headless,  // no window and no sound; pixels are made only for a screenshot
};

enum class ResolutionPolicy { ShowAll, ExactFit };

struct Config {
    std::string packageFolder;
    std::string dataFolder;
    Display display = Display::Automatic;
    std::string title;
    std::uint32_t randomSeed = 0;
};

// The window, the running scene, the frame loop and the engine's services. There is one at a time, and all but `post`
// is for the main thread.
class Director {
public:
    // Throws std::runtime_error when the window cannot be opened.
    Director(const Config& config, const base::Clock& clock);
    ~Director();

    const base::Clock& clock() const;
    std::uint32_t randomSeed() const;
    bool isHeadless() const;
    Files& files();
    TextureCache& textures();
    Fonts& fonts();
    Audio& audio();
    HttpClient& http();

    Size windowSize() const;  // pixels
    Size designSize() const;
    void setDesignResolution(Size size, ResolutionPolicy policy);
    void setFrameInterval(double seconds);

    // An empty scene runs until this is called.
    void runScene(std::unique_ptr<Scene> scene);
    Scene& runningScene();

    void setTouchListener(TouchListener listener);
    void setKeyReleasedListener(std::function<void(Key)> listener);
    void setWheelListener(WheelListener listener);
    void addResumeListener(std::function<void()> listener);  // the window came back from being minimised

    // Called in every frame, unless the animation is stopped.
    void schedule(std::function<void()> function);
    void stopAnimation();
    void startAnimation();

    // Runs `task` on the main thread, after the next frame's scheduled functions. From any thread.
    void post(std::function<void()> task);

    // Turns the desktop's input method on; its candidates appear near `field`, in design pixels from the top left.
    void startTextInput(Rect field);
    void stopTextInput();

    // `run` is the whole main loop. Tests call `frame`, `send`, `minimise` and `restore` instead.
    bool launch(Application& application);
    void run();
    void quit();
    bool hasQuit() const;

    // Overlay updates, scheduled functions, HTTP completions, posted tasks; then the window, if there is one, is
    // brought up to date.
    void frame();
    void send(const InputEvent& event);
    void minimise();  // what the window tells when it is minimised and restored
    void restore();

    // The scene as it stands: its draws and texts, or its pixels at the window's size.
    const Canvas& record();
    Image screenshot();

private:
    friend class Overlay;
    void track(Overlay& overlay);
    void forget(Overlay& overlay);

    struct State;
    std::unique_ptr<State> state_;
};

// The one that exists.
Director& director();

}  // namespace engine
