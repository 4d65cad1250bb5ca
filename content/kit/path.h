#pragma once

#include <string_view>
#include <vector>

#include "kit/geometry.h"

namespace content {

// An outline made of lines and curves. A value: build it once, then move, join, fill and stroke it.
class Path {
public:
    // The start, then three points for each cubic piece. A line has its control points on its ends.
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };

    Path& moveTo(Point point);
    Path& lineTo(Point point);  // on an empty path it is moveTo
    Path& quadTo(Point control, Point point);
    Path& curveTo(Point first, Point second, Point point);
    Path& arcTo(Point center, double radius, double fromDegrees, double toDegrees);  // with a line to its start
    Path& close();

    Path moved(Point offset) const;
    Path scaled(double factor, Point about = {}) const { return scaled(factor, factor, about); }
    Path scaled(double across, double down, Point about = {}) const;
    Path rotated(double degrees, Point about = {}) const;
    Path mirrored(double axisX = 0) const { return scaled(-1, 1, {axisX, 0}); }
    Path slanted(double amount, double baseY) const;  // leans right above `baseY`

    // Fills as the union of the two.
    Path operator+(const Path& other) const;
    Path& operator+=(const Path& other);
    // Cuts a hole, which has to lie inside this path.
    Path operator-(const Path& hole) const;

    Rect bounds() const;
    const std::vector<Contour>& contours() const { return contours_; }

private:
    template <class Map>
    Path mapped(Map map) const;
    Path wound(bool clockwise) const;

    std::vector<Contour> contours_;
};

Path rectangle(Rect rect);
Path rounded(Rect rect, double radius);
Path pill(Rect rect);
Path circle(Point center, double radius);
Path ellipse(Point center, double radiusX, double radiusY);
Path ring(Point center, double outerRadius, double innerRadius);
Path arc(Point center, double radius, double fromDegrees, double toDegrees);  // open
Path line(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& corners, double rounding = 0);  // `rounding` is cut off both sides of a corner
Path star(Point center, double outerRadius, double innerRadius, int points = 5, double rounding = 0);
Path heart(Point center, double width);

// SVG path data with the commands M, L, H, V, Q, C and Z, all absolute: "M0 0 L10 0 Q20 5 10 10 Z".
Path svg(std::string_view data);

}  // namespace content
