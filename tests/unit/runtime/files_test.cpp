/*
 * Tests unpacking archives, reading and writing files and loading the two saves, all with real
 * files in the folder behind nativePath. unZip and the write report failure as false, while a
 * failed read gives an empty string. The save tests compare or supply raw bytes, so they depend on
 * the layout of the saved structures.
 */
#include "runtime/files.h"

#include <minizip/zip.h>

#include <filesystem>
#include <vector>

#include "runtime/save.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class GameFilesTest : public EngineTest {
protected:
    // Entries are stored as they are, so that a test can damage them.
    static void writeArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
        zipFile archive = zipOpen(nativePath("a.zip").c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, bytes] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, bytes.data(), bytes.size());
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
    }
};

TEST_F(GameFilesTest, UnpacksEntriesOfAnySizeButReadsNoHugeFile) {
    writeArchive({{"small.chs", "abc"}, {"huge", std::string(kMaxFileBytes + 1, 'x')}});
    EXPECT_TRUE(unZip("a.zip"));
    EXPECT_EQ(loadNativeFileData("small.chs"), "abc");
    EXPECT_EQ(fs::file_size(nativePath("huge")), kMaxFileBytes + 1);
    EXPECT_EQ(loadNativeFileData("huge"), "");
}

TEST_F(GameFilesTest, RefusesNamesThatLeaveTheFolderOrAreTooLong) {
    // The folder has to exist, so that the path with ".." would really resolve and the refusal
    // comes from the name.
    fs::create_directory(nativePath("inner"));
    for (const std::string& name : {std::string("inner/../escaped"), nativePath("escaped"), std::string(64, 'n')}) {
        writeArchive({{name, "x"}});
        EXPECT_FALSE(unZip("a.zip")) << name;
    }
    EXPECT_FALSE(writeNativeFileData("inner/../escaped", "x"));
    EXPECT_FALSE(fs::exists(nativePath("escaped")));
}

TEST_F(GameFilesTest, ReportsArchivesThatAreMissingDamagedOrCannotBeWritten) {
    EXPECT_FALSE(unZip("a.zip"));

    writeArchive({{"file", "precious"}});
    std::string bytes = loadNativeFileData("a.zip");
    // The entry is stored uncompressed, so its text can be found in the archive. Changing one
    // letter leaves the recorded checksum stale.
    bytes[bytes.find("precious")] = 'P';
    writeNativeFileData("damaged.zip", bytes);
    EXPECT_FALSE(unZip("damaged.zip"));

    fs::remove(nativePath("file"));
    // A folder in the place of the file makes the intact archive fail while writing.
    fs::create_directory(nativePath("file"));
    EXPECT_FALSE(unZip("a.zip"));
}

TEST_F(GameFilesTest, TheFirstStartWritesBothSavesWithTheirDefaults) {
    loadSaves();
    std::string game(948, '\0');
    game[152] = game[156] = 100;
    game[428] = game[429] = 1;
    EXPECT_EQ(loadNativeFileData("g.dat"), game);
    EXPECT_EQ(loadNativeFileData("r.dat"), std::string(5140, '\0').replace(8, 4, 4, '\xFF'));
    EXPECT_EQ(fs::status(nativePath("g.dat")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(GameFilesTest, AShortSaveFillsOnlyItsStartAndADamagedOneStaysInBounds) {
    xSaveGame.musicVolume = 40;
    // Seven bytes: the first fills the login flag, where any value but zero counts as true, the
    // others the account id. Fields beyond the end of the file keep what they held, here the
    // volume of 40.
    writeNativeFileData("g.dat", "\x07member");
    EXPECT_TRUE(gameLoad(SaveSlot::Game));
    EXPECT_TRUE(xSaveGame.loggedIn);
    EXPECT_EQ(xSaveGame.accountId.view(), "member");
    EXPECT_EQ(xSaveGame.musicVolume, 40);

    // Longer than the 5140 bytes of the save, and with absurdly large counts, which are cut to the
    // capacities of their arrays.
    writeNativeFileData("r.dat", std::string(9000, '\x7F'));
    EXPECT_TRUE(gameLoad(SaveSlot::Rank));
    EXPECT_EQ(xSaveRank.currentCount, 512);
    EXPECT_EQ(xSaveRank.newDances.size(), 128);
}

}  // namespace
