/*
 * Shows the pictures of some folders as pages of cards and hands the chosen one on as a small
 * square PNG. The folders are listed once, when the chooser opens; turnTo() then lays out the
 * buttons of a page, and update() fills in its previews frame by frame. A clicked card and a
 * dropped file both end in choose(). The index of a file in files_ ties together its card, its
 * button and its preview.
 */
#include "host/picture_chooser.h"

#include <array>
#include <filesystem>
#include <map>

#include "base/containers.h"
#include "base/files.h"
#include "base/utf8.h"
#include "engine/canvas.h"
#include "host/boxes.h"
#include "host/dialog.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::Rect;

constexpr std::array<std::string_view, 6> kExtensions{".png", ".jpg", ".jpeg", ".webp", ".gif", ".bmp"};
// 64 MiB, tested before a file is read into memory.
constexpr std::uintmax_t kMaxFileBytes = 64 << 20;

constexpr engine::Size kChooserSize{960, 640};
constexpr int kColumns = 5;
constexpr int kPerPage = 2 * kColumns;
constexpr engine::Size kCardSize{164, 190};
constexpr float kCardGap = 18;
// Centres the photo across the card: (164 - 128) / 2 leaves 18 on each side.
constexpr float kCardMargin = (kCardSize.width - kPhotoSide) / 2;
constexpr engine::TextStyle kSmallStyle{.size = 20};

// Compares a lower-case copy, so "A.JPG" counts as well. The cast to unsigned char is needed
// because tolower is undefined for negative values, which bytes of non-ASCII names can be.
bool isPicture(const fs::path& file) {
    std::string extension = file.extension();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return base::contains(kExtensions, extension);
}

std::vector<fs::path> listPictures(const std::vector<std::string>& folders) {
    std::vector<fs::path> pictures;
    for (const std::string& folder : folders) {
        // Where this folder's pictures begin. It is an index, not an iterator, because push_back
        // may reallocate the vector. Sorting from here orders each folder by itself and keeps the
        // folders in the order given.
        const auto first = std::ssize(pictures);
        std::error_code error;
        // The error_code forms do not throw: a folder that cannot be opened adds nothing, and an
        // error midway ends that folder with what was found so far.
        for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
            if (isPicture(entry->path())) pictures.push_back(entry->path());
        }
        std::sort(pictures.begin() + first, pictures.end());
    }
    return pictures;
}

std::optional<engine::Image> loadPhoto(const fs::path& file) {
    std::error_code error;
    // The size is asked for on the left, so `error` is already set when the right side reads it.
    if (fs::file_size(file, error) > kMaxFileBytes || error) return std::nullopt;
    const auto image = engine::Image::decode(base::readFile(file).value_or(""));
    if (!image) return std::nullopt;

    const auto width = static_cast<float>(image->width);
    const auto height = static_cast<float>(image->height);
    const float side = std::min(width, height);
    // Cuts out the middle square: a picture of 4000 by 3000 is taken from x 500, y 0 with a side
    // of 3000, then scaled to 128 by 128.
    return image->scaled({(width - side) / 2, (height - side) / 2, side, side}, kPhotoSide, kPhotoSide);
}

class PictureChooser : public Dialog {
public:
    PictureChooser(std::vector<fs::path> files, std::function<void(std::string_view)> chosen)
        : Dialog("사진 선택", kChooserSize), files_(std::move(files)), chosen_(std::move(chosen)) {
        turnTo(0);
    }

    // One preview a frame, since a camera's picture takes a while to decode.
    void update() override {
        for (int i = first_; i < pageEnd(); ++i) {
            if (previews_.contains(i)) continue;
            // A file that cannot be loaded gets a one-pixel image as its entry; without one it
            // would be tried again every frame and hold up the previews after it. Entries stay
            // when the page turns, so going back decodes nothing again.
            previews_[i].assign(loadPhoto(files_[i]).value_or(engine::Image::filled(1, 1)));
            return;
        }
    }

