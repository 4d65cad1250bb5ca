/*
 * Keeps a ring of profile photos and downloads the missing ones as they are drawn.
 * drawProfilePhoto queues a photo that it cannot find, and prcNetEventPhoto, run once per tick,
 * takes the head of the queue through one download at a time. The queue holds pointers into the
 * ring, so a place and its state are shared by both.
 */
#include "server/photos.h"

#include "runtime/bridge.h"
#include "runtime/draw.h"
#include "server/messages/guest_book.h"

namespace {

constexpr int kPlaceholderFrame = 4014;  // female, then male
constexpr int kPhotoSide = 128;          // of every photo that the game uploads, and of the placeholder

enum class PhotoState { Unused = 0, Queued = 1, Downloading = 2, Loaded = 3 };

struct Photo {
    PhotoState photoState = PhotoState::Unused;
    int userKey = 0;
    int number = 0;
    XIMG photoImage;
};

// A ring: each newly wanted photo takes the place of the oldest.
struct XPROFILEPHOTO {
    std::array<Photo, 100> ring{};
    int position = 0;
};

base::Record<XPROFILEPHOTO> xProfilePhoto;

// Places of the ring, in the order of their downloads.
base::Record<List<Photo*, 11>> xNetEventPhoto;

Photo* findPhoto(int userKey, int number) {
    return elementAt(xProfilePhoto.ring, findIndex(xProfilePhoto.ring, [&](const Photo& photo) {
                         // Unused places are passed over, as their zeroed keys would otherwise
                         // match user 0 and photo 0.
                         return photo.photoState != PhotoState::Unused && photo.userKey == userKey &&
                                photo.number == number;
                     }));
}

void forget(Photo& photo) {
    freeImg(photo.photoImage);
    photo = {};
}

void setProfileDownLoad(int userKey, int number) {
    Photo& photo = xProfilePhoto.ring[xProfilePhoto.position];
    // Wraps from 99 to 0. The queue holds at most 11 of the latest places, so a place is out of
    // the queue long before the ring returns to it.
    xProfilePhoto.position = (xProfilePhoto.position + 1) % countOf(xProfilePhoto.ring);
    forget(photo);
    photo = {PhotoState::Queued, userKey, number};
    xNetEventPhoto.add(&photo);
}

void finishDownload(Photo& photo) {
    // Marked as loaded even after a failed download, so that drawing finds the entry and does not
    // queue it again at once.
    photo.photoState = PhotoState::Loaded;
    if (xDownLoader.state == DownloadState::Done) {
        loadPlayersPicture(kPhotoDownloadFile, photo.photoImage,
                           format("profile%d_%d.chs", photo.userKey, photo.number), kPhotoSide);
    }
    XUSERDATA* user = findUser(photo.userKey);
    // Without an image the number is struck from the user's photos, and drawing falls back to the
    // placeholder.
    if (user && !photo.photoImage.loaded()) user->photos[photo.number] = kNone;
}

}  // namespace

void drawScaledPhoto(int x, int y, int userKey, int percent) {
    ScopedScale scale(percent);
    drawProfilePhoto(x, y, userKey);
}

void drawProfilePhoto(int x, int y, int userKey, int photoNumber) {
    const XUSERDATA& user = userOf(userKey);
    // Photo 0 is looked up first: if photos[0] is 3, photo 3 is drawn.
    const int number = photoNumber == 0 ? user.photos[0] : photoNumber;
    if (inRange(number, user.photos) && user.photos[number] != kNone) {
        const Photo* photo = findPhoto(userKey, number);
        if (photo && photo->photoImage.loaded()) return drawImg(photo->photoImage, x, y);
        // With a full queue nothing is noted down; a later draw tries again.
        if (!photo && !xNetEventPhoto.full()) setProfileDownLoad(userKey, number);
    }
    drawPacker(kPlaceholderFrame + toInt(user.sex), x, y);
}

void prcNetEventPhoto() {
    if (xNetEventPhoto.empty()) return;
    Photo& photo = *xNetEventPhoto[0];
    if (xDownLoader.state == DownloadState::Busy) return;
    if (photo.photoState == PhotoState::Queued) {
        photo.photoState = PhotoState::Downloading;
        AmazonDownLoad(profilePhotoName(photo.userKey, photo.number));
        return;
    }
    if (photo.photoState == PhotoState::Downloading) finishDownload(photo);
    // An entry that was forgotten while it waited is unused by now and is simply dropped here.
    xNetEventPhoto.remove(0);
}

void resetProfilePhotos() {
    xNetEventPhoto.clear();
    for (Photo& photo : xProfilePhoto.ring) forget(photo);
}

void registerUploadedPhoto() {
    const int number = xProfileUpLoad.photoNumber;
    if (!inRange(number, xPlayer.photos)) return;
    requestProfileUpLoad(number);
    xPlayer.photos[number] = ownUser().photos[number] = number;
    // Dropping the old picture makes the next draw download the new one.
    if (Photo* stale = findPhoto(xPlayer.userKey, number)) forget(*stale);
}
