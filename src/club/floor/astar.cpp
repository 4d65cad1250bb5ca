#include "club/floor/astar.h"

namespace {

// Each expansion adds at most four nodes; on the floor there are no more than its cells and the door.
constexpr int kMaxNodes = std::max(4 * kSearchExpansions, kLargestFloor* kLargestFloor) + 1;
constexpr int kBucketSide = 32;  // a power of two

// The order in which neighbours are tried; it decides between paths that are equally good.
constexpr std::array<Tile, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<int, 4> kPropagationOrder{0, 2, 1, 3};

struct Node {
    Tile tile;
    int steps = 0;     // from the goal
    int estimate = 0;  // the squared distance to the start: it heads straight there, at the price of detours
    bool closed = false;
    Node* parent = nullptr;  // one step closer to the goal
    Node* nextOpen = nullptr;
    Node* nextInBucket = nullptr;
    std::array<Node*, kNeighbours.size()> children{};

    int cost() const { return steps + estimate; }
};

// Runs from the goal to the start, so that the parents of the start lead along the path in walking order.
class Search {
public:
    Search(Tile start, Obstacles obstacles) : start_(start), obstacles_(obstacles) {}

    const Node* findPath(Tile goal, int expansionsLeft) {
        open(goal, nullptr);
        for (int expansions = 0; open_ && expansions < expansionsLeft; ++expansions) {
            Node& node = *std::exchange(open_, open_->nextOpen);
            node.closed = true;
            if (node.tile == start_) return &node;
            expand(node);
        }
        return nullptr;
    }

private:
    // Whoever stands on an object can step off it.
    bool walkable(Tile tile) const {
        if (obstacles_ == Obstacles::None) return true;
        const Tile onMap = tile + floorOrigin();
        return onFloor(onMap) && (tile == start_ || !isBlocked(Layer::Object, onMap));
    }

    // The street has no bounds, so far-apart tiles may share a bucket.
    Node*& bucketOf(Tile tile) { return buckets_[tile.x & (kBucketSide - 1)][tile.y & (kBucketSide - 1)]; }

    Node* known(Tile tile) {
        Node* node = bucketOf(tile);
        while (node && node->tile != tile) node = node->nextInBucket;
        return node;
    }

    // Among nodes of equal cost the newest comes first.
    Node* open(Tile tile, Node* parent) {
        const Tile away = tile - start_;
        Node* node = nodes_.add({.tile = tile,
                                 .steps = parent ? parent->steps + 1 : 0,
                                 .estimate = away.x * away.x + away.y * away.y,
                                 .parent = parent});
        node->nextInBucket = std::exchange(bucketOf(tile), node);
        Node** link = &open_;
        while (*link && (*link)->cost() < node->cost()) link = &(*link)->nextOpen;
        node->nextOpen = std::exchange(*link, node);
        return node;
    }

    void expand(Node& node) {
        for (int i = 0; i < countOf(kNeighbours); ++i) {
            const Tile tile = node.tile + kNeighbours[i];
            if (!walkable(tile)) continue;
            Node* child = known(tile);
            if (!child) {
                child = open(tile, &node);
            } else if (adopt(node, child) && child->closed) {
                propagate(*child);
            }
            node.children[i] = child;
        }
    }

    static bool adopt(Node& parent, Node* child) {
        if (!child || child->steps <= parent.steps + 1) return false;
        child->steps = parent.steps + 1;
        child->parent = &parent;
        return true;
    }

    // A shorter way to a closed node is handed to its neighbours, and from them on towards -x only.
    static void propagate(Node& node) {
        List<Node*, kNeighbours.size()> improved;
        for (const int i : kPropagationOrder) {
            if (adopt(node, node.children[i])) improved.insert(0, node.children[i]);
        }
        for (Node* next : improved) {
            while (adopt(*next, next->children[0])) next = next->children[0];
        }
    }

    Tile start_;
    Obstacles obstacles_;
    List<Node, kMaxNodes> nodes_;
    std::array<std::array<Node*, kBucketSide>, kBucketSide> buckets_{};
    Node* open_ = nullptr;
};

bool reachable(Tile start, Tile goal, Obstacles obstacles) {
    if (!onMap(start + floorOrigin()) || !onMap(goal + floorOrigin())) return false;
    if (obstacles == Obstacles::None) return true;
    const Tile target = goal + floorOrigin();
    return !isBlocked(Layer::Object, target) && (onFloor(target) || target == xDoor.tile);
}

}  // namespace

bool setAstar(Tile start, Tile goal, Obstacles obstacles, int expansions) {
    xAstar.path.clear();
    if (start == goal) return true;
    if (!reachable(start, goal, obstacles)) return false;
    if (obstacles == Obstacles::None) expansions = std::min(expansions, kSearchExpansions);

    Search search(start, obstacles);
    for (const Node* node = search.findPath(goal, expansions); node; node = node->parent) {
        if (!xAstar.path.add(node->tile)) {
            xAstar.path.clear();
            break;
        }
    }
    return !xAstar.path.empty();
}
