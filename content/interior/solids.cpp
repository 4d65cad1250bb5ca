/*
 * Draws solids given in floor coordinates onto a flat canvas. Scene::project() is the base: it
 * passes a point through seen() and flattens it, and the solids build their screen paths from the
 * results. There is no depth buffer, so a shape covers what was painted before it and callers draw
 * from far to near. Pictures lie on a face through decal() or stand toward the viewer through
 * upright(). Lights are brighter when lit is set.
 */
#include "interior/solids.h"

#include "figures/ink.h"
#include "kit/lights.h"

namespace content {
namespace {

constexpr double kRound = std::numbers::sqrt2;  // a circle on the floor is this much wider on the screen

struct Axes {
    Vec right, down, out;

    Vec at(Point point) const { return right * point.x + down * point.y; }
};

// right and down are the x and y of a picture on the face. On the upright faces down is -z. On the
// side right is -x, since screen x is y - x and the picture would otherwise be mirrored.
Axes axesOf(Face face) {
    if (face == Face::Top) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (face == Face::Front) return {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}};
    return {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
}

// The view runs along (1, 1, 1), which project() maps to (0, 0). So this sum orders points by
// depth, and for a normal its sign tells whether the face is visible.
double nearness(Vec point) { return point.x + point.y + point.z; }

// The light comes from above and from the left, as it does for the characters.
Color shadeFacing(Color color, Vec normal) {
    // The top gets +0.2, the front 0 and the side -0.3. The last term lifts rounded corners
    // between front and side.
    const double light = 0.2 * normal.z - 0.3 * normal.y + 0.2 * normal.x * normal.y;
    return light > 0 ? color.lighter(light) : color.darker(-light);
}

Paint aroundAxis(Color color) {
    return across(
        {{0, color}, {0.22, color.lighter(0.24)}, {0.5, color}, {0.85, color.darker(0.3)}, {1, color.darker(0.24)}});
}

std::vector<Point> flattened(const Path::Contour& contour) {
    constexpr int kSteps = 7;
    const std::vector<Point>& p = contour.points;
    std::vector<Point> points{p[0]};
    for (std::size_t i = 1; i < p.size(); i += 3) {
        // A line is stored as a curve whose control points sit on its ends. Starting at the last
        // step adds just its end point, while a real curve gets 7 points.
        const bool straight = p[i] == p[i - 1] && p[i + 1] == p[i + 2];
        for (int step = straight ? kSteps : 1; step <= kSteps; ++step) {
            const double t = 1.0 * step / kSteps;
            const double u = 1 - t;
            points.push_back(p[i - 1] * (u * u * u) + p[i] * (3 * u * u * t) + p[i + 1] * (3 * u * t * t) +
                             p[i + 2] * (t * t * t));
        }
    }
    points.push_back(p[0]);
    return points;
}

struct Edge {
    Point from, to, outward;
};

std::vector<Edge> edgesOf(const Path& shape) {
    std::vector<Edge> edges;
    double area = 0;
    for (const Path::Contour& contour : shape.contours()) {
        const std::vector<Point> points = flattened(contour);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point along = points[i] - points[i - 1];
            const double length = std::hypot(along.x, along.y);
            // Sums twice the signed area. (dy, -dx) points outward when the sum is positive, so a
            // negative one flips all the normals below.
            area += points[i - 1].x * along.y - points[i - 1].y * along.x;
            // Leaves out points that coincide, such as the closing edge of a contour that already
            // ends at its start, which would divide by zero.
            if (length > 1e-6) edges.push_back({points[i - 1], points[i], Point{along.y, -along.x} * (1 / length)});
        }
    }
    for (Edge& edge : edges) edge.outward = edge.outward * (area < 0 ? -1 : 1);
    return edges;
}

}  // namespace

Path slab(double width, double height, double rounding) {
    const Rect area = Rect::around({}, width, height);
    return rounding > 0 ? rounded(area, rounding) : rectangle(area);
}

Path disc(double radius) { return circle({}, radius); }

Path arch(double width, double height) {
    const double radius = width / 2;
    return Path().moveTo({-radius, 0}).arcTo({0, radius - height}, radius, 180, 360).lineTo({radius, 0}).close();
}

Point Scene::project(Vec point) const {
    const Vec v = seen(point);
    // +x goes down to the left, +y down to the right and +z straight up: (10, 0, 0) lands on (-10,
    // 5) when the scene is not turned.
    return {v.y - v.x, (v.x + v.y) / 2 - v.z};
}

Path Scene::project(Face face, Vec origin, const Path& shape) const {
    const Axes axes = axesOf(face);
    const auto place = [&](Point point) { return project(origin + axes.at(point)); };
    Path result;
    for (const auto& [p, closed] : shape.contours()) {
        result.moveTo(place(p[0]));
        for (std::size_t i = 1; i < p.size(); i += 3) result.curveTo(place(p[i]), place(p[i + 1]), place(p[i + 2]));
        if (closed) result.close();
    }
    return result;
}

