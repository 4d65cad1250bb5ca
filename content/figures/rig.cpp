/*
 * Turns a pose into a list of placed pieces, sorted back to front. The spin is first folded into a
 * quarter turn either way, switching to the other view where needed. A Rig then works in the
 * figure's own directions: it bends each limb towards its target, projects the joints to the
 * screen and picks the drawn limb length nearest to what shows. Placements are filed under layers,
 * rolled and lifted together, and sorted by layer.
 */
#include "figures/rig.h"

namespace content {
namespace {

constexpr double kAnkleHeight = 5.5;
constexpr double kHipHeight = kAnkleHeight + kShinLength + kThighLength;
constexpr Vec3 kHipJoint{7.4, 0, 0};
constexpr Vec3 kShoulder{14.5, 25, 0};
constexpr double kNeckHeight = 33;     // above the hips
constexpr double kHeadAboveNeck = 32;  // to its centre
constexpr double kRollHeight = 28;     // above the hips: the head carries most of the weight

// Screen pixels for one pixel in each of the figure's directions, in the front view. Legs follow the floor's diagonal;
// arms are seen more from the front, where gestures read better.
constexpr Point kLeftward{0.92, 0.12};
constexpr Point kForwardOfLegs{-0.74, 0.34};
constexpr Point kForwardOfArms{-0.52, 0.16};

// The order here is the drawing order, as placements are sorted by this value. Within a layer,
// what was added first lies behind.
enum class Layer { Ground, Wings, BehindBody, Legs, Body, OverBody, Head, InFront, Sign };

Vec3 operator+(Vec3 a, Vec3 b) { return {a.side + b.side, a.up + b.up, a.forward + b.forward}; }
Vec3 operator*(Vec3 a, double factor) { return {a.side * factor, a.up * factor, a.forward * factor}; }
Vec3 operator-(Vec3 a, Vec3 b) { return a + b * -1; }
double dot(Vec3 a, Vec3 b) { return a.side * b.side + a.up * b.up + a.forward * b.forward; }
// The floor keeps `reach` from dividing by zero when the target lies on the root or the pole runs
// along the limb.
double length(Vec3 a) { return std::max(std::sqrt(dot(a, a)), 1e-6); }

Point rotated(Point point, double degrees) { return polar(point.x, degrees) + polar(point.y, degrees + 90); }

Vec3 yawed(Vec3 point, double degrees) {
    const Point turned = rotated({point.side, point.forward}, degrees);
    return {turned.x, point.up, turned.y};
}

// The turn that makes a piece, drawn hanging down, point from `from` to `to`.
double hangingAngle(Point from, Point to) { return std::atan2(from.x - to.x, to.y - from.y) / radians(1); }

struct Limb {
    Vec3 root;
    Vec3 joint;
    Vec3 end;
};

// Two bones from `root` as far towards `target` as they reach, their joint bent towards `pole`.
Limb reach(Vec3 root, Vec3 target, double first, double second, Vec3 pole) {
    const Vec3 direction = (target - root) * (1 / length(target - root));
    const double distance = std::clamp(length(target - root), 4.0, first + second);
    const double along = (first * first - second * second + distance * distance) / (2 * distance);
    const Vec3 across = pole - direction * dot(pole, direction);
    const double bulge = std::sqrt(std::max(first * first - along * along, 0.0));
    return {root, root + direction * along + across * (bulge / length(across)), root + direction * distance};
}

// Limbs this short would hardly clear the head or a skirt, so they grow as they are flung out. `effort` is 0 to 1.
double stretch(double effort) { return std::lerp(1.0, kLimbLengths[0], effort); }
double ramp(double value, double from, double to) { return std::clamp((value - from) / (to - from), 0.0, 1.0); }

// `fullLength` is the unstretched length, so that a stretched limb can get the longest picture. A
// forearm of 15 that shows as 11 has a share of 0.73 and takes variant 2, drawn at 0.8.
Placement bone(PieceKind kind, double fullLength, Point from, Point to) {
    const double share = std::hypot(to.x - from.x, to.y - from.y) / fullLength;
    const auto nearest =
        std::ranges::min_element(kLimbLengths, {}, [&](double drawn) { return std::abs(drawn - share); });
    return {{kind, int(nearest - kLimbLengths.begin())}, (from + to) * 0.5, hangingAngle(from, to)};
}

class Rig {
public:
    Rig(const Pose& pose, View view, bool turned)
        : pose_(pose),
          sided_(turned ? kTurned : 0),
          front_(view == View::Front),
          sign_(front_ ? 1 : -1),
          pelvis_(pose.body + Vec3{0, kHipHeight, 0}),
          torso_{{PieceKind::Torso, sided_}, project(pelvis_, kForwardOfLegs), sign_ * (pose.lean - 0.7 * pose.bend)} {}

