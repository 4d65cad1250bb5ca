#include "backend/families/photos.h"

#include <zlib.h>

#include "backend/families/platform.h"
#include "backend/families/users.h"
#include "base/big_endian.h"
#include "base/containers.h"
#include "base/files.h"
#include "base/text.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS photos (
        user  INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        slot  INTEGER NOT NULL,
        png   BLOB,
        stock TEXT,  -- in its place, for a seeded player: a file of the content
        PRIMARY KEY (user, slot)
    );
)";

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr int kPhotoSide = 128;                 // the game uploads every photo as a square of this side
constexpr std::size_t kLargestPhoto = 209'600;  // bytes: the game's buffer for an upload

// The content has this many portraits for each sex, and as many snapshots.
constexpr int kStockPhotos = 16;

// The picture has gone to the photo storage already, which is this same table.
void registerPhoto(Call& call) {
    require(call.db.exists("SELECT 1 FROM photos WHERE user = ? AND slot = ?", call.user, call.request.integer("num")));
}

void addStockPhoto(World& world, PhotoId photo, const char* kind, int number) {
    world.db.run("INSERT INTO photos (user, slot, stock) VALUES (?, ?, ?)", photo.user, photo.slot,
                 base::format("%s%d.png", kind, number % kStockPhotos));
}

void seedPhotos(World& world) {
    std::array<int, 2> portraitsTaken{};
    for (const Row& row : world.db.rows("SELECT id, sex, role FROM users ORDER BY id")) {
        const int user = row.integer("id");
        const bool female = Sex{row.integer("sex")} == Sex::Female;
        if (Role{row.integer("role")} == Role::Operator) {
            // The guide of the dialogs, as she looks there.
            world.db.run("INSERT INTO photos (user, slot, stock) VALUES (?, 0, 'guide.png')", user);
        } else {
            addStockPhoto(world, {user, 0}, female ? "female" : "male", portraitsTaken[female]++);
        }
        const int snapshots = kPhotoSlots - 1 - user % 4;
        for (int slot = 1; slot <= snapshots; ++slot) addStockPhoto(world, {user, slot}, "snapshot", user + 5 * slot);
    }
}

// Whether the header's picture has at most kPhotoSide pixels a side.
bool isPhotoHeader(std::string_view data) {
    constexpr std::size_t kHeaderBytes = 13;
    base::BigEndianReader header(data);
    const auto fits = [](int side) { return side > 0 && side <= kPhotoSide; };
    return data.size() == kHeaderBytes && fits(header.int32()) && fits(header.int32());
}

// Whether the bytes are a whole PNG photo: its header first, its end last, and every chunk whole and as its checksum
// says.
bool isPhoto(std::string_view png) {
    if (png.size() > kLargestPhoto || !png.starts_with(kPngSignature)) return false;
    base::BigEndianReader chunks(png.substr(kPngSignature.size()));
    bool hasData = false;
    for (bool first = true; chunks.remaining() > 0; first = false) {
        const auto length = static_cast<std::uint32_t>(chunks.int32());
        const std::string_view typeAndData = chunks.bytes(std::size_t{4} + length);
        const auto checksum = static_cast<std::uint32_t>(chunks.int32());
        const auto* bytes = reinterpret_cast<const Bytef*>(typeAndData.data());
        if (!chunks.ok() || crc32(0, bytes, static_cast<uInt>(typeAndData.size())) != checksum) return false;

        const std::string_view type = typeAndData.substr(0, 4);
        const std::string_view data = typeAndData.substr(4);
        if (first != (type == "IHDR") || (first && !isPhotoHeader(data))) return false;
        hasData |= type == "IDAT";
        if (type == "IEND") return hasData && data.empty() && chunks.remaining() == 0;
    }
    return false;
}

}  // namespace

void storePhoto(World& world, PhotoId photo, std::string_view token, std::string_view png) {
    const int member = required(memberWithToken(world, token), kUnauthorized);
    require(world.db.exists("SELECT 1 FROM users WHERE id = ? AND member = ?", photo.user, member), kForbidden);
    require(isPhoto(png), kBadRequest);
    world.db.run("REPLACE INTO photos (user, slot, png) VALUES (?, ?, ?)", photo.user, photo.slot, Blob{png});
}

std::string loadPhoto(World& world, PhotoId photo, const std::string& stockFolder) {
    const Row found = required(
        world.db.row("SELECT *, png IS NULL AS seeded FROM photos WHERE user = ? AND slot = ?", photo.user, photo.slot),
        kNotFound);
    if (!found.integer("seeded")) return found.text("png");
    return required(base::readFile(stockFolder + found.text("stock")), kNotFound);
}

void describePhotos(Call& call) {
    const std::vector<int> filled = call.db.integers("SELECT slot FROM photos WHERE user = ?", call.user);
    for (int slot = 0; slot < kPhotoSlots; ++slot) {
        call.reply.set("photo" + std::to_string(slot), base::contains(filled, slot) ? 0 : -1);
    }
}

extern const Family kPhotosFamily = {.schema = kSchema, .routes = {{284, registerPhoto}}, .seed = seedPhotos};

}  // namespace backend
