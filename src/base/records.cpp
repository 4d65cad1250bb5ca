#include "base/records.h"

#include <algorithm>
#include <vector>

namespace base {
namespace {

struct Enrolled {
    Lifetime lifetime;
    std::function<void()> reset;
};

// Records enrol while the program's globals are made, in an order that no file can know; this list is made first.
std::vector<Enrolled>& enrolled() {
    static std::vector<Enrolled> all;
    return all;
}

}  // namespace

void resetRecords(std::initializer_list<Lifetime> lifetimes) {
    for (const Enrolled& record : enrolled()) {
        if (std::ranges::find(lifetimes, record.lifetime) != lifetimes.end()) record.reset();
    }
}

int recordCount(Lifetime lifetime) {
    return static_cast<int>(
        std::ranges::count_if(enrolled(), [lifetime](const Enrolled& record) { return record.lifetime == lifetime; }));
}

namespace detail {

void enrol(Lifetime lifetime, std::function<void()> reset) { enrolled().push_back({lifetime, std::move(reset)}); }

}  // namespace detail
}  // namespace base
