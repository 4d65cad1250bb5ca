#pragma once

#include <memory>
#include <string_view>

#include "host/callbacks.h"
#include "host/settings.h"

namespace engine {
class Director;
}

namespace host {

// What the activity and the publisher platform do on a phone, done on a desktop. Its boxes and pages lie over the
// game's scene and take all input; their buttons are labels ("확인", "예", "아니오", "구매", "취소", "닫기").
//
// Make it after the director, and hand it to the game's attachHost() before the first frame. It steps itself.
class Host {
public:
    Host(engine::Director& director, Settings settings);
    ~Host();

    // Whether a box or a page is up. The back key dismisses it.
    bool showsDialog() const;

    // Whether the game stopped the director in order to be started again.
    bool wantsRestart() const;
};

}  // namespace host
