#include "app/resources.h"

#include "base/files.h"
#include "runtime/files.h"
#include "runtime/save.h"

namespace app {
namespace {

constexpr const char* kStampFile = "resources.stamp";

}  // namespace

std::string resourceStamp() { return base::readFile(base::contentFolder() + kStampFile).value_or(""); }

void forgetStaleResources() {
    const std::string stamp = resourceStamp();
    if (loadNativeFileData(kStampFile) == stamp) return;
    if (gameLoad(SaveSlot::Game)) {
        xSaveGame.resourceVersion = 0;
        gameSave(SaveSlot::Game);
    }
    writeNativeFileData(kStampFile, stamp);  // last, so that a crash before it only repeats the check
}

}  // namespace app
