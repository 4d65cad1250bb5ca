/*
 * Fetches the data tables and then the resource archives, one step a frame, with XRESCHECK::step
 * saying what to request or await next. prcInitFile() reads a list of tables, loads them one by
 * one and hands the title over to prcResCheck(). That compares the saved version with the archive
 * list and, if archives are missing, rests in Idle until the player's consent arrives through
 * okResCheck(). It then downloads, unpacks and saves one archive at a time, until finishUpdate()
 * lets the title ask about the login.
 */
#include "server/update.h"

#include <cstdio>

#include "base/big_endian.h"
#include "runtime/bridge.h"
#include "runtime/files.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables.h"
#include "runtime/text.h"
#include "runtime/video.h"
#include "server/title.h"
#include "server/transport.h"

namespace {

// The folder of this client's tables and archives on the content server.
constexpr int kContentVersion = 114;
constexpr std::string_view kArchiveFile = "res.zip";

constexpr int kProgressFrame = 2005;
constexpr int kProgressY = lcdH - 125;
constexpr Color kProgressColor{129, 80, 48};

// Tables and archives are fetched alike: a list, then its files one by one.
enum class Step { Idle, RequestList, AwaitList, RequestFile, AwaitFile, Unpack };

struct XRESCHECK {
    Step step = Step::Idle;
    List<Text<64>, 512> tables;
    int nextTable = 0;
    bool updating = false;  // the player has been asked
};

base::Loaded<XRESCHECK> xResCheck;

void download(const char* tree, std::string_view name, std::string_view saveAs, Step next) {
    // Gives, for example, the content server's address followed by /DATA/114/initfile.dat.
    const std::string url = format("%s/%s/%d/", xNet.contentServer.c_str(), tree, kContentVersion) += name;
    dataDownLoad(url, saveAs, saveAs == kDownloadBufferFile ? DownloadMode::ToBuffer : DownloadMode::UnderName);
    xResCheck.step = next;
}

void fail() {
    // In Idle nothing polls the downloader, so one failure is reported once and not on each frame.
    xResCheck.step = Step::Idle;
    showFatal("파일다운로드 실패\n종료후 재접속 해주세요");
}

// Whether the awaited file is there. A failure ends the update; a resource download waits to say so until no other
// popup is open.
bool arrived(bool waitForPopup = false) {
    // When the failure has to wait for a popup, the step is left alone and the next frame comes
    // here again.
    if (xDownLoader.state == DownloadState::Failed && !(waitForPopup && isPopupOpen())) fail();
    return xDownLoader.state == DownloadState::Done;
}

// A count, then each name after its length. False when the list is cut short.
bool readTableList(std::string_view bytes) {
    xResCheck.tables.clear();
    xResCheck.nextTable = 0;
    base::BigEndianReader reader(bytes);
    const int count = reader.int32();
    // A list with one five-letter name takes 13 bytes: four for the count, four for the length,
    // five for the name. A negative length is read as an empty name, and the loop ends with the
    // data, however large the count claims to be.
    for (int i = 0; i < count && reader.ok(); ++i) xResCheck.tables.add(reader.bytes(std::max(reader.int32(), 0)));
    return reader.ok();
}

void requestNextTable() {
    if (inRange(xResCheck.nextTable, xResCheck.tables)) {
        download("DATA", xResCheck.tables[xResCheck.nextTable], kDownloadBufferFile, Step::AwaitFile);
    } else {
        // The last table is in. The new state takes effect with the next painted frame, where
        // prcResCheck() requests the archive list.
        xMainMenu.state = TitleState::ResourceUpdate;
        xResCheck.step = Step::RequestList;
    }
}

void finishUpdate() {
    xResCheck.step = Step::Idle;
    wakeLock(false);
    loadPictures({Atlas{1}, Atlas{4}});
    // Set before the question, so that an immediate answer would not be overwritten by it.
    xMainMenu.state = TitleState::LoginState;
    vantoLoginState();
}

void compareVersions() {
    std::printf("xSaveGame.resVer>>%d\n", xSaveGame.resourceVersion);
    std::printf("xSaveGame.totalVer>>%d\n", xResourceData.size());
    // The saved version is the number of archives unpacked, and so also the index of the next one.
    // With three archives and version 1, rows 1 and 2 are fetched; at 3 the update is finished. An
    // empty list finishes at once.
    if (xSaveGame.resourceVersion >= xResourceData.size()) return finishUpdate();
    if (xResCheck.updating) {
        xResCheck.step = Step::RequestFile;
        return;
    }
    xResCheck.updating = true;
    // Rests here until okResCheck(). Later rounds find `updating` set and go on without asking
    // again.
    xResCheck.step = Step::Idle;
    wakeLock(true);
    setPopup(Popup::ResourceUpdate, PlayState::None, PlayState::None);
}

// The list is read once; after each archive the versions are compared again.
void readArchiveList() {
    if (xResourceData.empty()) loadExcelParserByte(TableType::Resources, loadNativeFileData(kDownloadBufferFile));
    // The version serves as an index into the list, so a negative one becomes 0, which fetches
    // from the first archive.
    xSaveGame.resourceVersion = std::max(xSaveGame.resourceVersion, 0);
    compareVersions();
}

void unpack() {
    if (!unZip(kArchiveFile)) return fail();
    // Counted and saved only after the archive is unpacked. An update that breaks off resumes with
    // the first archive that was not.
    ++xSaveGame.resourceVersion;
    gameSave(SaveSlot::Game);
    // Leads back to readArchiveList() without a new download: with the state at Done, arrived()
    // passes in the next frame.
    xResCheck.step = Step::AwaitList;
    xDownLoader.state = DownloadState::Done;
}

void drawProgress() {
    const bool unpacking = xDownLoader.state == DownloadState::Done;
    // The archive in work is one past those finished: at version 0 of 3 the line says 1/3.
    const int version = xSaveGame.resourceVersion + 1;
    const int total = xResourceData.size();
    drawPacker(kProgressFrame, cx, kProgressY);
    gDrawString(
        cx, kProgressY,
        unpacking ? format("리소스 압축해제 %d/%d", version, total) : format("리소스 다운로드 %d/%d", version, total),
        Anchor::Center, 30, kProgressColor);
}

}  // namespace

