/*
 * Joins the game to the desktop: requests come in as method calls, and results go back through the
 * callbacks given to connect(). Downloads and uploads run through the director's HTTP client,
 * boxes and the picture chooser lie over the scene, and desktop services are used when
 * settings_.useDesktop is set. The functions handed to the director capture this, so the host must
 * stay in place while they can still run.
 */
#include "host/host.h"

#include "base/files.h"
#include "engine/director.h"
#include "engine/http_client.h"
#include "engine/text_field.h"
#include "host/boxes.h"
#include "host/desktop.h"
#include "host/dialog.h"
#include "host/picture_chooser.h"

namespace host {

// The parameter has been moved from once settings_ is built, so the data folder is read from the
// member. That works because settings_ is declared before analytics_.
Host::Host(engine::Director& director, Settings settings)
    : director_(director),
      settings_(std::move(settings)),
      pushes_(director.clock()),
      analytics_(settings_.dataFolder, director.clock()) {
    director_.schedule([this] { showDuePushes(); });
}

// The callbacks are stored first, because the resume listener is read from them and the platform's
// first reply goes through them.
void Host::connect(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    director_.addResumeListener(callbacks_.resumed);
    platform_.start();
}

void Host::downloadFile(const std::string& url, const std::string& file) {
    download(url, file, callbacks_.fileDownloaded);
}

void Host::downloadPhoto(std::string_view name, const std::string& file) {
    download(photoUrl(name), file, callbacks_.photoDownloaded);
}

// `file` and `finished` are captured by value, as the response arrives after this call has
// returned.
void Host::download(const std::string& url, const std::string& file, const std::function<void(bool)>& finished) {
    director_.http().send({.url = url}, [this, file, finished](const engine::HttpResponse& response) {
        // The tests stop at the first failure, so a bad response or a path that leaves the data
        // folder does not reach the write. `finished` gets false in each of these cases.
        finished(response.ok() && base::isSafeRelativePath(file) &&
                 base::replaceFile(settings_.dataFolder + "/" + file, response.body));
    });
}

void Host::uploadPhoto(std::string_view name, const std::string& file) {
    const auto finish = [this](bool done) {
        if (!done) showMessage("사진을 올리지 못했습니다.");
        callbacks_.photoUploaded(done);
    };
    std::optional<std::string> png = base::readFile(settings_.dataFolder + "/" + file);
    // A missing file is reported through the director's queue, so the caller gets its answer by
    // callback here too.
    if (!png) return director_.post([finish] { finish(false); });

    engine::HttpRequest request{
        .method = engine::HttpMethod::Put,
        .url = photoUrl(name),
        .headers = {"Content-Type: image/png", "Authorization: Bearer " + platform_.accessToken()},
        .body = std::move(*png),
    };
    director_.http().send(std::move(request),
                          [finish](const engine::HttpResponse& response) { finish(response.ok()); });
}

std::string Host::photoUrl(std::string_view name) const { return settings_.serverUrl + "/photos/" + std::string(name); }

void Host::choosePicture() {
    std::vector<std::string> folders{settings_.packageFolder + "/gallery"};
    // Comes second, so the packaged pictures are listed before the user's. The folder may be
    // empty; the chooser passes over one that it cannot open.
    if (settings_.useDesktop) folders.push_back(desktop::picturesFolder());
    showPictureChooser(folders, callbacks_.pictureChosen);
}

void Host::paste() {
    director_.post([this] { callbacks_.pasted(engine::clipboardText()); });
}

void Host::loadScore() { director_.post(callbacks_.scoreLoaded); }

void Host::tell(std::string text) { showMessage(std::move(text)); }

void Host::tellAndExit(std::string text) {
    showMessage(std::move(text), [this] { exit(); });
}

void Host::ask(std::string text) { showQuestion({.text = std::move(text)}, callbacks_.answered); }

bool Host::showsDialog() const { return isAnyDialogShown(); }

// True means that the address was acceptable, not that a browser opened: with useDesktop off
// nothing is launched.
bool Host::openBrowser(const std::string& url) const {
    if (!engine::isWebUrl(url)) return false;
    if (settings_.useDesktop) desktop::openInBrowser(url);
    return true;
}

void Host::keepScreenOn(bool on) const {
    if (settings_.useDesktop) desktop::keepScreenOn(on);
}

void Host::exit() { director_.quit(); }

// Stops the director just as exit() does; the flag is what lets the owner of the host tell the two
// apart afterwards.
void Host::restart() {
    wantsRestart_ = true;
    exit();
}

void Host::showDuePushes() {
    // Due pushes are taken even with useDesktop off; they are then dropped without a notification.
    for (const Pushes::Due& push : pushes_.takeDue()) {
        if (settings_.useDesktop) desktop::notify(push.text, push.sound);
    }
}

}  // namespace host
