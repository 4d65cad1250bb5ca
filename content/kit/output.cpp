/*
 * Turns a canvas into PNG data and files it by the ending of its name or by its frame number.
 */
#include "kit/output.h"

#include <stdexcept>

namespace content {

void savePicture(std::string_view name, const Canvas& canvas) {
    if (!name.ends_with(".png") && !name.ends_with(".chs")) {
        throw std::runtime_error(std::string(name) + " is not a picture's name");
    }
    saveFile(name.ends_with(".png") ? Place::Package : Place::Download, name, canvas.png());
}

void saveFrame(int id, const Canvas& canvas) { saveFile(Place::Frame, std::to_string(id), canvas.png()); }

void picture(std::string_view name, int width, int height, const Drawing& draw) {
    Canvas canvas(width, height);
    draw(canvas);
    // The name is checked only here, after drawing, so a wrong one throws once `draw` has run.
    savePicture(name, canvas);
}

void frame(int id, int width, int height, const Drawing& draw) {
    Canvas canvas(width, height);
    draw(canvas);
    saveFrame(id, canvas);
}

}  // namespace content