void initInitFile() { xResCheck = {.step = Step::RequestList}; }

void prcInitFile() {
    if (xResCheck.step == Step::RequestList) {
        return download("DATA", "initfile.dat", kDownloadBufferFile, Step::AwaitList);
    }
    // Idle is tested first because after fail() the downloader still says Failed, and arrived()
    // would report it again.
    if (xResCheck.step == Step::Idle || !arrived()) return;

    const std::string bytes = loadNativeFileData(kDownloadBufferFile);
    if (xResCheck.step == Step::AwaitFile) {
        // The increment moves on to the next table, which requestNextTable() below then asks for.
        loadTableFile(xResCheck.tables[xResCheck.nextTable++], bytes);
    } else if (!readTableList(bytes)) {
        return fail();
    }
    requestNextTable();
}

void prcResCheck() {
    switch (xResCheck.step) {
        case Step::Idle: break;
        case Step::RequestList: download("RESOURCE", "Resource_Data.dat", kDownloadBufferFile, Step::AwaitList); break;
        case Step::AwaitList:
            if (arrived(true)) readArchiveList();
            break;
        case Step::RequestFile:
            download("RESOURCE", xResourceData[xSaveGame.resourceVersion], kArchiveFile, Step::AwaitFile);
            break;
        case Step::AwaitFile:
            if (arrived(true)) xResCheck.step = Step::Unpack;  // a frame later, so that the line says so meanwhile
            break;
        case Step::Unpack: unpack(); break;
    }
    // Hidden while the popup waits for consent, since the step is Idle then, and after the update
    // has ended.
    if (xResCheck.updating && xResCheck.step != Step::Idle && xResCheck.step != Step::RequestList) drawProgress();
}

void okResCheck() {
    xResCheck.step = Step::RequestFile;
    playState = PlayState::None;
    // Version 0 means that no archive has been unpacked yet, so the whole set is to come and a
    // video plays meanwhile.
    if (xSaveGame.resourceVersion == 0) {
        openVideoPlayer(Video::Download);
    } else {
        playSnd(Sound::UpdateStart);
    }
}
