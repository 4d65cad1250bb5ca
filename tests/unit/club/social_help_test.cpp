/*
 * Gives one gold help and then accepts another, and checks both the player's gold and the label
 * that each gain leaves in the analytics log. The log lies in the test's data folder, where
 * goldLabels() reads it back. The constructor attaches a host and sets the tuning before a test
 * body runs, and the destructor detaches that host again.
 */
#include "club/social_help.h"

#include "base/files.h"
#include "club/world_map.h"
#include "host/host.h"
#include "runtime/bridge.h"
#include "runtime/tables/tuning.h"
#include "unit/server/message_fixture.h"

namespace {

constexpr int kFriend = 50;
constexpr int kBar = 9;

class SocialHelpTest : public MessageTest {
protected:
    SocialHelpTest() {
        attachHost(&host);
        xChs[toInt(Tuning::AnalyticsOn)] = 1;
        xChs[toInt(Tuning::SocialGold)] = 5;
    }
    ~SocialHelpTest() override { attachHost(nullptr); }

    // The labels of the gold gains logged since the last call.
    std::vector<std::string> goldLabels() {
        std::vector<std::string> labels;
        const std::string log = base::readFile(dataFolder.path() + "analytics.log").value_or("");
        for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = log.substr(start, end - start);
            if (line.find("골드") == std::string::npos) continue;
            // The label is the last field but one: if a line ends in tab, gift, tab, 5, the label
            // is gift.
            const std::size_t last = line.rfind('\t');
            labels.push_back(line.substr(line.rfind('\t', last - 1) + 1, last - line.rfind('\t', last - 1) - 1));
        }
        // Each call reads the whole log, so labels already returned are dropped. With one seen and
        // two logged, one is left and seen_ becomes 2.
        labels.erase(labels.begin(), labels.begin() + std::min(seen_, labels.size()));
        seen_ += labels.size();
        return labels;
    }

    host::Host host{director, {"http://127.0.0.1:9", "tester", dataFolder.path(), "", false}};

private:
    std::size_t seen_ = 0;
};

// Gold that is given is booked as any help; gold that is collected has a label of its own.
TEST_F(SocialHelpTest, GoldIsBookedAsSocialActivityWhenGivenAndByItsOwnLabelWhenCollected) {
    xWorldMap.visiting = true;
    xWorldMap.ownerKey = kFriend;
    xPlayer.socialHelp = 1;
    addUser(kFriend).socialHelp = 1;
    giveHelp(HelpKind::Gold, kBar);
    EXPECT_EQ(xPlayer.gold, 5);
    EXPECT_THAT(goldLabels(), testing::ElementsAre("소셜 활동"));

    xWorldMap.visiting = false;
    EXPECT_TRUE(acceptHelp({.helpKey = 1, .kind = HelpKind::Gold, .targetKey = kBar, .helperKey = kFriend}));
    EXPECT_EQ(xPlayer.gold, 10);
    EXPECT_THAT(goldLabels(), testing::ElementsAre("소셜활동"));
}

}  // namespace
