/*
 * Finds a long chain of neighbouring blocks of one colour on Pang's board and drags along it. The
 * search repeats until the board is in play and holds a chain of at least kShortestPangChain. With
 * `hold` the finger stays down at the end, and with `shuffle` chains are flicked away until the
 * board shuffles.
 */
#include "drive/pang.h"

#include "minigames/pang.h"
#include "minigames/pang/board.h"

namespace drive {
namespace {

// The search ends at the first chain of this length, so a longer one is not looked for.
constexpr std::size_t kLongestSought = 8;

using Chain = std::vector<PangCell>;

// Tries each cell that can follow, goes deeper, and takes it off again, so the chain is unchanged
// on return. An empty chain may start anywhere.
void extend(Chain& chain, Chain& best) {
    if (chain.size() > best.size()) best = chain;
    for (const PangCell cell : playablePangCells()) {
        if (best.size() == kLongestSought) return;
        const bool follows = chain.empty() || (pangBlock(cell).color == pangBlock(chain.back()).color &&
                                               arePangNeighbours(cell, chain.back()) && !contains(chain, cell));
        if (!follows) continue;
        chain.push_back(cell);
        extend(chain, best);
        chain.pop_back();
    }
}

// A board that has just been filled may still have to be shuffled.
Chain longestChain(Player& player) {
    Chain best;
    const auto seesChain = [&] {
        Chain chain;
        // The wait may call this many times, and a chain from an earlier board must not survive.
        best.clear();
        if (xPang.state == PangState::Playing) extend(chain, best);
        return countOf(best) >= kShortestPangChain;
    };
    player.waitUntil(seesChain, "there is no chain to drag");
    return best;
}

// All within a frame, as a quick mouse does it.
void flickTo(Player& player, Point point) {
    player.send({engine::InputEvent::Kind::Move, {static_cast<float>(point.x), static_cast<float>(point.y)}});
}

}  // namespace

void dragChain(Player& player, const Line& line) {
    const std::string manner = line.count() > 0 ? line.text(0) : "";
    do {
        const Chain chain = longestChain(player);
        player.press(pangCellCenter(chain.front()));
        for (const PangCell cell : chain) {
            manner == "shuffle" ? flickTo(player, pangCellCenter(cell)) : player.move(pangCellCenter(cell));
        }
        if (manner == "hold") return;
        player.release();
        player.waitUntil([] { return xPang.state != PangState::Refilling; }, "the board does not fill up");
    } while (manner == "shuffle" && xPang.state != PangState::Shuffling);
}

}  // namespace drive
