/*
 * Draws vector shapes through cairo and turns the result into PNG. Fills and strokes follow one
 * path: trace hands the outline to cairo, use sets the paint as the source, and a cairo call
 * consumes both. Transform, clip and blend mode stay in the context and affect later drawing, so
 * methods that need them briefly hold a Scope. Blurs and silhouettes are made on a second canvas,
 * which then serves as a mask or picture.
 */
#include "kit/canvas.h"

#include <stdexcept>

#include "kit/palette.h"
#include "kit/pixels.h"

namespace content {
namespace {

// Linear and radial paints carry their own points, while downward and across stretch over the
// bounds of the shape: on a shape from y = 150 to 169, downward runs between exactly those. The
// caller must destroy the pattern.
cairo_pattern_t* gradientFor(const Paint& paint, const Path& shape) {
    const Point from = paint.from;
    if (paint.kind == Paint::Kind::Linear) return cairo_pattern_create_linear(from.x, from.y, paint.to.x, paint.to.y);
    if (paint.kind == Paint::Kind::Radial) {
        return cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, paint.to.x - from.x);
    }
    const Rect box = shape.bounds();
    const Point end = paint.kind == Paint::Kind::Downward ? box.at(0, 1) : box.at(1, 0);
    return cairo_pattern_create_linear(box.x, box.y, end.x, end.y);
}

// The whole pixels that a rectangle in the current coordinates touches.
Rect deviceBounds(cairo_t* cairo, Rect rect) {
    // All four corners are needed, since under a rotation any of them may become the outermost.
    std::vector<Point> corners = {rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)};
    for (Point& corner : corners) cairo_user_to_device(cairo, &corner.x, &corner.y);
    const Rect box = polygon(corners).bounds();
    // The extra pixel makes up for rounding the start down: a box from 0.6 to 2.6 is 2 wide but
    // touches three pixels, 0 to 3.
    return {std::floor(box.x), std::floor(box.y), std::ceil(box.w) + 1, std::ceil(box.h) + 1};
}

}  // namespace

Paint downward(Color top, Color bottom) { return downward({{0, top}, {1, bottom}}); }
Paint downward(std::vector<ColorStop> stops) { return {Paint::Kind::Downward, std::move(stops)}; }
Paint across(Color left, Color right) { return across({{0, left}, {1, right}}); }
Paint across(std::vector<ColorStop> stops) { return {Paint::Kind::Across, std::move(stops)}; }
Paint shaded(Color color) { return downward({{0, color.lighter(0.35)}, {0.5, color}, {1, color.darker(0.14)}}); }

Paint linear(Point from, Point to, std::vector<ColorStop> stops) {
    return {Paint::Kind::Linear, std::move(stops), from, to};
}

Paint radial(Point center, double radius, Color inner, Color outer) {
    return radial(center, radius, {{0, inner}, {1, outer}});
}

Paint radial(Point center, double radius, std::vector<ColorStop> stops) {
    // The radius travels as the horizontal distance between the two points; gradientFor subtracts
    // them to get it back.
    return {Paint::Kind::Radial, std::move(stops), center, center + Point{radius, 0}};
}

Canvas::Canvas(cairo_surface_t* adopted) : cairo_(cairo_create(adopted)) {
    // The context holds its own reference to the surface, so the one handed in is given up here,
    // also when the check below throws.
    cairo_surface_destroy(adopted);
    if (cairo_status(cairo()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("no canvas: ") + cairo_status_to_string(cairo_status(cairo())));
    }
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas Canvas::fromPng(std::string_view bytes) {
    const auto read = [](void* source, unsigned char* into, unsigned count) {
        std::string_view& rest = *static_cast<std::string_view*>(source);
        // Too few bytes put the surface in an error state, which the constructor then reports by
        // throwing.
        if (rest.size() < count) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(into), count));
        return CAIRO_STATUS_SUCCESS;
    };
    return Canvas(cairo_image_surface_create_from_png_stream(read, &bytes));
}