    bool onInput(const engine::InputEvent& event) override {
        if (event.kind == engine::InputEvent::Kind::FileDropped) choose(event.text);
        return Dialog::onInput(event);
    }

private:
    // One past the last file of the page. With 23 files the pages start at 0, 10 and 20, and the
    // last ends at 23.
    int pageEnd() const { return std::min(first_ + kPerPage, base::countOf(files_)); }

    // Takes an index into files_, not a place on the page. File 17 is in column 2 and, as 17 % 10
    // / 5 is 1, in the second row. The column needs no page step because a page holds whole rows.
    Rect cardBox(int index) const {
        constexpr engine::Size kPitch{kCardSize.width + kCardGap, kCardSize.height + kCardGap};
        const auto column = static_cast<float>(index % kColumns);
        const auto row = static_cast<float>(index % kPerPage / kColumns);
        const float left = panel().center().x - (kColumns * kPitch.width - kCardGap) / 2;
        return {left + column * kPitch.width, panel().y + kTitleHeight + kPadding + row * kPitch.height,
                kCardSize.width, kCardSize.height};
    }

    // `first` must be a multiple of kPerPage, or the cards would not start in the top left corner.
    // The buttons are made anew each time, since each card's button captures the index of its own
    // file.
    void turnTo(int first) {
        first_ = first;
        buttons().clear();
        buttons().add(closeButtonBox(), "닫기", Look::Primary, [this] { cancel(); });
        for (int i = first_; i < pageEnd(); ++i) {
            buttons().add(cardBox(i), "", Look::Plain, [this, i] { choose(files_[i]); });
        }
        if (first_ > 0) {
            buttons().add(footerButtonBox(0, 2), "이전", Look::Plain, [this] { turnTo(first_ - kPerPage); });
        }
        if (pageEnd() < base::countOf(files_)) {
            buttons().add(footerButtonBox(1, 2), "다음", Look::Plain, [this] { turnTo(first_ + kPerPage); });
        }
    }

    // Loads the file again, as the previews are kept as textures and a dropped file has none. When
    // that fails the chooser stays open for another try.
    void choose(const fs::path& file) {
        const std::optional<engine::Image> photo = loadPhoto(file);
        if (!photo) return showMessage("열 수 없는 사진입니다.");
        dismiss();
        chosen_(photo->encodePng());
    }

    void cancel() override { dismiss(); }

    void paintCard(engine::Canvas& canvas, int index) const {
        const Rect card = cardBox(index);
        const Rect photo{card.x + kCardMargin, card.y + kCardMargin, kPhotoSide, kPhotoSide};
        if (previews_.contains(index)) canvas.drawTexture(previews_.at(index), photo);

        // A Hangul syllable takes three bytes in UTF-8, so this is room for six; the clip holds
        // back a name that is still wider than the card.
        constexpr std::size_t kNameBytes = 18;
        const std::string name = files_[index].stem();
        canvas.pushClip(card);
        canvas.drawText(base::utf8Cut(name, kNameBytes), {card.center().x, photo.bottom() + kCardMargin}, kSmallStyle,
                        kTextColor, {0.5F, 0.5F});
        canvas.popClip();
    }

    void paint(engine::Canvas& canvas) override {
        // Goes first, because it paints the panel and the card buttons on which the previews and
        // names are drawn.
        Dialog::paint(canvas);
        for (int i = first_; i < pageEnd(); ++i) paintCard(canvas, i);
        canvas.drawText("사진 파일을 이 창에 끌어다 놓아도 됩니다.",
                        {panel().center().x, footerButtonBox(0, 1).y - kCardGap}, kSmallStyle, kNoteColor, {0.5F, 1});
    }

    std::vector<fs::path> files_;
    std::map<int, engine::Texture> previews_;  // by index of the file
    std::function<void(std::string_view)> chosen_;
    int first_ = 0;  // the first file of the page
};

}  // namespace

void showPictureChooser(const std::vector<std::string>& folders, std::function<void(std::string_view)> chosen) {
    show(std::make_unique<PictureChooser>(listPictures(folders), std::move(chosen)));
}

}  // namespace host
