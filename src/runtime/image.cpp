/*
 * Loads pictures into XIMG records and cuts frames out of atlases. The loaders skip a record that
 * is loaded or has failed, and hand their texture, or null, to adopt, which settles the record's
 * state. An atlas is a picture plus a table of rectangles read from JSON, and atlasFrame turns a
 * frame id into a Cutout that points at that picture. Freeing resets a record to its file and
 * number, so that it can be loaded again.
 */
#include "runtime/image.h"

#include <json/json.h>

#include <cstdio>

#include "engine/director.h"
#include "engine/texture_cache.h"
#include "runtime/files.h"

namespace {

// Id 1016 is frame 16 of atlas 1. An atlas has room for 250 frames, so remainders from 250 to 999
// name nothing.
constexpr int kIdsPerAtlas = 1000;
constexpr std::array kDownloadedAtlases{1, 3, 4, 9, 13};

// A download of one of these sizes is a server's error page.
constexpr std::array<std::size_t, 2> kErrorPageBytes{1238, 1245};

base::Kept<int> nearestFilterScopes = 0;

bool needsLoading(const XIMG& img) { return !img.loaded() && img.width != XIMG::kFailed; }

void adopt(XIMG& img, engine::Texture* texture) {
    if (!texture) {
        img.width = XIMG::kFailed;
        return;
    }
    // The filter is set here, as the picture is adopted; one that was loaded before the scope
    // began keeps its own.
    if (nearestFilterScopes > 0) texture->setFilter(engine::Filter::Nearest);
    img.texture = texture;
    img.width = texture->width();
    img.height = texture->height();
}

std::string fileNameOf(const XIMG& img) {
    std::string name = img.file;
    if (const auto at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(img.number));
    return name;
}

const Json::Value& member(const Json::Value& object, const char* key) {
    // JsonCpp's operator[] with a key raises an error on an array, a number or a string, so those
    // give null here.
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

int intMember(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    return value.isInt() ? value.asInt() : 0;
}

void readFrames(const std::string& text, XPACKER& atlas) {
    Json::Value root;
    if (!Json::Reader().parse(text, root) || !member(root, "frames").isArray()) {
        std::printf("parser failed : \n %s", text.c_str());
        return;
    }
    const Json::Value& frames = root["frames"];
    // Frames beyond the table's size are dropped, and entries that the file does not reach keep
    // their values.
    for (int i = 0; i < std::min(countOf(frames), kFramesPerAtlas); ++i) {
        const Json::Value& area = member(frames[i], "frame");
        atlas.frames[i] = {intMember(area, "x"), intMember(area, "y"), intMember(area, "w"), intMember(area, "h")};
    }
}

// Read again when its pixels are needed once more.
engine::Texture* addDownload(std::string_view name, const std::string& bytes) {
    // The callback owns a copy of the name, because the view may point at a string that is gone by
    // the time it runs.
    return engine::director().textures().add(name, bytes,
                                             [name = std::string(name)] { return loadNativeFileData(name); });
}

}  // namespace

XIMG& loadImg(XIMG& img) {
    // A record without a file is filled through the overloads that take a name.
    if (!needsLoading(img) || !img.file) return img;
    const std::string name = fileNameOf(img);
    return name.ends_with(".chs") ? loadImgSdCard(name, img) : loadImg(name, img);
}

XIMG& loadImg(std::string_view name, XIMG& img) {
    if (needsLoading(img)) adopt(img, engine::director().textures().add(name));
    return img;
}

XIMG& loadImgSdCard(std::string_view name, XIMG& img) {
    if (!needsLoading(img)) return img;
    const std::string bytes = loadNativeFileData(name);
    const bool usable = !bytes.empty() && !contains(kErrorPageBytes, bytes.size());
    adopt(img, usable ? addDownload(name, bytes) : nullptr);
    if (!img.loaded()) reportMissing(name);
    return img;
}

XIMG& loadPlayersPicture(std::string_view name, XIMG& img, std::string_view textureKey, int largestSide) {
    if (needsLoading(img)) {
        adopt(img, engine::director().textures().addSmallPng(textureKey, loadNativeFileData(name), largestSide));
    }
    return img;
}

void freeImg(XIMG& img) {
    // A failed picture returns here too and keeps its mark, so freeing does not cause another
    // attempt.
    if (!img.loaded()) return;
    engine::director().textures().remove(img.texture);
    img = {img.file, img.number};
}

ScopedNearestFilter::ScopedNearestFilter() { ++nearestFilterScopes; }
ScopedNearestFilter::~ScopedNearestFilter() { --nearestFilterScopes; }

void setPacker(int atlas) {
    XPACKER* packer = elementAt(xPacker, atlas);
    // loadPictures calls this for each entry, and one without an atlas passes kNone, which ends
    // here.
    if (!packer) return;
    packer->img.file = contains(kDownloadedAtlases, atlas) ? "packimg%d.chs" : "packimg%d.png";
    packer->img.number = atlas;
    loadImg(packer->img);
    readFrames(loadFileData(format("packdata%d.dat", atlas)), *packer);
}

Cutout atlasFrame(int id) {
    // Static, because the returned Cutout keeps a pointer to it.
    static const XIMG kNothing;
    const XPACKER* atlas = elementAt(xPacker, id / kIdsPerAtlas);
    const XPACKER::Frame* frame = atlas ? elementAt(atlas->frames, id % kIdsPerAtlas) : nullptr;
    if (!frame) return kNothing;
    // A width of 0 is reported only once the picture is there; before that, the frames may simply
    // not have been read.
    if (frame->w == 0 && atlas->img.loaded()) reportMissing(format("atlas frame %d", id));
    return {atlas->img, frame->x, frame->y, frame->w, frame->h};
}

void loadPictures(std::initializer_list<Pictures> list) {
    for (const Pictures& pictures : list) {
        for (XIMG& img : pictures.images) loadImg(img);
        setPacker(pictures.atlas);
    }
}

void freePictures(std::initializer_list<Pictures> list) {
    for (const Pictures& pictures : list) {
        for (XIMG& img : pictures.images) freeImg(img);
        // Only the picture goes. The rectangles stay, so the frames still have their sizes.
        if (XPACKER* atlas = elementAt(xPacker, pictures.atlas)) freeImg(atlas->img);
    }
}
