#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace host {

// Analytics and ad-tracking events, a tab-separated line each in "analytics.log". They are sent nowhere.
class AnalyticsLog {
public:
    AnalyticsLog(const std::string& folder, const base::Clock& clock);

    void write(std::initializer_list<std::string_view> fields) const;

private:
    std::string path_;
    const base::Clock& clock_;
};

}  // namespace host
