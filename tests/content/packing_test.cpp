/*
 * Tests how made pictures and files are packed for the game, and the drawing kit beneath. Most
 * packing tests build a few small items in memory, run one packing step that changes or reads the
 * list, then look items up by name or unpack the archives again. Pictures are compared pixel by
 * pixel through pixelAt. The last test instead reads finished pictures from the content folder, so
 * it needs that folder to be built.
 */
#include <gmock/gmock.h>
#include <json/json.h>
#include <unzip.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "kit/kit.h"
#include "kit/pixels.h"
#include "pack/archives.h"
#include "pack/atlas.h"

namespace content {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives the raw 32-bit pixel with alpha in the top byte. The stride is in bytes and may exceed
// four times the width, so the row is found before the cast. Coordinates are not checked.
std::uint32_t pixelAt(const Canvas& canvas, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(canvas.surface()))[x];
}

// The item's name is its numeric id, from which packAtlases finds the atlas and the place in it:
// 5002 lands at index 2 of packdata5.dat.
Item plainFrame(int id, int width, int height, Color color = kRed) {
    Canvas canvas(width, height);
    canvas.fill(color);
    return {Place::Frame, std::to_string(id), "art.cpp", canvas.png()};
}

// The reference points into the vector, so it lasts only until the items are changed.
const Item& itemNamed(const std::vector<Item>& items, std::string_view name) {
    return items.at(base::findIndex(items, [&](const Item& item) { return item.name == name; }));
}

Json::Value framesOf(const std::string& frameFile) {
    Json::Value root;
    std::istringstream(frameFile) >> root;
    return root["frames"];
}

// Read as the game reads them, with minizip.
void unpack(const ServedFile& archive, std::map<std::string, std::string>& files) {
    // The process id keeps test processes that run side by side from overwriting each other's
    // archive.
    const std::string path = testing::TempDir() + std::to_string(getpid()) + archive.name;
    writeIfChanged(path, archive.bytes);
    const unzFile zip = unzOpen(path.c_str());
    // A failed ASSERT leaves only this function; the calling test goes on with whatever files
    // holds by then.
    ASSERT_NE(zip, nullptr);
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info info;
        // minizip ends the name with a zero only if there is room, so names in the archives must
        // stay below 64 characters.
        char name[64];
        unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string& bytes = files[name];
        // Reading writes straight into the string, which must have its full size first. An entry
        // met again under the same name replaces the earlier bytes.
        bytes.resize(info.uncompressed_size);
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, bytes.data(), bytes.size());
        // minizip reports a wrong checksum on closing, and only once the entry has been read to
        // its end.
        EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK) << "the checksum of " << name;
    }
    unzClose(zip);
    std::filesystem::remove(path);
}

TEST(Pixels, TheDifferenceOverTheUnlitPictureLooksLikeTheLitOne) {
    const auto lamp = [](double glow, Color glass) {
        Canvas canvas(40, 40);
        halo(canvas, {20, 20}, 18, kPink.alpha(glow));
        canvas.fill(rectangle({10, 10, 10, 20}), glass);
        canvas.fill(rectangle({20, 10, 10, 20}), kSlate);
        return canvas;
    };
    Canvas shown = lamp(0.3, kRed);
    const Canvas lit = lamp(0.9, kCyan);
    Canvas lights = lamp(0.9, kCyan);
    // Works in place: lights starts as the full lit picture and keeps only what must be laid over
    // the unlit one.
    keepDifference(lights.surface(), shown.surface());
    // The point lies in the slate half, x 20 to 30, which both lamps paint alike over their
    // different glow.
    EXPECT_EQ(pixelAt(lights, 25, 20), 0u) << "what does not change stays clear";

    shown.draw(lights, {});
    for (int i = 0; i < 40 * 40; ++i) {
        for (const int shift : {0, 8, 16, 24})
            ASSERT_NEAR(pixelAt(shown, i % 40, i / 40) >> shift & 0xFF, pixelAt(lit, i % 40, i / 40) >> shift & 0xFF,
                        2);
    }
}