    // To be called once per Rig, because it adds to `placed_` and changes what is there.
    std::vector<Placement> arrange() {
        // The far side comes first.
        for (const int side : {int(front_), int(!front_)}) addLeg(side);
        // Goes before the arms: an arm in the Body layer has to come after the torso to be drawn
        // over it.
        addTrunk();
        for (const int side : {int(front_), int(!front_)}) addArm(side);

        const Point pivot = torso_.at - Point{0, kRollHeight};
        for (auto& [layer, placement] : placed_) {
            placement.at = pivot + rotated(placement.at - pivot, sign_ * pose_.roll) - Point{0, pose_.lift};
            placement.angle += sign_ * pose_.roll;
        }
        // The shadow and the sign are added after the loop, so they neither roll nor rise with the
        // figure.
        add(Layer::Ground, {{PieceKind::Shadow}, {torso_.at.x / 2, 0}});
        if (pose_.mark != Prop::None) {
            add(Layer::Sign, {{PieceKind::Prop, int(pose_.mark)}, {sign_ * pose_.markX, -pose_.markUp}});
        }

        std::ranges::stable_sort(placed_, {}, &std::pair<Layer, Placement>::first);
        std::vector<Placement> ordered;
        for (const auto& [layer, placement] : placed_) ordered.push_back(placement);
        return ordered;
    }

private:
    static Vec3 onSide(int side, Vec3 point) { return {side == 0 ? point.side : -point.side, point.up, point.forward}; }

    // For the back view both floor directions are reversed, while up stays up.
    Point project(Vec3 point, Point forward) const {
        return (kLeftward * point.side + forward * point.forward) * sign_ - Point{0, point.up};
    }

    // Positive towards the viewer.
    double depth(Vec3 point) const { return sign_ * (0.3 * point.side + 0.95 * point.forward); }

    void add(Layer layer, const Placement& placement) { placed_.emplace_back(layer, placement); }

    void addTrunk() {
        // The hips tilt against the lean and the sideways shift: a body 5 to the left turns them
        // by -3.6 degrees in the front view.
        add(Layer::Body,
            {{PieceKind::Hips, sided_}, torso_.at, sign_ * -(0.3 * pose_.lean + 1.2 * pose_.body.side) * 0.6});
        add(Layer::Body, torso_);
        add(front_ ? Layer::Wings : Layer::OverBody, {{PieceKind::Wings}, torso_.at, torso_.angle});

        // The head keeps more upright than the shoulders.
        const double tilt = 0.55 * torso_.angle + sign_ * pose_.head;
        // A nod moves the neck down and, by 0.4 of that, towards where the figure looks.
        const Point neck = torso_.place({sign_ * -0.4 * pose_.nod, pose_.nod - kNeckHeight});
        add(Layer::Head, {{PieceKind::Head, sided_}, neck + rotated({0, -kHeadAboveNeck}, tilt), tilt});
    }

    void addLeg(int side) {
        const Vec3 foot = pose_.sides[side].foot;
        const Vec3 hip = onSide(side, kHipJoint);
        // Both ramps must be above 0, so a foot that is only high or only far out does not
        // lengthen the leg.
        const double longer = stretch(ramp(foot.up, 10, 22) * ramp(std::hypot(foot.side, foot.forward), 14, 24));
        // Measured from the ground and not from the pelvis, so the feet stay planted when the body
        // moves. At rest the hip is 33 above the ankle, just the leg's full reach, and lowering
        // the body bends the knees.
        const Vec3 target = hip + onSide(side, {foot.side * longer, foot.up + kAnkleHeight, foot.forward * longer});
        const Limb leg = reach(pelvis_ + hip, yawed(target, pose_.spin), kThighLength * longer, kShinLength * longer,
                               yawed(onSide(side, {pose_.knees, 0.3, 1}), pose_.spin));
        const Point knee = project(leg.joint, kForwardOfLegs);
        const Point ankle = project(leg.end, kForwardOfLegs);
        const Placement shin = bone(PieceKind::Shin, kShinLength, knee, ankle);
        // On the ground the shoe lies flat. It follows the shin more and more as the ankle rises,
        // up to 0.8 of its angle at 12 above rest.
        const double airborne = ramp(leg.end.up - kAnkleHeight, 0, 12);
        const Layer lower = leg.end.up > pelvis_.up - 10 && depth(leg.end) > 8 ? Layer::OverBody : Layer::Legs;

        add(Layer::Legs, bone(PieceKind::Thigh, kThighLength, project(leg.root, kForwardOfLegs), knee));
        add(lower, shin);
        add(lower, {{PieceKind::Shoe, sided_}, ankle, 0.8 * airborne * shin.angle});
    }

