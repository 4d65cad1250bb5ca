#include "backend/families/photos.h"

#include "backend/families/platform.h"
#include "base/containers.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS photos (
        user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        slot INTEGER NOT NULL,
        png  BLOB NOT NULL,
        PRIMARY KEY (user, slot)
    );
)";

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

void storePhoto(World& world, PhotoId photo, std::string_view token, std::string_view png) {
    const int member = required(memberWithToken(world, token), kUnauthorized);
    require(world.db.exists("SELECT 1 FROM users WHERE id = ? AND member = ?", photo.user, member), kForbidden);
    require(png.starts_with(kPngSignature), kBadRequest);
    world.db.run("REPLACE INTO photos VALUES (?, ?, ?)", photo.user, photo.slot, Blob{png});
}

std::string loadPhoto(World& world, PhotoId photo) {
    const auto found = world.db.row("SELECT png FROM photos WHERE user = ? AND slot = ?", photo.user, photo.slot);
    return required(found, kNotFound).text("png");
}

void describePhotos(Call& call) {
    const std::vector<int> filled = call.db.integers("SELECT slot FROM photos WHERE user = ?", call.user);
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        call.reply.set("photo" + std::to_string(slot), base::contains(filled, slot) ? 0 : -1);
    }
}

extern const Family kPhotosFamily = {.schema = kSchema};

}  // namespace backend
