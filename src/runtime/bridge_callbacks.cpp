// Where the host's answers go in the game.

#include "host/callbacks.h"
#include "progress/coupon.h"
#include "runtime/bridge.h"
#include "runtime/files.h"
#include "runtime/game.h"
#include "runtime/video.h"
#include "server/photos.h"
#include "server/platform.h"
#include "server/player.h"
#include "server/title.h"
#include "server/update.h"

namespace {

constexpr int kFirstUserKey = 100;
constexpr int kAskForTerms = 1;

void finishDownload(bool done) { xDownLoader.state = done ? DownloadState::Done : DownloadState::Failed; }

}  // namespace

// The fields must stand in the order in which host::Callbacks declares them, as designated
// initializers require. termsNeeded brings no data, so it enters vantoLoginRecv with a fixed code
// and an empty second argument.
host::Callbacks hostCallbacks() {
    return {
        .fileDownloaded = urlFileDownLoadRecv,
        .photoDownloaded = AmazonDownLoadRecv,
        .photoUploaded = AmazonUpLoadRecv,
        .pictureChosen = openAndroidGalleryRecv,
        .pasted = couponPasteRecv,
        .answered = nativePopupYesNoRecv,
        .resumed = gameResume,
        .scoreLoaded = callCppCallback,
        .platformReplied = vantoRecv,
        .loginState = vantoLoginStateRecv,
        .termsNeeded = [] { vantoLoginRecv(kAskForTerms, {}); },
    };
}

void urlFileDownLoadRecv(bool done) {
    // Set before prcInitFile, which runs in the same call and so meets this outcome, a failure
    // included, instead of the earlier state.
    finishDownload(done);
    // Some thirty tables come one after the other: waiting for a drawn frame after each would double their time.
    if (xMainMenu.state == TitleState::DataDownload) prcInitFile();
}

void AmazonDownLoadRecv(bool done) { finishDownload(done); }

void openAndroidGalleryRecv(std::string_view picture) {
    if (xPlayer.userKey < kFirstUserKey || picture.size() > kMaxFileBytes) return;
    // AmazonUpLoad gets only the target name, not the bytes, so the file has to be written first;
    // if that fails, nothing is uploaded.
    if (!writeNativeFileData(kPhotoUploadFile, picture)) return;
    AmazonUpLoad(profilePhotoName(xPlayer.userKey, xProfileUpLoad.photoNumber));
}

void AmazonUpLoadRecv(bool done) {
    if (done) registerUploadedPhoto();
}

void nativePopupYesNoRecv(bool yes) { answerStopVideo(yes); }

void couponPasteRecv(std::string_view text) {
    // A longer text is dropped whole, not cut, and the earlier code stays.
    if (text.size() <= kMaxCouponBytes) xCoupon.code = text;
}
