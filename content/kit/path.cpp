/*
 * Stores outlines as contours of cubic curves and builds shapes from them. A contour is a start
 * point followed by three points per curve; lines, quadratics and arcs are turned into that form
 * by way of curveTo, so the transforms, wound and bounds deal with one kind of segment. Builders
 * change the path and return it for chaining, while transforms return a new one. svg drives the
 * same builders from text through SvgReader, which throws on data it cannot read.
 */
#include "kit/path.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace content {
namespace {

double length(Point vector) { return std::hypot(vector.x, vector.y); }

Point onCubic(const Point* points, double t) {
    const double s = 1 - t;
    return points[0] * (s * s * s) + points[1] * (3 * s * s * t) + points[2] * (3 * s * t * t) +
           points[3] * (t * t * t);
}

class SvgReader {
public:
    explicit SvgReader(std::string_view data) : rest_(data) {}

    // Also skips blanks and commas, so it must run before command(), which looks at the next
    // character without checking that there is one.
    bool atEnd() {
        while (!rest_.empty() && (std::isspace(rest_.front()) || rest_.front() == ',')) rest_.remove_prefix(1);
        return rest_.empty();
    }

    // Numbers without a letter before them repeat the last command; after M they are lines.
    char command() {
        if (std::isalpha(rest_.front())) {
            command_ = rest_.front();
            rest_.remove_prefix(1);
        } else if (command_ == 'M') {
            command_ = 'L';
        } else if (command_ == 'Z') {
            // Z takes no numbers. `command_` starts as Z, so data that opens with a number fails
            // here as well.
            fail();
        }
        return command_;
    }

