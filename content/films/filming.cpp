/*
 * Turns a drawing function and a named tune into an MP4 in the package, and draws pictures once so
 * that the frames of a film can reuse them.
 */
#include "films/filming.h"

#include <stdexcept>

#include "sounds/encoding.h"
#include "sounds/mixdown.h"

namespace content {

void saveFilm(std::string_view name, std::string_view tune, double seconds,
              const std::function<void(Canvas&, double now)>& draw) {
    constexpr int kFramesPerSecond = 24;
    const std::vector<Score> tunes = readScores("films/tunes.txt");
    const auto score = std::ranges::find(tunes, tune, &Score::name);
    // An unknown tune must stop here, since the iterator is dereferenced for the mixdown below.
    if (score == tunes.end()) throw std::runtime_error("no tune " + std::string(tune));
    const Film film{
        static_cast<int>(kScreen.w), static_cast<int>(kScreen.h), kFramesPerSecond, seconds, draw, mixDown(*score)};
    saveFile(Place::Package, name, encodeMp4(film));
}

Canvas still(int width, int height, const Drawing& draw) {
    Canvas canvas(width, height);
    draw(canvas);
    return canvas;
}

void popUp(Canvas& canvas, const Canvas& picture, Point center, double size) {
    // An overshoot starts at exactly 0, and a picture that small is left out.
    if (size > 0.02) canvas.drawCentered(picture, center, size);
}

}  // namespace content
