/*
 * Pins what Reply gives for malformed text, for values of the wrong type and for numbers outside
 * their range, so that message handlers can read a field without checking it first.
 */
#include "server/reply.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

TEST(Reply, OnlyAJsonObjectParses) {
    // The last text opens 5000 nested lists, which must fail to parse rather than exhaust the
    // stack.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("[1]"), std::string("7"),
                                    std::string(R"({"a": )"), R"({"a": )" + std::string(5000, '[')}) {
        EXPECT_FALSE(Reply::parse(text)) << text.substr(0, 20);
    }
}

TEST(Reply, ValuesOfTheWrongTypeReadAsNothing) {
    const Reply reply = *Reply::parse(R"({"text": "12", "number": 5, "list": [1, {"a": 2}, null], "huge": 1e30,
                                          "low": -99999999999, "yes": true})");
    EXPECT_EQ(reply["text"], 0);
    EXPECT_EQ(reply["list"], 0);
    EXPECT_EQ(reply["huge"], INT_MAX);
    EXPECT_EQ(reply["low"], INT_MIN);
    EXPECT_TRUE(reply.flag("yes"));
    EXPECT_EQ(reply.text("number"), "");
    EXPECT_EQ(reply.real("text"), 0.0f);
    EXPECT_EQ(reply.object("number")["a"], 0);
    EXPECT_TRUE(reply.list("text").empty());
    // The 1 and the null are left out, so the object, second in the JSON, is at index 0.
    ASSERT_EQ(reply.list("list").size(), 1u);
    EXPECT_EQ(reply.list("list")[0]["a"], 2);
}

TEST(Reply, IndexesAndCountsAreHeldToTheirRecords) {
    const Reply reply = *Reply::parse(R"({"v1": 2, "v2": 3, "v3": -1, "list": [{}, {}, {}]})");
    std::array<int, 3> record{};
    // With three records, 2 is the last valid index and 3 is already one too far.
    EXPECT_EQ(reply.pick("v1", record), &record[2]);
    EXPECT_EQ(reply.pick("v2", record), nullptr);
    EXPECT_EQ(reply.pick("v3", record), nullptr);
    EXPECT_EQ(reply.count("v3"), 0);
    EXPECT_EQ(reply.list("list", 2).size(), 2u);
    // Reads v1 to v3 as they are: the -1 that count() raises to 0 is kept here.
    EXPECT_THAT(reply.numbered<3>("v", 1), ElementsAre(2, 3, -1));
}