    // The arm is worked out relative to the torso's joint and goes through the torso's placement,
    // so it follows the lean and the bend.
    void addArm(int side) {
        const BodySide& wanted = pose_.sides[side];
        const Vec3 shoulder = yawed(onSide(side, kShoulder), pose_.twist);
        const double longer = stretch(ramp(wanted.hand.up, -22, -4) * ramp(length(wanted.hand), 20, 28));
        Vec3 hand = wanted.hand;
        // A hand 17 out and 20 up is halfway up the ramp and moves out by another 6.
        hand.side += 0.6 * std::max(hand.up, 0.0) * ramp(hand.side, 12, 22);  // raised arms spread, clear of the face
        const Limb arm =
            reach(shoulder, shoulder + yawed(onSide(side, hand * longer), pose_.spin), kUpperArmLength * longer,
                  kForearmLength * longer, yawed(onSide(side, {1, pose_.elbows, -0.45}), pose_.spin));
        const auto onScreen = [&](Vec3 point) { return torso_.place(project(point, kForwardOfArms)); };
        const Point elbow = onScreen(arm.joint);
        const Point wrist = onScreen(arm.end);

        // A raised arm would be lost behind the big head, so it is shown unless it is well behind.
        const bool raised = arm.end.up > shoulder.up;
        const bool inFront = depth(arm.end) > (raised ? -17 : -3);
        // The upper arm comes to the front only along with the forearm, and then only on the near
        // side or when the arm is lifted.
        const bool upperInFront = inFront && (depth(shoulder) > 0 || (front_ ? arm.joint.up > shoulder.up : raised));
        const Layer near = front_ || raised ? Layer::InFront : Layer::Body;  // from behind, hair and cape cover it
        const Layer lower = inFront ? near : Layer::BehindBody;
        add(upperInFront ? near : Layer::BehindBody,
            bone(PieceKind::UpperArm, kUpperArmLength, onScreen(arm.root), elbow));
        const Placement forearm = bone(PieceKind::Forearm, kForearmLength, elbow, wrist);
        add(lower, forearm);
        const Point palm = wrist + rotated({0, 1.5}, forearm.angle);
        // The prop comes before the hand in the same layer, so that the fingers cover it. It takes
        // its angle from `tip` and not from the forearm.
        if (wanted.held != Prop::None) add(lower, {{PieceKind::Prop, int(wanted.held)}, palm, sign_ * pose_.tip});
        add(lower, {{PieceKind::Hand, int(wanted.grip)}, palm, wanted.grip == Grip::Thumb ? 0 : forearm.angle});
    }

    // `torso_` is computed from the members above it, which are initialised in this order, so it
    // has to stay below them.
    const Pose& pose_;
    const int sided_;  // the variant of the pieces that differ between the views
    const bool front_;
    const double sign_;  // the back view is the front view turned half round
    const Vec3 pelvis_;
    const Placement torso_;
    std::vector<std::pair<Layer, Placement>> placed_;
};

}  // namespace

Point Placement::place(Point fromJoint) const { return at + rotated(fromJoint, angle); }

// A spin of 120 becomes -60 in the opposite view, with the turned pieces, while exactly 90 keeps
// the view. The shoulders get half of the remaining spin as twist.
std::vector<Placement> arrange(const Pose& pose, View view) {
    Pose facing = pose;
    const bool turned = std::abs(std::remainder(pose.spin, 360)) > 90;
    facing.spin = std::remainder(pose.spin - (turned ? 180 : 0), 360);
    facing.twist += facing.spin / 2;
    return Rig(facing, turned ? opposite(view) : view, turned).arrange();
}

// Needs a list from `arrange`, which holds exactly one head, turned or not.
const Placement& headAmong(const std::vector<Placement>& placements) {
    return *std::ranges::find(placements, PieceKind::Head, [](const Placement& each) { return each.piece.kind; });
}

}  // namespace content