    double number() {
        if (atEnd()) fail();
        double value = 0;
        // Stops at the first character that cannot belong to the number, so 1-2 reads as 1 and
        // then -2 without a blank.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // Braces fix the order from left to right, so x is read before y.
    Point point() { return {number(), number()}; }

    [[noreturn]] void fail() const { throw std::runtime_error("bad path data before \"" + std::string(rest_) + '"'); }

private:
    std::string_view rest_;
    char command_ = 'Z';
};

}  // namespace

Path& Path::moveTo(Point point) {
    contours_.push_back({{point}});
    return *this;
}

Path& Path::lineTo(Point point) {
    if (contours_.empty()) return moveTo(point);
    return curveTo(contours_.back().points.back(), point, point);
}

Path& Path::quadTo(Point control, Point point) {
    const Point from = contours_.back().points.back();
    // The cubic that equals this quadratic: from (0, 0) with control (30, 0) to (30, 30) its
    // controls are (20, 0) and (30, 10). Unlike lineTo, it needs a contour to start from.
    return curveTo(from + (control - from) * (2.0 / 3), point + (control - point) * (2.0 / 3), point);
}

Path& Path::curveTo(Point first, Point second, Point point) {
    std::vector<Point>& points = contours_.back().points;
    points.insert(points.end(), {first, second, point});
    return *this;
}

Path& Path::arcTo(Point center, double radius, double fromDegrees, double toDegrees) {
    // One cubic covers at most 90 degrees, as a longer one would stray from the circle: 100
    // degrees take two pieces of 50.
    const int pieces = std::max(1.0, std::ceil(std::abs(toDegrees - fromDegrees) / 90));
    const double step = (toDegrees - fromDegrees) / pieces;
    // Distance of the control points from the ends, about 55.2 for a quarter of radius 100. A
    // backward sweep makes it negative, which turns the handles round as well.
    const double handle = radius * 4 / 3 * std::tan(radians(step) / 4);
    lineTo(center + polar(radius, fromDegrees));
    for (int i = 0; i < pieces; ++i) {
        const double from = fromDegrees + i * step;
        const Point end = center + polar(radius, from + step);
        curveTo(center + polar(radius, from) + polar(handle, from + 90), end - polar(handle, from + step + 90), end);
    }
    return *this;
}

Path& Path::close() {
    contours_.back().closed = true;
    return *this;
}

template <class Map>
Path Path::mapped(Map map) const {
    // Mapping the control points maps the curve itself only because the maps used here are affine;
    // one that bends would need another way.
    Path result = *this;
    for (Contour& contour : result.contours_) {
        for (Point& point : contour.points) point = map(point);
    }
    return result;
}

Path Path::moved(Point offset) const {
    return mapped([=](Point point) { return point + offset; });
}

Path Path::scaled(double across, double down, Point about) const {
    return mapped([=](Point point) { return about + Point{(point.x - about.x) * across, (point.y - about.y) * down}; });
}

Path Path::rotated(double degrees, Point about) const {
    const Point right = polar(1, degrees);
    const Point down = polar(1, degrees + 90);
    return mapped([=](Point point) { return about + right * (point.x - about.x) + down * (point.y - about.y); });
}

Path Path::slanted(double amount, double baseY) const {
    return mapped([=](Point point) { return Point{point.x + (baseY - point.y) * amount, point.y}; });
}

Path Path::wound(bool clockwise) const {
    // Twice the signed area, with control points taken as corners and contours summed; positive is
    // clockwise, as y grows downwards. The contours are reversed together or not at all, so holes
    // keep running against their outline.
    double area = 0;
    for (const Contour& contour : contours_) {
        Point last = contour.points.back();
        for (const Point point : contour.points) {
            area += last.x * point.y - point.x * last.y;
            last = point;
        }
    }
    Path result = *this;
    if ((area >= 0) == clockwise) return result;
    for (Contour& contour : result.contours_) std::reverse(contour.points.begin(), contour.points.end());
    return result;
}

Path& Path::operator+=(const Path& other) {
    // Taken before this path changes, so a path can be added to itself. With one common direction,
    // overlaps stay filled under the nonzero rule.
    const Path added = other.wound(true);
    *this = wound(true);
    contours_.insert(contours_.end(), added.contours_.begin(), added.contours_.end());
    return *this;
}

Path Path::operator+(const Path& other) const { return Path(*this) += other; }

Path Path::operator-(const Path& hole) const {
    Path result = wound(true);
    // Runs the other way, so the two cancel where they overlap. Under the nonzero rule a part
    // outside this path would be filled, so `hole` must lie within it.
    const Path cut = hole.wound(false);
    result.contours_.insert(result.contours_.end(), cut.contours_.begin(), cut.contours_.end());
    return result;
}

Rect Path::bounds() const {
    if (contours_.empty()) return {};
    constexpr int kSamples = 6;
    Point low = contours_.front().points.front();
    Point high = low;
    for (const Contour& contour : contours_) {
        // Seven samples per curve stand in for it, since control points can lie well outside; the
        // result is close, not exact.
        for (std::size_t i = 0; i + 3 < contour.points.size(); i += 3) {
            for (int sample = 0; sample <= kSamples; ++sample) {
                const Point point = onCubic(&contour.points[i], 1.0 * sample / kSamples);
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Path rectangle(Rect rect) { return polygon({rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)}); }

Path rounded(Rect rect, double radius) {
    // At most half the shorter side, so 100 by 40 with a radius of 28 gets 20. The inner max keeps
    // clamp's upper bound from falling below 0.
    radius = std::clamp(radius, 0.0, std::max(0.0, rect.shorterSide() / 2));
    const Rect centers = rect.inset(radius);
    Path path;
    path.arcTo(centers.at(0, 0), radius, 180, 270).arcTo(centers.at(1, 0), radius, 270, 360);
    path.arcTo(centers.at(1, 1), radius, 0, 90).arcTo(centers.at(0, 1), radius, 90, 180);
    return path.close();
}

Path pill(Rect rect) { return rounded(rect, rect.shorterSide() / 2); }

Path circle(Point center, double radius) { return arc(center, radius, 0, 360).close(); }

Path ellipse(Point center, double radiusX, double radiusY) {
    return circle(center, 1).scaled(radiusX, radiusY, center);
}

Path ring(Point center, double outerRadius, double innerRadius) {
    return circle(center, outerRadius) - circle(center, innerRadius);
}

Path arc(Point center, double radius, double fromDegrees, double toDegrees) {
    return Path().arcTo(center, radius, fromDegrees, toDegrees);
}

Path line(Point from, Point to) { return Path().moveTo(from).lineTo(to); }

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path polygon(const std::vector<Point>& corners, double rounding) {
    if (rounding <= 0) return polyline(corners).close();
    const auto towards = [rounding](Point corner, Point neighbour) {
        // Stops at half the side, so cuts from both ends can meet but not cross: a side of 10 with
        // rounding 8 is cut at 5.
        return corner + (neighbour - corner) * std::min(0.5, rounding / length(neighbour - corner));
    };
    const std::size_t count = corners.size();
    Path path;
    for (std::size_t i = 0; i < count; ++i) {
        path.lineTo(towards(corners[i], corners[(i + count - 1) % count]));
        path.quadTo(corners[i], towards(corners[i], corners[(i + 1) % count]));
    }
    return path.close();
}

Path star(Point center, double outerRadius, double innerRadius, int points, double rounding) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // The first tip points up; with 5 points the ten corners lie 36 degrees apart.
        corners.push_back(center + polar(i % 2 == 0 ? outerRadius : innerRadius, -90 + 180.0 * i / points));
    }
    return polygon(corners, rounding);
}

Path heart(Point center, double width) {
    static const Path kShape =
        svg("M0 -24 C8 -50 50 -50 50 -14 C50 12 20 32 4 43 Q0 46 -4 43 C-20 32 -50 12 -50 -14 C-50 -50 -8 -50 0 -24 Z");
    return kShape.scaled(width / 100).moved(center);
}

Path svg(std::string_view data) {
    SvgReader reader(data);
    Path path;
    const auto pen = [&] { return path.contours().back().points.back(); };
    while (!reader.atEnd()) {
        const char command = reader.command();
        // The other commands continue the last contour, so one must exist.
        if (command != 'M' && path.contours().empty()) reader.fail();
        switch (command) {
            case 'M': path.moveTo(reader.point()); break;
            case 'L': path.lineTo(reader.point()); break;
            case 'H': path.lineTo({reader.number(), pen().y}); break;
            case 'V': path.lineTo({pen().x, reader.number()}); break;
            case 'Z': path.close(); break;
            case 'Q': {
                // Read into a name first, since two reads as arguments would have no fixed order.
                const Point control = reader.point();
                path.quadTo(control, reader.point());
                break;
            }
            case 'C': {
                const Point first = reader.point();
                const Point second = reader.point();
                path.curveTo(first, second, reader.point());
                break;
            }
            // Lower-case letters, which are relative commands in SVG, end here too.
            default: reader.fail();
        }
    }
    return path;
}

}  // namespace content