TEST(ContentPacking, EveryFrameKeepsItsPixelsAndHasItsOwnMargin) {
    constexpr int kFrames = 120;
    Random random(1);
    std::vector<Item> items;
    for (int i = 0; i < kFrames; ++i)
        items.push_back(plainFrame(5000 + 2 * i, 1 + random.below(300), 1 + random.below(90), rgb(i)));
    // packAtlases changes the list, so the single frames are kept here for comparison.
    const std::vector<Item> given = items;
    packAtlases(items);

    const Canvas atlas = Canvas::fromPng(itemNamed(items, "packimg5.png").bytes);
    const Json::Value frames = framesOf(itemNamed(items, "packdata5.dat").bytes);
    // The list reaches from id 5000 to 5238, which makes 239 entries; an unused id such as 5001
    // still takes its place, with width 0.
    ASSERT_EQ(frames.size(), 2 * kFrames - 1);
    EXPECT_EQ(frames[1]["frame"]["w"], 0);
    for (int i = 0; i < kFrames; ++i) {
        const Json::Value& place = frames[2 * i]["frame"];
        const Canvas drawn = Canvas::fromPng(given[i].bytes);
        ASSERT_EQ(place["w"], drawn.width());
        ASSERT_EQ(place["h"], drawn.height());
        // Going from -1 to the height inclusive takes in one pixel beyond each edge. That margin
        // must repeat the frame's own colour, so a neighbour's colour or a clear gap would fail.
        for (int y = -1; y <= drawn.height(); ++y) {
            for (int x = -1; x <= drawn.width(); ++x) {
                ASSERT_EQ(pixelAt(atlas, place["x"].asInt() + x, place["y"].asInt() + y), 0xFF000000 | i);
            }
        }
    }
}

TEST(ContentPacking, ADownloadedAtlasKeepsItsFrameFileInThePackage) {
    std::vector<Item> items = {plainFrame(1004, 8, 8)};
    packAtlases(items);
    EXPECT_EQ(itemNamed(items, "packimg1.chs").place, Place::Download);
    EXPECT_EQ(itemNamed(items, "packdata1.dat").place, Place::Package);
}

TEST(ContentPacking, RefusesFramesThatNoAtlasCanHold) {
    // The first two are small enough and stand out by their ids, 250 and 20000; the third stands
    // out by its width of 5000.
    for (const Item& item : {plainFrame(250, 8, 8), plainFrame(20000, 8, 8), plainFrame(1, 5000, 8)}) {
        std::vector<Item> items = {item};
        EXPECT_THROW(packAtlases(items), std::runtime_error) << item.name;
    }
}

TEST(ContentPacking, NamesBothMakersOfAFileMadeTwice) {
    std::vector<Item> items = {{Place::Package, "a.png", "one.cpp"}, {Place::Download, "a.png", "other.cpp"}};
    // The same name is allowed once in the package and once among the downloads; only a second one
    // in the same place is refused.
    EXPECT_NO_THROW(sortItems(items));
    items.push_back({Place::Package, "a.png", "two.cpp"});
    EXPECT_THAT([&] { sortItems(items); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("one.cpp"), HasSubstr("two.cpp"))));
}

TEST(ContentPacking, APictureOfARejectedSizeGrows) {
    // A size of 1238 or 1245 grows by one byte, while 1240 is left as it is.
    for (const auto& [size, expected] : {std::pair{1238, 1239}, std::pair{1245, 1246}, std::pair{1240, 1240}}) {
        Item item{Place::Download, "icon.chs", "art.cpp", std::string(size, 'x')};
        avoidRejectedSizes(item);
        EXPECT_EQ(item.bytes.size(), expected);
    }
}

