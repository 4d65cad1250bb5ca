#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tables/table.h"

namespace content {

// What the tables say about each other. Each check fails the build at the row that is wrong.
class References {
public:
    References();

    void checkTables() const;

    // A cell such as "gold 500" or "item 50017"; an empty one is no reward.
    void checkReward(const Row& row, std::string_view column) const;

private:
    // A table whose rows others name: by the number in its `key` column less `base`, or by row when it has no key.
    struct Target {
        Table rows;
        std::string key;
        int base = 0;
    };

    void checkNames(const Row& row, const std::string& target, int id) const;

    std::map<std::string, Target> targets_;
};

}  // namespace content
