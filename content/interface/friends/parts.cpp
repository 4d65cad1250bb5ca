/*
 * Draws the window that dialogs and profile cards share, and the hole for a photo; window() runs
 * the caller's drawing inside a scope, so the shifted origin ends with it.
 */
#include "interface/friends/parts.h"

namespace content {

Canvas window(int width, int height, std::string_view title, Color accent, const Drawing& draw) {
    Canvas canvas(width + 2 * kPanelMargin, height + 2 * kPanelMargin);
    {
        const auto centered = canvas.scope();
        canvas.translate(canvas.center());
        panel(canvas, Rect::around({0, 0}, width, height), title, accent);
        draw(canvas);
    }
    return canvas;
}

void photoWindow(Canvas& canvas, Point center, int percent, Color color) {
    constexpr double kPhotoSide = 128;
    // The constant is a double, so 74 percent gives 94.72 and not a truncated 94.
    const double side = kPhotoSide * percent / 100;
    photoWindow(canvas, Rect::around(center, side, side), color);
}

}  // namespace content