TEST(ContentPacking, TheIndexedArchivesHoldAllDownloadsAndNothingElse) {
    std::vector<Item> items = {{Place::Package, "logo.png", "art.cpp", "logo"}};
    std::map<std::string, std::string> downloads;
    for (int i = 0; i < 9; ++i) {
        // The sizes go from 0 to 72000 bytes, so an empty file is covered too, and 324000 bytes in
        // all have to be spread over several archives.
        items.push_back({Place::Download, base::format("file%d.chs", i), "art.cpp", std::string(i * 9000, 'a' + i)});
        downloads[items.back().name] = items.back().bytes;
    }
    std::vector<ServedFile> archives = packArchives(items);
    // The index comes last in the list and is no archive itself, so it is taken off before
    // counting and unpacking.
    const ServedFile index = archives.back();
    archives.pop_back();

    EXPECT_GE(archives.size(), 3);
    // The index text begins with the number of archives, which is where toInt gets its value.
    EXPECT_EQ(base::toInt(index.bytes), archives.size());
    std::map<std::string, std::string> unpacked;
    for (const ServedFile& archive : archives) {
        EXPECT_THAT(index.bytes, HasSubstr("/" + archive.name + "/*\n"));
        unpack(archive, unpacked);
    }
    // Equality of the whole maps also proves that logo.png, a package item, went into no archive.
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents.
    EXPECT_TRUE(unpacked == downloads);
}

TEST(ContentPacking, TheStampFollowsTheDownloadsAlone) {
    const auto stamp = [](const char* name, const char* bytes, const char* logo) {
        return stampOfDownloads(
            {{Place::Download, name, "art.cpp", bytes}, {Place::Package, "logo.png", "art.cpp", logo}});
    };
    // A changed package item leaves the stamp alone, whereas a download changes it by its bytes or
    // by its name.
    EXPECT_EQ(stamp("a.chs", "red", "old"), stamp("a.chs", "red", "new"));
    EXPECT_NE(stamp("a.chs", "red", "old"), stamp("a.chs", "tan", "old"));
    EXPECT_NE(stamp("a.chs", "red", "old"), stamp("b.chs", "red", "old"));
}

// Cairo keeps colours multiplied by alpha while PNG stores them unmultiplied, so encoding and
// decoding both convert. The result must still match exactly, faint pixels included.
TEST(ContentKit, TranslucentPixelsSurviveEncoding) {
    Canvas canvas(33, 17);
    canvas.fill(across(kPink.alpha(0), kCyan));
    canvas.glow(circle({16, 8}, 4), kGold, 5);
    const Canvas decoded = Canvas::fromPng(canvas.png());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) ASSERT_EQ(pixelAt(decoded, x, y), pixelAt(canvas, x, y));
    }
}

TEST(ContentKit, JoinedPathsFillAsOneWhicheverWayTheyWind) {
    const Path box = rectangle({0, 0, 20, 20});
    Canvas canvas(20, 20);
    // Mirroring about x = 14 leaves the circle where it is but reverses its direction. Inside the
    // box, windings of 1 and -1 would add up to 0 and leave a hole; the subtracted circle at 4, 4
    // must stay one.
    canvas.fill((box - circle({4, 4}, 3)) + circle({14, 14}, 4).mirrored(14), kWhite);
    EXPECT_EQ(pixelAt(canvas, 14, 14), 0xFFFFFFFF);
    EXPECT_EQ(pixelAt(canvas, 4, 4), 0);
}

TEST(ContentKit, MistakesInArtFailTheBuild) {
    // The line command has an x but no y.
    EXPECT_THROW(svg("M0 0 L10"), std::runtime_error);
    EXPECT_THROW(textPath("똠얌 뷁뛟", {}, 20), std::runtime_error);
    EXPECT_NO_THROW(textPath("똠얌 뷁뛟", {}, 20, Align::Center, Font::Plain));
}

// Labels of earlier frames stay under these, and would show through.
TEST(ContentArt, BackgroundsAreOpaqueAndCoverTheScreen) {
    std::vector<std::string> files = {"package/rect.png", "package/logo0.png", "package/mainmenubg.png"};
    for (int i = 0; i < 10; ++i) files.push_back(base::format("unpacked/loading%d.chs", i));
    for (const std::string& file : files) {
        const Canvas canvas = Canvas::fromPng(readWholeFile(CONTENT_FOLDER "/" + file));
        ASSERT_GE(canvas.width(), 1280) << file;
        ASSERT_GE(canvas.height(), 720) << file;
        int clear = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            // Counts the pixels that are not fully opaque, so a bad picture gives one failure with
            // its total instead of one for each pixel.
            for (int x = 0; x < canvas.width(); ++x) clear += pixelAt(canvas, x, y) >> 24 != 0xFF;
        }
        EXPECT_EQ(clear, 0) << file;
    }
}

}  // namespace
}  // namespace content