void Scene::inDepth(const std::vector<std::function<void()>>& parts) const {
    // parts come from far to near; a turned scene runs them backwards, as 2, 1, 0 for three.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[turned_ ? parts.size() - 1 - i : i]();
}

void Scene::extrude(Face face, Vec origin, const Path& shape, double depth, Color color) const {
    const Axes axes = axesOf(face);
    const Vec along = axes.out * depth;
    const bool endIsNear = nearness(seen(axes.out)) > 0;
    const Path cap = project(face, endIsNear ? origin + along : origin, shape);

    std::vector<Edge> edges = edgesOf(shape);
    // Drops the walls that face away. The rest are sorted from far to near, and as from + to is
    // twice the middle of an edge, the order is that of the middles.
    std::erase_if(edges, [&](const Edge& edge) { return nearness(seen(axes.at(edge.outward))) <= 0; });
    std::ranges::sort(edges, {}, [&](const Edge& edge) { return nearness(seen(axes.at(edge.from + edge.to))); });
    std::vector<Path> walls;
    Path all = cap;
    for (const Edge& edge : edges) {
        const Vec from = origin + axes.at(edge.from);
        const Vec to = origin + axes.at(edge.to);
        walls.push_back(polygon({project(from), project(to), project(to + along), project(from + along)}));
        all += walls.back();
    }

    // All parts are stroked together at double width first. The fills then cover the inner half,
    // and an outline stays around the solid as a whole.
    canvas.stroke(all, outlineOf(color), 2 * kSolidOutline + 0.4);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // walls and edges share their index, so edges must keep its order after the loop above.
        // The normal goes through seen() so that the light stays in place when the scene turns.
        const Color shade = shadeFacing(color, seen(axes.at(edges[i].outward)));
        const Paint fill = face == Face::Top && depth > 12 ? downward(shade, shade.darker(0.16)) : Paint(shade);
        canvas.stroke(walls[i], fill, 0.7);  // closes the seams between neighbours
        canvas.fill(walls[i], fill);
    }
    const Color shade = shadeFacing(color, seen(axes.out * (endIsNear ? 1 : -1)));
    canvas.fill(cap, downward(shade.lighter(0.05), shade.darker(0.07)));
    canvas.stroke(cap, shade.lighter(0.28), 0.8);
}

void Scene::box(Vec foot, Vec size, Color color, double rounding) const {
    extrude(Face::Top, foot, slab(size.x, size.y, rounding), size.z, color);
}

void Scene::cushion(Vec foot, Vec size, Color color) const {
    const auto corner = [&](double x, double y, double z) {
        return project(foot + seen({x * size.x / 2, y * size.y / 2, z * size.z}));
    };
    const double soft = std::min({size.x, size.y, size.z * 1.2, 14.0}) * 0.48;
    const Path outline = polygon(
        {corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, 0), corner(1, 1, 0), corner(1, -1, 0), corner(1, -1, 1)},
        soft);
    canvas.outlined(outline, color, outlineOf(color), kSolidOutline);
    const auto inside = canvas.scope();
    canvas.clip(outline);
    canvas.glow(polygon({corner(1, 1, 1), corner(-1, 1, 1), corner(-1, 1, 0), corner(1, 1, 0)}), color.darker(0.3), 3,
                1);
    canvas.glow(polygon({corner(-1, -1, 1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1)}, soft),
                color.lighter(0.24), 2);
}

void Scene::cylinder(Vec foot, double radius, double height, Color color) const {
    lathe(foot, {{radius, 0}, {radius, height}}, color);
}

void Scene::lathe(Vec foot, const std::vector<Turn>& profile, Color color) const {
    const auto rim = [&](Turn turn) {
        // A circle on the floor becomes an ellipse twice as wide as high: radius 10 gives 14.1 by
        // 7.1.
        return ellipse(project(foot + up(turn.height)), turn.radius * kRound, turn.radius / kRound);
    };
    std::vector<Path> bands;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        // sine tells how far the sides of the band lean. It is clamped for bands so flat that one
        // rim encloses the other: from radius 13 to 14.5 over a height of 1 it would be -1.06. At
        // -1 or 1 the polygon collapses and the rims alone make the band. The 1e-6 keeps a flat
        // step from dividing by zero.
        const auto [low, high] = std::pair(profile[i - 1], profile[i]);
        // Where the band's silhouette touches its two rims.
        const double sine =
            std::clamp((low.radius - high.radius) / kRound / (high.height - low.height + 1e-6), -1., 1.);
        const auto touch = [&](Turn turn, double side) {
            return project(foot + up(turn.height)) +
                   Point{side * std::sqrt(1 - sine * sine) * kRound, -sine / kRound} * turn.radius;
        };
        bands.push_back(rim(low) + polygon({touch(low, -1), touch(high, -1), touch(high, 1), touch(low, 1)}) +
                        rim(high));
        canvas.stroke(bands.back(), outlineOf(color), 2 * kSolidOutline);
    }
    // The strokes are all done by now, so the fills hide the outlines between bands. A band that
    // narrows upward has a positive slope and faces the sky, so it gets lighter.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double slope =
            std::atan2(profile[i].radius - profile[i + 1].radius, profile[i + 1].height - profile[i].height);
        canvas.fill(bands[i], aroundAxis(slope > 0 ? color.lighter(0.13 * slope) : color.darker(-0.16 * slope)));
    }
    // A profile that ends in a point has no top face.
    if (profile.back().radius < 1) return;
    canvas.fill(rim(profile.back()), downward(color.lighter(0.26), color.lighter(0.14)));
    canvas.stroke(rim(profile.back()), color.lighter(0.42), 0.7);
}