std::string Canvas::png() const {
    // Cairo ignores all drawing after an error, such as a scale of zero; the picture would be silently incomplete.
    if (const cairo_status_t status = cairo_status(cairo_.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    return encodePng(surface());
}

void Canvas::translate(Point offset) { cairo_translate(cairo(), offset.x, offset.y); }
void Canvas::scale(double across, double down) { cairo_scale(cairo(), across, down); }
void Canvas::rotate(double degrees) { cairo_rotate(cairo(), radians(degrees)); }

// Cairo intersects the new clip with the current one, so clips can only shrink until an enclosing
// Scope ends.
void Canvas::clip(const Path& path) {
    trace(path);
    cairo_clip(cairo());
}

void Canvas::blend(Blend mode) {
    // Indexed by the value of the mode, so the order must follow that of Blend.
    constexpr std::array kOperators = {CAIRO_OPERATOR_OVER, CAIRO_OPERATOR_ADD, CAIRO_OPERATOR_DEST_OUT,
                                       CAIRO_OPERATOR_ATOP};
    cairo_set_operator(cairo(), kOperators[static_cast<int>(mode)]);
}

void Canvas::trace(const Path& path) {
    cairo_new_path(cairo());
    for (const Path::Contour& contour : path.contours()) {
        const std::vector<Point>& p = contour.points;
        cairo_move_to(cairo(), p[0].x, p[0].y);
        // After the starting point, points come in threes: two control points and an end. When the
        // controls coincide with the two ends the piece is straight. A contour needs at least one
        // point.
        for (std::size_t i = 1; i < p.size(); i += 3) {
            if (p[i] == p[i - 1] && p[i + 1] == p[i + 2]) {
                cairo_line_to(cairo(), p[i + 2].x, p[i + 2].y);
            } else {
                cairo_curve_to(cairo(), p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
            }
        }
        if (contour.closed) cairo_close_path(cairo());
    }
}

void Canvas::use(const Paint& paint, const Path& shape) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color color = paint.stops.front().color;
        cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* gradient = gradientFor(paint, shape);
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    // Cairo fixes the gradient to the transform in force at this call, so any translate or scale
    // has to come before it. The context keeps its own reference, which is why ours can be dropped
    // next.
    cairo_set_source(cairo(), gradient);
    cairo_pattern_destroy(gradient);
}

void Canvas::fill(const Paint& paint) {
    use(paint, rectangle(bounds()));
    cairo_paint(cairo());
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint, path);
    cairo_fill(cairo());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    trace(path);
    use(paint, path);
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

void Canvas::outlined(const Path& path, const Paint& paint, Color outline, double outlineWidth) {
    // A stroke is centred on the path, so it is drawn at twice the width and the fill then covers
    // its inner half. Stroking second would thicken the outline inwards, and a translucent fill
    // lets the inner half show through.
    stroke(path, outline, 2 * outlineWidth);
    fill(path, paint);
}

// Paints the colour through a blurred mask of the path, or of everything around the path when
// inverted. The mask is made in device pixels, so that it is as sharp as the canvas whatever the
// scale.
void Canvas::paintBlurred(const Path& path, Color color, double reach, double spread, bool inverted) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo(), &matrix);
    // The margin gives the blur room to fade out. With a reach of 6 and no spread it is 8 units,
    // or 14 when inverted, where solid mask must remain around the hole.
    const Rect area = deviceBounds(cairo(), path.bounds().inset(-(inverted ? 2 : 1) * reach - spread - 2));
    Canvas mask(cairo_image_surface_create(CAIRO_FORMAT_A8, area.w, area.h));
    if (inverted) {
        mask.fill(kBlack);
        mask.blend(Blend::Erase);
    }
    mask.translate({-area.x, -area.y});
    // Applies the canvas's transform first and the shift above second, so the path lands in the
    // mask at its device position less the corner of the area.
    cairo_transform(mask.cairo(), &matrix);
    mask.outlined(path, kBlack, kBlack, spread);
    // The reach is in drawing units but the blur works on pixels. The factor is the length of a
    // transformed horizontal unit: at a scale of 2, a reach of 5 becomes 10.
    blurPixels(mask.surface(), reach * std::hypot(matrix.xx, matrix.yx));

    const Scope inPixels(*this);
    // The area is already in device pixels, so the transform must be off while the mask is laid
    // down.
    cairo_identity_matrix(cairo());
    use(color, path);
    cairo_mask_surface(cairo(), mask.surface(), area.x, area.y);
}

void Canvas::glow(const Path& path, Color color, double reach, double spread) {
    paintBlurred(path, color, reach, spread, false);
}

void Canvas::shadow(const Path& path, double reach, double drop, double strength) {
    glow(path.moved({0, drop}), kMidnight.alpha(strength), reach);
}

void Canvas::innerGlow(const Path& path, Color color, double reach, Point offset) {
    const Scope inside(*this);
    clip(path);
    // The clip keeps only what spills inwards from the surroundings. An offset moves the hole, so
    // {0, 4} makes the glow thicker along the top.
    paintBlurred(path.moved(offset), color, reach, 0, true);
}

void Canvas::draw(const Canvas& picture, Point topLeft, double opacity) {
    cairo_set_source_surface(cairo(), picture.surface(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(cairo(), opacity);
    use(kClear, {});  // lets go of the picture
}

void Canvas::drawCentered(const Canvas& picture, Point center, double factor, double opacity) {
    const Scope placed(*this);
    translate(center);
    scale(factor);
    // The centre of the picture is moved to the origin, so the scale above works around it and not
    // around a corner.
    draw(picture, picture.center() * -1, opacity);
}

// Covers the whole surface and counts the reach in pixels, whatever the current transform.
void Canvas::blur(double reach) { blurPixels(surface(), reach); }

void Canvas::desaturate() { desaturatePixels(surface()); }

Canvas Canvas::silhouette(Color color, double spread) const {
    constexpr int kDirections = 16;
    Canvas shape(width(), height());
    shape.draw(*this, {});
    // Stamping copies in a circle, one every 22.5 degrees, widens the shape by the spread. The
    // result keeps the size of the original, so whatever spreads past its edges is cut off.
    for (int i = 0; i < kDirections && spread > 0; ++i) shape.draw(*this, polar(spread, 360.0 * i / kDirections));
    Canvas result(width(), height());
    result.use(color, {});
    // Only the opacity of the stamped shape is used here; its colours are replaced by the given
    // one.
    cairo_mask_surface(result.cairo(), shape.surface(), 0, 0);
    return result;
}

}  // namespace content
