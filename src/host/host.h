#pragma once

#include <string>
#include <string_view>

#include "host/analytics_log.h"
#include "host/callbacks.h"
#include "host/game_services.h"
#include "host/platform.h"
#include "host/preferences.h"
#include "host/pushes.h"
#include "host/settings.h"

namespace engine {
class Director;
}

namespace host {

// What the activity and the publisher platform do on a phone, done on a desktop. Its boxes and pages lie over the
// game's scene and take all input; their buttons are labels ("확인", "예", "아니오", "구매", "취소", "닫기").
//
// Make it after the director, and hand it to the game's attachHost() before the first frame. It steps itself, so it
// must last until the director's last frame.
class Host {
public:
    Host(engine::Director& director, Settings settings);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Takes the game's callbacks, all of them, and starts the platform.
    void connect(Callbacks callbacks);

    Platform& platform() { return platform_; }
    GameServices& gameServices() { return gameServices_; }
    Pushes& pushes() { return pushes_; }
    AnalyticsLog& analytics() { return analytics_; }

    // `file` is a name in the data folder. A download that fails leaves the file as it was.
    void downloadFile(const std::string& url, const std::string& file);
    void downloadPhoto(std::string_view name, const std::string& file);
    void uploadPhoto(std::string_view name, const std::string& file);
    void choosePicture();
    void paste();
    void loadScore();

    void tell(std::string text);
    void tellAndExit(std::string text);
    void ask(std::string text);

    // Whether a box or a page is up. The back key dismisses it.
    bool showsDialog() const;

    // False for an address that is not http or https.
    bool openBrowser(const std::string& url) const;
    void keepScreenOn(bool on) const;

    void exit();
    void restart();

    // Whether the game stopped the director in order to be started again.
    bool wantsRestart() const { return wantsRestart_; }

private:
    std::string photoUrl(std::string_view name) const;
    void download(const std::string& url, const std::string& file, const std::function<void(bool)>& finished);
    void showDuePushes();

    engine::Director& director_;
    Settings settings_;
    Callbacks callbacks_;
    Preferences preferences_{settings_};
    Platform platform_{settings_, preferences_, callbacks_};
    GameServices gameServices_{preferences_};
    Pushes pushes_;
    AnalyticsLog analytics_;
    bool wantsRestart_ = false;
};

}  // namespace host
