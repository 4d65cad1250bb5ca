/*
 * Builds pictures made of equal cells, and the single buttons and signs that go into them. grid
 * gives each cell a blank canvas, lets the callback draw on it and copies it into place.
 * twoStateButton and digitStrip are such callbacks around buttonPicture and digitSign.
 */
#include "kit/strips.h"

#include "kit/controls.h"
#include "kit/lettering.h"

namespace content {

Canvas grid(int columns, int rows, int cellWidth, int cellHeight, const CellDrawing& draw) {
    Canvas canvas(columns * cellWidth, rows * cellHeight);
    for (int index = 0; index < columns * rows; ++index) {
        Canvas cell(cellWidth, cellHeight);
        draw(cell, index);
        // With 4 columns, index 6 lands in column 2 of row 1, both counted from 0.
        canvas.draw(cell, {index % columns * cellWidth, index / columns * cellHeight});
    }
    return canvas;
}

Canvas buttonPicture(int width, int height, Color color, std::string_view label, Glyph icon) {
    Canvas canvas(width, height);
    // The clear row above and below keeps stacked states apart when they are scaled.
    button(canvas, canvas.bounds().inset(0, 1), color, label, icon);
    return canvas;
}

Canvas twoStateButton(int width, int height, Color color, std::string_view label, Glyph icon) {
    return grid(1, 2, width, height, [&](Canvas& cell, int state) {
        cell.draw(buttonPicture(width, height, state == 0 ? kDisabledColor : color, label, icon), {});
        // The disabled colour only reaches the button's own colour; this takes the colour out of
        // the icon as well.
        if (state == 0) cell.desaturate();
    });
}

Canvas digitSign(std::string_view sign, int width, int height, Color color, Color outline) {
    const double outlineWidth = 0.9 + height / 26.0;
    Canvas canvas(width, height);
    const Path shape = textPath(sign, canvas.center(), (height - 2 * outlineWidth) * 1.12);
    const Rect box = shape.bounds();
    // Only ever narrows. With 16.2 pixels of room, a sign 18 wide is squeezed to 0.9, while its
    // height stays that of the other signs.
    const double squeeze = std::min(1.0, (width - 2 * outlineWidth) / box.w);
    const Path fitted = shape.moved({canvas.center().x - box.center().x, 0}).scaled(squeeze, 1, canvas.center());
    canvas.outlined(fitted, downward(color.lighter(0.55), color), outline, outlineWidth);
    return canvas;
}

Canvas digitStrip(int cellWidth, int cellHeight, Color color, Color outline) {
    return grid(10, 1, cellWidth, cellHeight, [&](Canvas& cell, int digit) {
        cell.draw(digitSign(std::to_string(digit), cellWidth, cellHeight, color, outline), {});
    });
}

}  // namespace content
