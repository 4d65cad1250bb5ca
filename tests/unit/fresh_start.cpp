#include <gtest/gtest.h>

#include "base/records.h"

namespace {

// Every test starts as the program does, from no record that a test before it left: each fixture has an engine of
// its own, so the pictures, the labels and the program's wiring go back too.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        base::resetRecords({base::Lifetime::Account, base::Lifetime::Content, base::Lifetime::Device});
    }
};

const bool kListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace
