#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/color.h"
#include "kit/path.h"

namespace content {

struct ColorStop {
    double at;  // 0 to 1
    Color color;
};

// What a shape is filled with: a colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial, Downward, Across };

    Paint(Color color) : stops{{0, color}} {}
    Paint(Kind paintKind, std::vector<ColorStop> colors, Point start = {}, Point end = {})
        : kind(paintKind), stops(std::move(colors)), from(start), to(end) {}

    Kind kind = Kind::Solid;
    std::vector<ColorStop> stops;
    Point from;
    Point to;
};

// These stretch over whatever shape they fill.
Paint downward(Color top, Color bottom);
Paint downward(std::vector<ColorStop> stops);
Paint across(Color left, Color right);
Paint across(std::vector<ColorStop> stops);
Paint shaded(Color color);  // lit from above

Paint linear(Point from, Point to, std::vector<ColorStop> stops);
Paint radial(Point center, double radius, Color inner, Color outer);
Paint radial(Point center, double radius, std::vector<ColorStop> stops);

enum class Blend { Normal, Add, Erase, OnlyOverDrawn };

// A picture being drawn, clear at first.
class Canvas {
public:
    // Undoes, when it ends, the moves, clips and blends made while it lived.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Canvas& canvas) : cairo_(canvas.cairo()) { cairo_save(cairo_); }
        Scope(const Scope&) = delete;
        ~Scope() { cairo_restore(cairo_); }

    private:
        cairo_t* cairo_;
    };

    Canvas(int width, int height);
    static Canvas fromPng(std::string_view bytes);
    std::string png() const;

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Rect bounds() const { return {0, 0, width(), height()}; }
    Point center() const { return bounds().center(); }

    Scope scope() { return Scope(*this); }
    void translate(Point offset);
    void scale(double factor) { scale(factor, factor); }
    void scale(double across, double down);
    void rotate(double degrees);
    void clip(const Path& path);
    void blend(Blend mode);

    void fill(const Paint& paint);  // everything
    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width);  // round ends and corners
    // The shape over an outline that reaches `outlineWidth` beyond it.
    void outlined(const Path& path, const Paint& paint, Color outline, double outlineWidth);

    // The shape, `spread` larger and blurred so that it fades out `reach` beyond that. Draw it before the shape.
    void glow(const Path& path, Color color, double reach, double spread = 0);
    void shadow(const Path& path, double reach = 6, double drop = 3, double strength = 0.45);
    // Light or shade falling inwards from the shape's edge. Draw it after the shape.
    void innerGlow(const Path& path, Color color, double reach, Point offset = {});

    void draw(const Canvas& picture, Point topLeft, double opacity = 1);
    void drawCentered(const Canvas& picture, Point center, double factor = 1, double opacity = 1);

    void blur(double reach);
    void desaturate();
    // The picture's shape in one colour, grown by `spread` pixels: an outline or a glow for all that was drawn.
    Canvas silhouette(Color color, double spread = 0) const;

    cairo_t* cairo() { return cairo_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cairo_.get()); }

private:
    struct Destroy {
        void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    };

    explicit Canvas(cairo_surface_t* adopted);
    void trace(const Path& path);
    void use(const Paint& paint, const Path& shape);
    void paintBlurred(const Path& path, Color color, double reach, double spread, bool inverted);

    std::unique_ptr<cairo_t, Destroy> cairo_;
};

}  // namespace content
