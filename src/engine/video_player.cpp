/*
 * Plays a film by wall-clock time and keeps its sound, picture and state in step. The state
 * changes only through enter, which stops the sound, starts it again if the film is to play, and
 * tells the listener. While playing, update moves the position on and swaps the picture that paint
 * draws.
 */
#include "engine/video_player.h"

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/media.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { director().audio().stopEffect(sound_); }

void VideoPlayer::play(std::string_view fileName) {
    Files& files = director().files();
    picture_.assign({});
    shownFrame_ = -1;
    position_ = 0;
    film_ = files.require(fileName) ? Film::open(files.fullPath(fileName)) : nullptr;
    if (!film_) return enter(State::Over, Event::Stopped);

    if (director().audio().isAudible()) samples_ = decodeSound(files.fullPath(fileName), Audio::kSampleRate);
    enter(State::Playing, Event::Playing);
}

void VideoPlayer::resume() {
    if (state_ == State::Paused) enter(State::Playing, Event::Playing);
}

void VideoPlayer::enter(State state, Event event) {
    state_ = state;
    // Counting starts afresh here, so time spent paused never enters position_.
    lastUpdate_ = director().clock().epochMillis();
    director().audio().stopEffect(sound_);
    if (state == State::Playing) startSound();
    // Last, since a listener that calls resume comes back into enter.
    if (listener_) listener_(event);
}

void VideoPlayer::startSound() {
    // Samples go in pairs, and doubling after the division keeps the offset even, at the start of
    // a pair: at 44100 a second, 10 ms gives 441, then 882. The limit leaves an empty range once
    // the sound is shorter than the film.
    const std::int64_t played = std::min<std::int64_t>(position_ * Audio::kSampleRate / 1000 * 2, std::ssize(samples_));
    sound_ = director().audio().playSamples({samples_.begin() + played, samples_.end()});
}

void VideoPlayer::update() {
    if (state_ != State::Playing) return;
    const std::int64_t now = director().clock().epochMillis();
    // A clock set back adds nothing: from 1000 to 990 the position stays, and counting goes on
    // from 990.
    position_ += std::max<std::int64_t>(now - std::exchange(lastUpdate_, now), 0);
    if (position_ >= film_->millis()) return enter(State::Over, Event::Completed);

    const int frame = film_->frameAt(position_);
    if (std::exchange(shownFrame_, frame) != frame) {
        picture_.assign(film_->width(), film_->height(), [this, frame] { return film_->picture(frame); });
    }
}

bool VideoPlayer::onInput(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::Press) return false;
    if (state_ == State::Playing) enter(State::Paused, Event::Paused);
    return true;
}

void VideoPlayer::paint(Canvas& canvas) {
    const Size screen = director().designSize();
    canvas.fillRect({0, 0, screen.width, screen.height}, {0, 0, 0});
    canvas.drawTexture(picture_, {0, 0, screen.width, screen.height});
}

}  // namespace engine
