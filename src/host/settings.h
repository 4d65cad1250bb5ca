#pragma once

#include <string>

namespace host {

struct Settings {
    std::string serverUrl;      // "http://127.0.0.1:40123", without a closing slash
    std::string account;        // the platform account that logs in
    std::string dataFolder;     // the game's app data folder, which downloads go to
    std::string packageFolder;  // the application package
    bool useDesktop = true;     // tests turn off notifications, the browser and the user's own pictures
};

}  // namespace host
