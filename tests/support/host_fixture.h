#pragma once

#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/http_client.h"
#include "host/host.h"
#include "support/backend_client.h"
#include "support/engine_fixture.h"

// A host on a real backend. Whoever derives from this connects it.
class HostFixture : public EngineTest {
protected:
    // Runs frames until no transfer is left, and one more for what the last one posted.
    void settle() {
        constexpr int kPatienceMillis = 5000;
        do {
            director.http().waitForTransfers(kPatienceMillis);
            runFrames();
        } while (!director.http().idle());
        runFrames();
    }

    // Taps the topmost label that reads exactly `text`.
    void tapLabel(std::string_view text) {
        const auto labels = director.record().visibleTexts([&](std::string_view label) { return label == text; });
        ASSERT_FALSE(labels.empty()) << "no label " << text;
        const engine::Vec2 centre = labels.back().box.center();
        tap(static_cast<int>(centre.x), static_cast<int>(centre.y));
        settle();
    }

    const std::string package = director.files().packageFolder();
    backend::Server server{support::backendOptions(dataFolder.path() + "backend"), clock};
    const host::Settings settings{server.url(), "tester", dataFolder.path(), package, false};
    host::Host host{director, settings};
};
