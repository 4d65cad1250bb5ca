/*
 * Forwards the game's requests to the one attached host, held in a single pointer that each call
 * checks first. Requests return nothing to the caller; results come back later through the
 * callbacks handed over on attaching. For downloads started by dataDownLoad or AmazonDownLoad, the
 * shared state in xDownLoader is marked busy for the caller to poll.
 */
#include "runtime/bridge.h"

#include "host/host.h"

namespace {

base::Kept<host::Host*> theHost = nullptr;

}  // namespace

void attachHost(host::Host* host) {
    // Stored before connecting, so a callback that runs during connect already finds the host
    // attached.
    theHost = host;
    if (host) host->connect(hostCallbacks());
}

host::Host* attachedHost() { return theHost; }

void urlFileDownLoad(std::string_view name, std::string_view url) {
    // The host takes the address first and the name second, the reverse of this function. The
    // download state is left untouched here.
    if (theHost) theHost->downloadFile(std::string(url), std::string(name));
}

void dataDownLoad(std::string_view url, std::string_view name, DownloadMode mode) {
    // Marked before the request goes out, so that an answer arriving during the call is not
    // overwritten by Busy.
    xDownLoader.state = DownloadState::Busy;
    // ToBuffer ignores the name, so each such download goes to the same file.
    urlFileDownLoad(mode == DownloadMode::ToBuffer ? kDownloadBufferFile : name, url);
}

// User key 42 and slot 1 give "profile42_1.png".
std::string profilePhotoName(int userKey, int slot) { return format("profile%d_%d.png", userKey, slot); }

void AmazonUpLoad(std::string_view name) {
    if (theHost) theHost->uploadPhoto(name, std::string(kPhotoUploadFile));
}

void AmazonDownLoad(std::string_view name) {
    xDownLoader.state = DownloadState::Busy;
    if (theHost) theHost->downloadPhoto(name, std::string(kPhotoDownloadFile));
}

void openGallery() {
    if (theHost) theHost->choosePicture();
}

void couponPaste() {
    if (theHost) theHost->paste();
}

void reStart() {
    if (theHost) theHost->restart();
}

void gameExit() {
    if (theHost) theHost->exit();
}

void startWebView(std::string_view url) {
    if (theHost) theHost->openBrowser(std::string(url));
}

void nativePopup(std::string_view text) {
    if (theHost) theHost->tell(std::string(text));
}

void nativePopupExit(std::string_view text) {
    if (theHost) theHost->tellAndExit(std::string(text));
}

void nativePopupYesNo(std::string_view text) {
    if (theHost) theHost->ask(std::string(text));
}

void wakeLock(bool on) {
    if (theHost) theHost->keepScreenOn(on);
}

// The two later texts name a gift's receiver or a message; this platform has no use for them.
void setVanto(int command, int argument, std::string_view text1, std::string_view, std::string_view) {
    if (theHost) theHost->platform().command(command, argument, text1);
}

void vantoLoginState() {
    if (theHost) theHost->platform().askLoginState();
}
