/*
 * Keeps the scene graph's parent links and drawing order, and draws it. Adding or reordering a
 * child only marks the list as unsorted; `children` sorts it when next asked. Drawing goes down
 * from `visit`, which joins the node's transform to its parent's, to `draw`, which visits the
 * children.
 */
#include "engine/node.h"

#include <cmath>
#include <numbers>

#include "engine/canvas.h"

namespace engine {
namespace {

// Shared by all nodes and only rising, so a later arrival sorts after earlier ones of its z-order.
std::uint64_t lastArrival = 0;

}  // namespace

void Node::adopt(std::unique_ptr<Node> child, int zOrder, int tag) {
    // Only a z-order below the last one breaks the order: after 0 and 5, another 5 fits at the end
    // but a 3 does not.
    if (!children_.empty() && zOrder < children_.back()->zOrder_) sorted_ = false;
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = ++lastArrival;
    children_.push_back(std::move(child));
}

void Node::reorderChild(Node& child, int zOrder) {
    child.zOrder_ = zOrder;
    child.arrival_ = ++lastArrival;
    sorted_ = false;
}

void Node::removeChildByTagRKV(int tag) {
    std::erase_if(children_, [tag](const auto& child) { return child->tag_ == tag; });
}

// Destroys this node before returning, so the caller must not use it afterwards.
void Node::removeFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    const std::unique_ptr<Node> self = std::move(*place);  // dies only when the parent is whole again
    siblings.erase(place);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

const std::vector<std::unique_ptr<Node>>& Node::children() {
    if (!std::exchange(sorted_, true)) {
        std::ranges::stable_sort(children_, {},
                                 [](const auto& child) { return std::pair(child->zOrder_, child->arrival_); });
    }
    return children_;
}

Transform Node::toParent() const {
    Transform transform{{}, {scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // Scales first, then turns. At 90 degrees the x axis points down, which is clockwise with
        // y upwards.
        transform = Transform{{}, {cosine, -sine}, {sine, cosine}} * transform;
    }
    const Size size = contentSize();
    // Places the anchor at the position: a 100 by 40 node, centred, at scale 2 and position (200,
    // 200), has its origin at (100, 160).
    transform.origin = position_ - transform.turn({anchor_.x * size.width, anchor_.y * size.height});
    return transform;
}

void Node::visit(Canvas& canvas, const Transform& parentToScreen) {
    if (visible_) draw(canvas, parentToScreen * toParent());
}

void Node::draw(Canvas& canvas, const Transform& toScreen) {
    for (const auto& child : children()) child->visit(canvas, toScreen);
}

void ClipNode::draw(Canvas& canvas, const Transform& toScreen) {
    canvas.pushClip(toScreen.bounds(window_));
    Node::draw(canvas, toScreen);
    canvas.popClip();
}

}  // namespace engine
