/*
 * Opens an SDL window with a renderer, draws lists of quads in it and turns SDL's events into the
 * engine's. The constructor tries the renderers that the display setting allows and shows the
 * window only when one works. After that, poll passes each event through noticeOf and inputOf,
 * while show redraws only if the quads changed or a window event cleared shown_. SDL counts mouse
 * and text positions in points and the engine in pixels, so both are converted here.
 */
#include "engine/window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "engine/handle.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

Key keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_INSERT: return key.mod & KMOD_SHIFT ? Key::Paste : Key::None;
        // The scancode names the key's place, not its letter, so Ctrl+V also pastes under a layout
        // that types something else there.
        default: return key.scancode == SDL_SCANCODE_V && key.mod & KMOD_CTRL ? Key::Paste : Key::None;
    }
}

// For text that SDL leaves the receiver to free. The string is copied before the temporary handle
// goes at the end of the statement.
std::string takeText(char* text) { return Handle<char, SDL_free>(text).get(); }

[[noreturn]] void fail(const std::string& reason) { throw std::runtime_error("cannot open a window: " + reason); }

}  // namespace

// SDL's video, for as long as there is a window.
class Window::Video {
public:
    Video() {
        // Left to itself, SDL falls back on drivers that show nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // Otherwise SDL would also report each touch as a mouse event, and a tap would arrive
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Long compositions then come whole in SDL_TEXTEDITING_EXT, not cut to the fixed buffer of
        // SDL_TEXTEDITING.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // SDL holds the screen saver off unless told otherwise.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Window(const std::string& title, Size size, Display display)
    : video_(std::make_unique<Video>()), window_(nullptr, SDL_DestroyWindow) {
    // Software skips this attempt and OpenGl skips the next; any other setting tries OpenGL first
    // and falls back on software.
    if (display != Display::Software) {
        open(title, size, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) renderer_ = makeGlRenderer(*window_, display == Display::OpenGl);
    }
    if (!renderer_ && display != Display::OpenGl) {
        // A new window, since the first was made with the OpenGL flag.
        open(title, size, 0);
        if (window_) renderer_ = makeSoftwareRenderer(*window_);
    }
    if (!renderer_) fail(SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    SDL_ShowWindow(window_.get());
    // SDL may start with text input on, and then keys would produce text before a field asks for
    // it.
    stopTextInput();
}

// Defined here, where Video is complete. Members go in reverse order: the renderer, then its
// window, then SDL's video, which both need.
Window::~Window() = default;

void Window::open(const std::string& title, Size size, std::uint32_t flags) {
    // The old window goes first; in the next line alone, the new one would be created before the
    // old was destroyed. If creation fails, window_ stays null and the constructor checks for it.
    window_.reset();
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
}

void Window::show(std::vector<Quad> quads) {
    // An empty shown_ equals no list, not even an empty one, so the next call after a window event
    // draws.
    if (minimised_ || shown_ == quads) return;
    renderer_->draw(quads);
    renderer_->present();
    shown_ = std::move(quads);
}

Image Window::capture(std::span<const Quad> quads) {
    // Drawn but not presented, so shown_ is left as it is.
    renderer_->draw(quads);
    return renderer_->capture();
}

void Window::startTextInput(Rect field) {
    const Vec2 density = pixelsPerPoint();
    // SDL wants points: at a density of 2, a field at pixel 200 is at 100.
    const SDL_Rect box{static_cast<int>(field.x / density.x), static_cast<int>(field.y / density.y),
                       static_cast<int>(field.width / density.x), static_cast<int>(field.height / density.y)};
    SDL_SetTextInputRect(&box);
    SDL_StartTextInput();
}

void Window::stopTextInput() { SDL_StopTextInput(); }

Vec2 Window::pixelsPerPoint() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // A drawing area 1600 pixels wide in a window of 800 points gives 2.
    return {size().width / static_cast<float>(width), size().height / static_cast<float>(height)};
}

void Window::poll(const Listener& listener) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto notice = noticeOf(event)) listener.notice(*notice);
        // Call inputOf once for each event, as it frees the text that some events carry.
        if (const auto input = inputOf(event)) listener.input(*input);
    }
}

std::optional<Window::Notice> Window::noticeOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Notice::Closed;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    shown_.reset();  // it may have been uncovered or resized
    const bool minimised = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
    // Many window events leave this state as it was; only a change is reported.
    if (std::exchange(minimised_, minimised) == minimised) return std::nullopt;
    return minimised ? Notice::Minimised : Notice::Restored;
}

std::optional<InputEvent> Window::inputOf(const SDL_Event& event) {
    const auto mouse = [this](Kind kind, int x, int y) {
        const Vec2 density = pixelsPerPoint();
        return InputEvent{kind, {static_cast<float>(x) * density.x, static_cast<float>(y) * density.y}};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_FINGERDOWN: return touchOf(Kind::Press, event);
        case SDL_FINGERMOTION: return touchOf(Kind::Move, event);
        case SDL_FINGERUP: return touchOf(Kind::Release, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = keyOf(event.key.keysym);
            // A held Back key counts once, while other keys may repeat.
            if (key == Key::None || (key == Key::Back && event.key.repeat)) return std::nullopt;
            return InputEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = key};
        }
        // This text lies inside the event itself and is copied, so unlike that of the extended and
        // drop events it must not be freed.
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_TEXTEDITING_EXT: return InputEvent{.kind = Kind::Composition, .text = takeText(event.editExt.text)};
        case SDL_DROPFILE: return InputEvent{.kind = Kind::FileDropped, .text = takeText(event.drop.file)};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Window::touchOf(Kind kind, const SDL_Event& event) {
    // Touchpads report fingers too, but not as places on the screen; they act through the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A press takes the first free slot, while a move or release looks for its own id. With
    // fingers 7 and 9 down in slots 0 and 1, lifting 7 frees slot 0 for the next finger, and 9
    // keeps 1. A third finger finds no slot, and its moves are ignored as well.
    const auto finger = std::ranges::find(fingers_, kind == Kind::Press ? std::nullopt : id);
    if (finger == fingers_.end()) return std::nullopt;
    *finger = kind == Kind::Release ? std::nullopt : id;
    return InputEvent{kind,
                      {event.tfinger.x * size().width, event.tfinger.y * size().height},
                      static_cast<int>(finger - fingers_.begin())};
}

}  // namespace engine
