// The game's own rounds of Pang, played with the best deck of the tables as fast as the board lets them, against what
// the backend takes from a report.

#include "backend/families/pang_score.h"
#include "club/inventory.h"
#include "club/world_map.h"
#include "minigames/pang.h"
#include "minigames/pang/board.h"
#include "minigames/pang/chain.h"
#include "minigames/pang_lobby.h"
#include "runtime/tables/characters.h"
#include "server/messages/pang.h"
#include "social/party.h"
#include "support/real_tables.h"
#include "unit/server/message_fixture.h"

namespace {

constexpr int kPartner = 7;
constexpr int kTickMillis = 33;
constexpr int kLongestSought = 12;

using Chain = std::vector<PangCell>;

int bestRow(const auto& rows, const auto& better) {
    int best = 0;
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (better(rows[row], rows[best])) best = row;
    }
    return best;
}

void extend(Chain& chain, Chain& best) {
    if (chain.size() > best.size()) best = chain;
    if (chain.size() == kLongestSought) return;
    for (const PangCell cell : playablePangCells()) {
        const bool follows = chain.empty() || (pangBlock(cell).color == pangBlock(chain.back()).color &&
                                               arePangNeighbours(cell, chain.back()) && !contains(chain, cell));
        if (!follows) continue;
        chain.push_back(cell);
        extend(chain, best);
        chain.pop_back();
    }
}

class PangBoundTest : public MessageTest {
protected:
    PangBoundTest() {
        support::loadRealTables();
        xPlayer.nickname = "나";
        xPlayer.heart = 100;

        // The longest round with the highest bonus, the five best dances, and a partner of the highest grade who
        // shares them all.
        character = bestRow(xCharacterData, [](const XCHARACTERDATA& a, const XCHARACTERDATA& b) {
            return std::pair(a.pangScorePercent, a.pangSeconds) > std::pair(b.pangScorePercent, b.pangSeconds);
        });
        const int partner =
            bestRow(xCharacterData, [](const XCHARACTERDATA& a, const XCHARACTERDATA& b) { return a.grade > b.grade; });
        std::vector<XDANCEDATA> dances(xDanceData.begin(), xDanceData.end());
        for (int slot = 0; slot < kPangColors; ++slot) {
            const int dance =
                bestRow(dances, [](const XDANCEDATA& a, const XDANCEDATA& b) { return a.score > b.score; });
            deck.dances[slot] = dance;
            dances[dance].score = -1;
        }

        xPlayer.mainCharacter = kUserKey;
        for (const auto& [key, index] : {std::pair(kUserKey, character), std::pair(kPartner, partner)}) {
            UserCharacter& record = *meetUserCharacter(key);
            setUserCharacterDataCode(record, index);
            std::ranges::copy(deck.dances, record.pangDances.begin());
            xPartyTime.members.add({.userKey = key, .characterKey = key});
        }
        addUser(kPartner).strNickName = "너";
        deck.character = character;
    }

    static void touch(TouchType type, Point at) {
        xTouch.w = xTouch.h = 20;
        initTouchCletEvent(type, at.x, at.y);
        keyWorldMapEvent({touchTypeTemp, at.x, at.y});
    }

    static void drag(const Chain& chain) {
        touch(TouchType::Began, pangCellCenter(chain.front()));
        for (const PangCell cell : chain) touch(TouchType::Moved, pangCellCenter(cell));
        touch(TouchType::Ended, {cx, cy});
    }

    // Releases the longest chain on the board after `pace` ticks of play; returns the ticks that the round took.
    static int play(int pace, int mostTicks) {
        xPang.mode = PangMode::Couple;
        setWorldMapState(Screen::PangLobby);
        setWorldMapState(Screen::Pang);
        int ticks = 0;
        for (int played = 0; ticks < mostTicks && xPang.state != PangState::TimeOver; ++ticks) {
            if (xPang.state == PangState::Playing && played >= pace) {
                Chain chain, best;
                extend(chain, best);
                if (best.size() >= kShortestPangChain) drag(best);
                played = 0;
            }
            xCalendar.millis += kTickMillis;
            xCalendar.second = static_cast<int>(xCalendar.millis / 1000 % 60);
            played += xPang.state == PangState::Playing;
            prcPang();
        }
        return ticks;
    }

    int character = 0;
    backend::PangDeck deck{};
    const backend::Catalogue tables =
        backend::loadCatalogue(base::contentFolder() + "server/DATA/" + backend::kDataVersion);
};

TEST_F(PangBoundTest, AnHonestBestRoundScoresLessThanItsTimeAllows) {
    // A chain released as soon as the board is full again stops the countdown, so that round is cut short.
    for (const auto& [pace, mostTicks] : {std::pair(0, 4000), std::pair(3, 100'000), std::pair(30, 100'000)}) {
        SCOPED_TRACE(pace);
        const int ticks = play(pace, mostTicks);
        const backend::Time seconds = std::int64_t{ticks} * kTickMillis / 1000;
        if (pace > 0) {
            EXPECT_EQ(xPang.state, PangState::TimeOver);
            EXPECT_GE(seconds, backend::pangRoundSeconds(tables, character));
        }
        EXPECT_GT(xPang.maxCombo, 10);
        EXPECT_LE(xPang.score.withFriends(), backend::mostPangScore(tables, deck, backend::PangGame::Couple, seconds));
        xWorldMap.connecting = false;  // as the report's reply does
    }
}

}  // namespace