void Scene::ball(Vec center, double radius, Color color) const {
    const Point at = project(center);
    const Paint fill = radial(at + Point{-0.35, -0.4} * radius, radius * 1.55,
                              {{0, color.lighter(0.5)}, {0.4, color}, {1, color.darker(0.34)}});
    canvas.outlined(circle(at, radius), fill, outlineOf(color), std::min(kSolidOutline, radius * 0.3));
}

void Scene::rod(const std::vector<Vec>& points, Color color, double width) const {
    Path path;
    for (const Vec point : points) path.lineTo(project(point));
    canvas.stroke(path, outlineOf(color), width + 1.6 * kSolidOutline);
    canvas.stroke(path, color.darker(0.16), width);
    canvas.stroke(path.moved(Point{-0.16, -0.16} * width), color.lighter(0.2), width * 0.45);
}

void Scene::decal(Face face, Vec origin, const Drawing& draw) const {
    const Axes axes = axesOf(face);
    const auto [right, down, at] = std::tuple(project(axes.right), project(axes.down), project(origin));
    // The projected unit axes are the columns of this matrix, so draw() works in floor units on
    // the face, with origin as its zero point.
    const cairo_matrix_t plane{right.x, right.y, down.x, down.y, at.x, at.y};
    const auto scope = canvas.scope();
    cairo_transform(canvas.cairo(), &plane);
    draw(canvas);
}

void Scene::paint(Face face, Vec origin, const Path& shape, const Paint& fill) const {
    decal(face, origin, [&](Canvas& plane) { plane.fill(shape, fill); });
}

void Scene::inlay(Face face, Vec origin, const Path& shape, Color color) const {
    patch(canvas, project(face, origin, shape), color);
}

void Scene::upright(Vec origin, const Drawing& draw) const {
    const auto scope = canvas.scope();
    canvas.translate(project(origin));
    draw(canvas);
}

void Scene::neon(const Path& onScreen, Color color, double width) const {
    // From wide to narrow, so the layers add up toward the tube: five at 0.17 cover about 61
    // percent in the middle, against 30 when unlit.
    for (const double reach : {11.0, 8.0, 5.5, 3.5, 2.0})
        canvas.stroke(onScreen, color.alpha(lit ? 0.17 : 0.07), width + reach);
    canvas.stroke(onScreen, color.lighter(lit ? 0.3 : 0), width);
    canvas.stroke(onScreen, color.lighter(lit ? 1 : 0.65), width * 0.45);
}

void Scene::neon(Face face, Vec origin, const Path& shape, Color color, double width) const {
    neon(project(face, origin, shape), color, width);
}

void Scene::screen(Face face, Vec origin, const Path& shape, Color color) const {
    const Path onScreen = project(face, origin, shape);
    canvas.glow(onScreen, color.alpha(lit ? 0.9 : 0.4), 6);
    canvas.fill(onScreen, downward(color.lighter(lit ? 0.75 : 0.4), color.lighter(lit ? 0.3 : 0)));
}

void Scene::bulb(Vec center, double radius, Color color) const {
    shine(center, radius * 3.6, color);
    canvas.outlined(circle(project(center), radius * 0.6), color.lighter(lit ? 1 : 0.7), color, radius * 0.4);
}

void Scene::shine(Vec center, double radius, Color color) const {
    halo(canvas, project(center), radius, color.alpha(lit ? 0.9 : 0.4));
}

void Scene::glint(Vec center, double radius) const {
    // Appears in the lit picture alone, so it fades in and out with the lights.
    if (lit) sparkle(canvas, project(center), radius);
}

void Scene::shadow(const Path& ground) const {
    canvas.glow(project(Face::Top, {}, ground), kMidnight.alpha(0.5), 5, 1.5);
}

void Scene::pool(const Path& ground, Color light) const {
    canvas.glow(project(Face::Top, {}, ground), light.alpha(lit ? 0.85 : 0.5), 8, 2);
}

}  // namespace content
