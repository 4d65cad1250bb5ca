#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Canvas;

// A member of the scene graph. Positions count from the parent's bottom left corner, with y growing upwards. Children
// follow the parent's position, scale and rotation but not its colour; they are drawn over it by z-order, and within
// one z-order in the order of their arrival.
class Node {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The parent owns the child: removing it destroys it.
    template <class Child>
    Child& addChild(std::unique_ptr<Child> child, int zOrder = 0, int tag = kNoTag) {
        Child& added = *child;
        adopt(std::move(child), zOrder, tag);
        return added;
    }

    // Puts the child after all others of that z-order.
    void reorderChild(Node& child, int zOrder);
    void removeChildByTagRKV(int tag);  // every child with the tag
    void removeFromParent();

    Node* parent() const { return parent_; }
    Node* childByTag(int tag) const;
    int tag() const { return tag_; }
    const std::vector<std::unique_ptr<Node>>& children();  // in drawing order

    void setPosition(Vec2 position) { position_ = position; }
    Vec2 position() const { return position_; }

    // The point of the content that lies at the position: (0, 0) is its bottom left, (1, 1) its top right.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 anchor() const { return anchor_; }

    void setScale(float x, float y) { scale_ = {x, y}; }
    Vec2 scale() const { return scale_; }

    void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }
    float rotation() const { return rotation_; }

    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    void setOpacity(int opacity) { color_.a = opacity; }
    Color color() const { return color_; }  // its alpha is the opacity

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual Size contentSize() const { return {}; }

    // Draws the node and its children. `parentToScreen` takes the parent's coordinates to the canvas's.
    void visit(Canvas& canvas, const Transform& parentToScreen);

protected:
    // Draws the children. A node with content of its own draws that first.
    virtual void draw(Canvas& canvas, const Transform& toScreen);

private:
    void adopt(std::unique_ptr<Node> child, int zOrder, int tag);
    Transform toParent() const;

    Vec2 position_;
    Vec2 anchor_{0.5F, 0.5F};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool sorted_ = true;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

// The root of the graph.
class Scene : public Node {};

// A child of the scene that groups what one part of the program shows.
class Layer : public Node {};

// Shows its children only inside an upright window whose bottom left corner is the node's position, whatever its
// anchor.
class ClipNode : public Node {
public:
    explicit ClipNode(Size window) : window_(window) {}

protected:
    void draw(Canvas& canvas, const Transform& toScreen) override;

private:
    Size window_;
};

}  // namespace engine
