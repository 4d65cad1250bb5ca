/*
 * Stores the two save records as raw memory images and reads them back. A load lays the stored
 * bytes over a copy of the current record, limits the counts and flags in that copy, and then
 * copies it into the global. At start-up a record that cannot be loaded gets its defaults and is
 * written at once.
 */
#include "runtime/save.h"

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/files.h"
#include "runtime/files.h"

namespace {

// The records go to disk in the machine's own byte order and layout, so a build in which either
// differed would misread the saves.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(XSAVEGAME) == 948 && offsetof(XSAVEGAME, resourceVersion) == 136 &&
              offsetof(XSAVEGAME, fullScreen) == 428);
static_assert(sizeof(XSAVERANK) == 5140);

constexpr std::string_view kGameFile = "g.dat";
constexpr std::string_view kRankFile = "r.dat";
constexpr int kFullVolume = 100;

template <class Record>
std::string bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// A damaged file must leave no count beyond its array and no flag that is neither true nor false.
template <class Number>
void limitField(std::string& bytes, std::size_t offset, Number most) {
    Number value;
    std::memcpy(&value, &bytes[offset], sizeof value);
    value = std::clamp(value, Number{0}, most);
    std::memcpy(&bytes[offset], &value, sizeof value);
}

void limitGameFields(std::string& bytes) {
    for (const std::size_t flag :
         {offsetof(XSAVEGAME, loggedIn), offsetof(XSAVEGAME, fullScreen), offsetof(XSAVEGAME, showPhotos)}) {
        // Limited as a byte, because reading a bool that holds, say, 7 is undefined, while the
        // byte 7 simply becomes 1.
        limitField<unsigned char>(bytes, flag, 1);
    }
}

void limitRankFields(std::string& bytes) {
    limitField(bytes, offsetof(XSAVERANK, previousCount), countOf(xSaveRank.previousOrder));
    limitField(bytes, offsetof(XSAVERANK, currentCount), countOf(xSaveRank.currentOrder));
    limitField(bytes, offsetof(XSAVERANK, newCharacters), xSaveRank.newCharacters.capacity());
    limitField(bytes, offsetof(XSAVERANK, newDances), xSaveRank.newDances.capacity());
}

template <class Record>
bool load(std::string_view name, Record& record, void (*limitFields)(std::string&)) {
    const std::string stored = loadNativeFileData(name);
    if (stored.empty()) return false;
    // Starts from the record's present bytes, so whatever a short file does not cover keeps its
    // value. The copy stops at the record's size, so extra bytes of a longer file are ignored.
    std::string bytes = bytesOf(record);
    stored.copy(bytes.data(), bytes.size());
    limitFields(bytes);
    std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof record);
    return true;
}

template <class SetDefaults>
void loadOrCreate(SaveSlot slot, SetDefaults setDefaults) {
    if (gameLoad(slot)) return;
    std::puts("save파일없음");
    setDefaults();
    gameSave(slot);
}

}  // namespace

void gameSave(SaveSlot slot) {
    if (slot == SaveSlot::Game) {
        // This record holds the account id and password, hence the access for the owner alone.
        base::replaceFile(nativePath(kGameFile), bytesOf(xSaveGame), base::FileAccess::OwnerOnly);
    } else {
        writeNativeFileData(kRankFile, bytesOf(xSaveRank));
    }
}

bool gameLoad(SaveSlot slot) {
    return slot == SaveSlot::Game ? load(kGameFile, xSaveGame, limitGameFields)
                                  : load(kRankFile, xSaveRank, limitRankFields);
}

void loadSaves() {
    loadOrCreate(SaveSlot::Game, [] {
        xSaveGame = {};
        xSaveGame.musicVolume = xSaveGame.effectVolume = kFullVolume;
        xSaveGame.fullScreen = xSaveGame.showPhotos = true;
    });
    loadOrCreate(SaveSlot::Rank, [] {
        xSaveRank = {};
        xSaveRank.day = kNone;
    });
}
