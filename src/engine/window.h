#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/director.h"
#include "engine/renderer.h"

union SDL_Event;

namespace engine {

// The desktop window: its renderer, and its events in the engine's terms. Coordinates are its pixels.
class Window {
public:
    enum class Notice { Closed, Minimised, Restored };

    struct Listener {
        std::function<void(InputEvent)> input;
        std::function<void(Notice)> notice;
    };

    // Throws std::runtime_error when there is no display.
    Window(const std::string& title, Size size, Display display);
    ~Window();

    Size size() const { return renderer_->size(); }

    // Costs nothing while the quads stay the same.
    void show(std::vector<Quad> quads);
    Image capture(std::span<const Quad> quads);

    void poll(const Listener& listener);
    void startTextInput(Rect field);
    void stopTextInput();

private:
    class Video;

    void open(const std::string& title, Size size, std::uint32_t flags);
    std::optional<Notice> noticeOf(const SDL_Event& event);
    std::optional<InputEvent> inputOf(const SDL_Event& event);
    std::optional<InputEvent> touchOf(InputEvent::Kind kind, const SDL_Event& event);
    Vec2 pixelsPerPoint() const;

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<std::vector<Quad>> shown_;
    std::array<std::optional<std::int64_t>, 2> fingers_;  // the touch screen's ids of those that are down
    bool minimised_ = false;
};

}  // namespace engine
