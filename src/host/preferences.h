#pragma once

#include <map>
#include <string>

#include "host/settings.h"

namespace host {

// The numbers and flags that the host remembers for one account, in a file of the data folder.
class Preferences {
public:
    explicit Preferences(const Settings& settings);

    int get(const std::string& key, int otherwise = 0) const;
    void set(const std::string& key, int value);

private:
    std::string path_;
    std::string account_;
    std::map<std::string, int> values_;
};

}  // namespace host
