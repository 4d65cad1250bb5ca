#pragma once

// The game's calls to the host, and the host's calls back. Without a host every call does nothing.

#include "runtime/analytics.h"
#include "runtime/common.h"
#include "runtime/game_sharing.h"
#include "runtime/push.h"

namespace host {
class Host;
struct Callbacks;
}  // namespace host

// Makes `host` the target of the calls below and hands it the callbacks, which starts its platform. Null detaches it.
void attachHost(host::Host* host);
host::Host* attachedHost();

enum class DownloadState { Idle = 0, Busy = 1, Failed = 2, Done = 3 };
enum class DownloadMode { UnderName = 0, ToBuffer = 1 };

// Files of the app data folder that transfers go through.
constexpr std::string_view kDownloadBufferFile = "buffer.dat";
constexpr std::string_view kPhotoDownloadFile = "profiledownload.chs";
constexpr std::string_view kPhotoUploadFile = "profileupload.chs";

// The one download at a time, of a file or of a photo. Whoever started it polls the state.
struct XDOWNLOADER {
    DownloadState state;
};
inline base::Kept<XDOWNLOADER> xDownLoader;

void urlFileDownLoad(std::string_view name, std::string_view url);
void dataDownLoad(std::string_view url, std::string_view name, DownloadMode mode);

// A photo's name in the photo storage.
std::string profilePhotoName(int userKey, int slot);
void AmazonUpLoad(std::string_view name);    // sends kPhotoUploadFile
void AmazonDownLoad(std::string_view name);  // marks the download busy and fetches into kPhotoDownloadFile

// Lets the player choose a picture, which is then uploaded as the photo that xProfileUpLoad names.
void openGallery();

void couponPaste();
void reStart();
void gameExit();
void startWebView(std::string_view url);  // in the system's browser
void nativePopup(std::string_view text);
void nativePopupExit(std::string_view text);
void nativePopupYesNo(std::string_view text);
void wakeLock(bool on);

// To the publisher platform, which answers on a later frame through vantoRecv.
void setVanto(int command, int argument, std::string_view text1, std::string_view text2, std::string_view text3);

// Answered through vantoLoginStateRecv; until the first login of an account, by vantoLoginRecv asking for the terms.
void vantoLoginState();

// The host's callbacks, all on the main thread.
host::Callbacks hostCallbacks();
void urlFileDownLoadRecv(bool done);
void AmazonDownLoadRecv(bool done);
void openAndroidGalleryRecv(std::string_view picture);
void AmazonUpLoadRecv(bool done);
void nativePopupYesNoRecv(bool yes);
void couponPasteRecv(std::string_view text);
