#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/overlay.h"
#include "engine/texture.h"

namespace engine {

class Film;

// Plays a film over the whole screen, by the director's clock. A tap pauses it.
class VideoPlayer : public Overlay {
public:
    // Stopped: the film cannot be played.
    enum class Event { Playing = 0, Paused = 1, Stopped = 2, Completed = 3 };

    VideoPlayer();
    ~VideoPlayer() override;

    // The listener may call `resume`, but must not destroy the player.
    void setListener(std::function<void(Event)> listener) { listener_ = std::move(listener); }

    void play(std::string_view fileName);
    void resume();  // nothing unless it is paused

    void update() override;
    bool onInput(const InputEvent& event) override;

protected:
    void paint(Canvas& canvas) override;

private:
    enum class State { Idle, Playing, Paused, Over };

    void enter(State state, Event event);
    void startSound();

    std::function<void(Event)> listener_;
    std::unique_ptr<Film> film_;
    State state_ = State::Idle;
    std::int64_t position_ = 0;    // milliseconds into the film
    std::int64_t lastUpdate_ = 0;  // epoch milliseconds
    int shownFrame_ = -1;
    std::vector<std::int16_t> samples_;
    int sound_ = 0;  // the handle of the samples
    Texture picture_;
};

}  // namespace engine
