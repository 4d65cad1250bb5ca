// The search runs from the goal to the start, so that the parents of the start lead along the path in walking order.
// It heads straight for the start by the squared distance, at the price of detours, and hands a shorter way to a node
// that was expanded already on to its neighbours.

#include "club/floor/astar.h"

namespace {

// Four steps, in the order in which they are tried: that decides between paths that are equally good.
constexpr int kChildSlots = 8;
struct Step {
    Tile offset;
    int slot;
};
constexpr std::array<Step, 4> kSteps{{{{-1, 0}, 0}, {{1, 0}, 4}, {{0, -1}, 2}, {{0, 1}, 6}}};

// Each expansion adds at most four nodes; on the floor there are no more than the cells of the search grid.
constexpr int kMaxNodes = std::max(4 * kSearchExpansions, kWholeFloorExpansions) + 1;
constexpr int kBucketSide = 32;  // a power of two

// In grid coordinates.
struct node_s {
    int g = 0;  // steps from the goal
    int h = 0;  // the squared distance to the start
    int f = 0;
    int x = 0;
    int y = 0;
    std::array<node_s*, kChildSlots> child{};
    node_s* parent = nullptr;  // one step closer to the goal
    node_s* next = nullptr;    // in OPEN or CLOSED

    bool closed = false;
    node_s* nextInBucket = nullptr;
};

// The nodes of the last search, which stay until the next one.
base::Record<List<node_s, kMaxNodes>> nodes;
// Nodes by position, so that OPEN and CLOSED need not be walked to find one. The street has no bounds, so far-apart
// cells may share a bucket.
base::Record<std::array<std::array<node_s*, kBucketSide>, kBucketSide>> buckets{};

base::Record<node_s*> OPEN = nullptr;    // to expand, by ascending f
base::Record<node_s*> CLOSED = nullptr;  // expanded, the newest first
// A node's changed cost goes along only one of its children at a time, so a handful of entries are enough.
base::Record<List<node_s*, kChildSlots>> STACK;

base::Record<int> expansionLimit = kSearchExpansions;

node_s*& bucketOf(int x, int y) { return buckets[x & (kBucketSide - 1)][y & (kBucketSide - 1)]; }

node_s* nodeAt(int x, int y) {
    node_s* node = bucketOf(x, y);
    while (node && (node->x != x || node->y != y)) node = node->nextInBucket;
    return node;
}

void init_astar() {
    nodes.clear();
    buckets = {};
    OPEN = nullptr;
    CLOSED = nullptr;
    STACK.clear();
}

node_s* is_open(int x, int y) {
    node_s* node = nodeAt(x, y);
    return node && !node->closed ? node : nullptr;
}

node_s* is_closed(int x, int y) {
    node_s* node = nodeAt(x, y);
    return node && node->closed ? node : nullptr;
}

bool is_available_grid(int x, int y) {
    if (xAstar.mode == Obstacles::None) return true;
    return inRange(x, xAstar.grid) && inRange(y, xAstar.grid[x]) && !xAstar.grid[x][y];
}

// Among nodes of equal f the newest comes first.
void insert_node(node_s* node) {
    node_s** link = &static_cast<node_s*&>(OPEN);
    while (*link && (*link)->f < node->f) link = &(*link)->next;
    node->next = std::exchange(*link, node);
}

void push_into_stack(node_s* node) { STACK.add(node); }

node_s* pop_from_stack() {
    node_s* node = STACK.back();
    STACK.remove(STACK.size() - 1);
    return node;
}

bool adopt(node_s* parent, node_s* child) {
    if (child->g <= parent->g + 1) return false;
    child->g = parent->g + 1;
    child->f = child->h + child->g;
    child->parent = parent;
    return true;
}

// A shorter way to an expanded node: its children get it, and from them on the first child of each.
void make_sort(node_s* node) {
    for (node_s* child : node->child) {
        if (child && adopt(node, child)) push_into_stack(child);
    }
    while (!STACK.empty()) {
        node_s* parent = pop_from_stack();
        for (int slot = 0; slot < kChildSlots && parent->child[slot]; ++slot) {
            if (adopt(parent, parent->child[slot])) push_into_stack(parent->child[slot]);
        }
    }
}

void extend_child_node(node_s* node, int x, int y, int sx, int sy, int slot) {
    if (node_s* open = is_open(x, y)) {
        node->child[slot] = open;
        adopt(node, open);  // it keeps its place in OPEN
    } else if (node_s* closed = is_closed(x, y)) {
        node->child[slot] = closed;
        if (adopt(node, closed)) make_sort(closed);
    } else if (node_s* fresh = nodes.add()) {
        *fresh = {.g = node->g + 1, .h = (x - sx) * (x - sx) + (y - sy) * (y - sy), .x = x, .y = y, .parent = node};
        fresh->f = fresh->h + fresh->g;
        fresh->nextInBucket = std::exchange(bucketOf(x, y), fresh);
        insert_node(fresh);
        node->child[slot] = fresh;
    }
}

bool make_child(node_s* node, int sx, int sy) {
    bool extended = false;
    for (const auto& [offset, slot] : kSteps) {
        const int x = node->x + offset.x;
        const int y = node->y + offset.y;
        if (!is_available_grid(x, y)) continue;
        extend_child_node(node, x, y, sx, sy, slot);
        extended = true;
    }
    return extended;
}

node_s* find_path(int sx, int sy, int gx, int gy) {
    node_s* goal = nodes.add({.h = (gx - sx) * (gx - sx) + (gy - sy) * (gy - sy), .x = gx, .y = gy});
    goal->f = goal->h;
    bucketOf(gx, gy) = goal;
    OPEN = goal;

    for (int expansions = 0; OPEN;) {
        node_s* node = std::exchange<node_s*>(OPEN, OPEN->next);
        node->next = std::exchange<node_s*>(CLOSED, node);
        node->closed = true;
        if (node->x == sx && node->y == sy) return node;
        const bool extended = make_child(node, sx, sy);
        if (++expansions == 1 && !extended) return nullptr;  // the goal is shut in
        if (expansions >= expansionLimit) return nullptr;
    }
    return nullptr;
}

bool inGrid(Tile cell) { return inRange(cell.x, xAstar.grid) && inRange(cell.y, xAstar.grid[cell.x]); }

// The floor as it is blocked, inside a ring of walls. Whoever stands on an object, or in the door, can step off it.
void buildSearchGrid(Tile start) {
    for (auto& column : xAstar.grid) column.fill(true);
    for (int i = 1; i <= xMap.w; ++i) {
        for (int j = 1; j <= xMap.h; ++j)
            xAstar.grid[i][j] = isBlocked(Layer::Object, floorOrigin() + Tile{i - 1, j - 1});
    }
    if (inGrid(start)) xAstar.grid[start.x][start.y] = false;
}

// The door, which lies in the ring, is a goal: the search starts there and never tests it.
bool mayEndAt(Tile goal) {
    const Tile onMap = goal + floorOrigin();
    if (isBlocked(Layer::Object, onMap)) return false;
    const Tile cell = goal + Tile{1, 1};
    return onMap == xDoor.tile || (inGrid(cell) && !xAstar.grid[cell.x][cell.y]);
}

}  // namespace

bool setAstar(Tile start, Tile goal, Obstacles obstacles, int expansions) {
    xAstar.path.clear();
    if (start == goal) return true;
    // The street has no bounds, but a path's cells still have to lie on the map.
    if (!onMap(start + floorOrigin()) || !onMap(goal + floorOrigin())) return false;

    xAstar.mode = obstacles;
    if (obstacles != Obstacles::None) {
        buildSearchGrid(start + Tile{1, 1});
        if (!mayEndAt(goal)) return false;
    }
    expansionLimit = obstacles == Obstacles::None ? std::min(expansions, kSearchExpansions) : expansions;

    init_astar();
    for (const node_s* node = find_path(start.x + 1, start.y + 1, goal.x + 1, goal.y + 1); node; node = node->parent) {
        if (!xAstar.path.add(Tile{node->x, node->y} - Tile{1, 1})) {
            xAstar.path.clear();
            break;
        }
    }
    return !xAstar.path.empty();
}
