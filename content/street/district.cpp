/*
 * Keeps the look of the street scenes in one constant table and finds an entry by its scene name.
 * An entry joins what lies in front, the kind of tree and the weather with a set of colours and
 * eight shops, each with a Korean sign, a glyph and a colour for it. The table is built at compile
 * time and does not change, so lookups share no mutable state and need no setup. A further scene
 * takes one more entry, under a name that no other entry uses.
 */
#include "street/district.h"

#include <stdexcept>
#include <string>

#include "kit/glyphs.h"

namespace content {
namespace {

// clang-format off
constexpr District kDistricts[] = {
    {.scene = "city", .foreground = Foreground::Road, .tree = Tree::Leafy, .weather = Weather::Clear,
     .pavement = rgb(0x4A4278), .road = rgb(0x221D42), .lawn = rgb(0x1F5058),
     .foliage = {rgb(0x23806F), rgb(0x2F7A8C)}, .houses = {rgb(0x3D3278), rgb(0x5A3266), rgb(0x2E3F78)},
     .lamplight = rgb(0xFFD27A),
     .shops = {{{"만화방", bookGlyph, kMint}, {"노래방", microphoneGlyph, kPink}, {"치킨", flameGlyph, kOrange},
                {"편의점", shopGlyph, kCyan}, {"사진관", cameraGlyph, kGold}, {"오락실", gamepadGlyph, kCyan},
                {"레코드", discGlyph, kMagenta}, {"칵테일", glassGlyph, kLime}}}},
    {.scene = "blossom", .foreground = Foreground::Canal, .tree = Tree::Leafy, .weather = Weather::Petals,
     .pavement = rgb(0x66497C), .road = rgb(0x2B3080), .lawn = rgb(0x30605A),
     .foliage = {rgb(0xE583B8), rgb(0xCC74BC)}, .houses = {rgb(0x74467C), rgb(0x574A8E), rgb(0x80506E)},
     .lamplight = rgb(0xFFC2D6),
     .shops = {{{"책방", bookGlyph, kGold}, {"꽃집", roseGlyph, kPink}, {"봄 다방", heartGlyph, kMint},
                {"선물", giftGlyph, kMagenta}, {"공방", pencilGlyph, kCyan}, {"사진관", cameraGlyph, kGold},
                {"옷가게", shirtGlyph, kPink}, {"솜사탕", balloonGlyph, kCyan}}}},
    {.scene = "beach", .foreground = Foreground::Sea, .tree = Tree::Palm, .weather = Weather::Clear,
     .pavement = rgb(0x73545E), .road = rgb(0x17508F), .lawn = rgb(0x9A8480),
     .foliage = {rgb(0x249474), rgb(0x3A9A62)}, .houses = {rgb(0x2F6590), rgb(0x6A6A9E), rgb(0x2C7480)},
     .lamplight = rgb(0xFFDE9A),
     .shops = {{{"민박", moonGlyph, kGold}, {"서핑", sunGlyph, kCyan}, {"조개구이", flameGlyph, kOrange},
                {"빙수", glassGlyph, kMint}, {"기념품", giftGlyph, kPink}, {"야자수", palmGlyph, kLime},
                {"횟집", bottleGlyph, kCyan}, {"불꽃놀이", popperGlyph, kMagenta}}}},
    {.scene = "snow", .foreground = Foreground::Road, .tree = Tree::Fir, .weather = Weather::Snow,
     .pavement = rgb(0x6C76AE), .road = rgb(0x343A6C), .lawn = rgb(0xA3B0E0),
     .foliage = {rgb(0x1F6668), rgb(0x245A74)}, .houses = {rgb(0x66344F), rgb(0x34487E), rgb(0x2D5862)},
     .lamplight = rgb(0xFFCB80),
     .shops = {{{"털모자", shirtGlyph, kCyan}, {"군고구마", flameGlyph, kOrange}, {"선물", giftGlyph, kRed},
                {"호빵", smileGlyph, kGold}, {"산장", homeGlyph, kMint}, {"장난감", bellGlyph, kGold},
                {"코코아", heartGlyph, kPink}, {"스케이트", shoeGlyph, kCyan}}}},
    {.scene = "autumn", .foreground = Foreground::Road, .tree = Tree::Leafy, .weather = Weather::Leaves,
     .pavement = rgb(0x664558), .road = rgb(0x2E1E38), .lawn = rgb(0x5E4A38),
     .foliage = {rgb(0xCC5238), rgb(0xD69A30)}, .houses = {rgb(0x70403E), rgb(0x5E3A58), rgb(0x7A5848)},
     .lamplight = rgb(0xFFB85C),
     .shops = {{{"헌책방", bookGlyph, kGold}, {"주막", bottleGlyph, kOrange}, {"떡집", moonGlyph, kMint},
                {"군밤", flameGlyph, kRed}, {"찻집", cloverGlyph, kLime}, {"전파사", speakerGlyph, kCyan},
                {"극장", ticketGlyph, kGold}, {"양복점", bowTieGlyph, kPink}}}},
    {.scene = "rain", .foreground = Foreground::Road, .tree = Tree::Leafy, .weather = Weather::Rain,
     .pavement = rgb(0x2C4068), .road = rgb(0x121A38), .lawn = rgb(0x16404E),
     .foliage = {rgb(0x1C6A7C), rgb(0x3A5496)}, .houses = {rgb(0x1F3060), rgb(0x322A66), rgb(0x1B405C)},
     .lamplight = rgb(0x8CE6FF),
     .shops = {{{"전자상가", boltGlyph, kCyan}, {"재즈바", noteGlyph, kMagenta}, {"파전", bottleGlyph, kGold},
                {"심야식당", moonGlyph, kPink}, {"타로", cardsGlyph, kViolet}, {"피시방", gamepadGlyph, kMint},
                {"라디오", headphonesGlyph, kPink}, {"우주상회", planetGlyph, kCyan}}}},
};
// clang-format on

}  // namespace

// The result refers to the table itself, not to a copy, so it stays valid for the rest of the
// program and callers may keep it. Asking twice for the same scene gives the same object.
const District& findDistrict(std::string_view scene) {
    // A plain search from the top is enough for six entries. If two had the same name, the later
    // one could not be reached.
    for (const District& district : kDistricts) {
        // The names must match in full and in case: "snow" is found, "Snow" is not.
        if (district.scene == scene) return district;
    }
    // An unknown or empty name ends here instead of falling back on some default street, so a
    // misspelt scene shows up at once. The name is copied into a std::string to be joined to the
    // message.
    throw std::runtime_error("there is no street scene " + std::string(scene));
}

}  // namespace content
