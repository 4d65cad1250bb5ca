/*
 * Builds the host's question boxes and web page boxes on Dialog and hands them to show. A message
 * is a question with one button whose answer is ignored. Each box routes its buttons and cancel
 * through one method that dismisses the box first and then calls back, so a callback can open the
 * next box.
 */
#include "host/boxes.h"

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/fonts.h"
#include "engine/web_view.h"
#include "host/dialog.h"

namespace host {
namespace {

using engine::TextAlign;
using engine::TextStyle;

constexpr float kBoxWidth = 660;
constexpr float kTextMargin = 36;  // above and below
constexpr int kTextWidth = 580;
constexpr TextStyle kTextStyle{.size = 30, .wrapWidth = kTextWidth, .align = TextAlign::Center};
constexpr TextStyle kNoteStyle{.size = 22, .wrapWidth = kTextWidth, .align = TextAlign::Center};
constexpr engine::Size kPageSize{1040, 660};

float heightOf(const std::string& text, const TextStyle& style) {
    return engine::director().fonts().measure(text, style).height;
}

class QuestionBox : public Dialog {
public:
    QuestionBox(Question question, std::function<void(bool)> answered)
        : Dialog(question.title, {kBoxWidth, heightFor(question)}),
          question_(std::move(question)),
          answered_(std::move(answered)) {
        // Yes takes the last place: 1 of 2 beside a no button, or 0 of 1 alone.
        const int count = question_.no.empty() ? 1 : 2;
        if (count == 2) buttons().add(footerButtonBox(0, count), question_.no, Look::Plain, [this] { answer(false); });
        buttons().add(footerButtonBox(count - 1, count), question_.yes, Look::Primary, [this] { answer(true); });
    }

private:
    // Adds up what paint lays out, so the two must change together. A note costs its own height
    // and the padding above it; without one, neither is counted.
    static float heightFor(const Question& question) {
        const float note = question.note.empty() ? 0 : kPadding + heightOf(question.note, kNoteStyle);
        return kTitleHeight + 2 * kTextMargin + heightOf(question.text, kTextStyle) + note + kButtonHeight + kPadding;
    }

    void answer(bool yes) {
        dismiss();
        // Needs a callable, as an empty function would throw here. It is read after dismiss, so
        // the box must outlive that call.
        answered_(yes);
    }

    void cancel() override { answer(false); }

    void paint(engine::Canvas& canvas) override {
        Dialog::paint(canvas);
        constexpr engine::Vec2 kTopCentre{0.5F, 0};
        engine::Vec2 place{panel().center().x, panel().y + kTitleHeight + kTextMargin};
        canvas.drawText(question_.text, place, kTextStyle, kTextColor, kTopCentre);
        place.y += heightOf(question_.text, kTextStyle) + kPadding;
        if (!question_.note.empty()) canvas.drawText(question_.note, place, kNoteStyle, kNoteColor, kTopCentre);
    }

    Question question_;
    std::function<void(bool)> answered_;
};

class PageBox : public Dialog {
public:
    PageBox(std::string title, std::function<void()> closed)
        : Dialog(std::move(title), kPageSize),
          view_(addChild(std::make_unique<engine::WebView>(viewBox()))),
          closed_(std::move(closed)) {
        placeButtons();
    }

    engine::WebView& view() { return view_; }

    void update() override {
        // Following a link inside the view changes its history without a call to this box, so the
        // state is compared at each update.
        if (offersBack_ != view_.canGoBack()) placeButtons();
    }

private:
    engine::Rect viewBox() const {
        return {panel().x + kPadding, panel().y + kTitleHeight, panel().width - 2 * kPadding,
                panel().height - kTitleHeight - kPadding};
    }

    void placeButtons() {
        offersBack_ = view_.canGoBack();
        buttons().clear();
        buttons().add(closeButtonBox(), "닫기", Look::Primary, [this] { cancel(); });
        // The handler only goes back. The buttons are rebuilt in a later update, not while one of
        // them is still running its handler.
        if (offersBack_) buttons().add(backButtonBox(), "뒤로", Look::Plain, [this] { view_.goBack(); });
    }

    void cancel() override {
        dismiss();
        // Pages opened by showHtml have no callback.
        if (closed_) closed_();
    }

    engine::WebView& view_;
    std::function<void()> closed_;
    bool offersBack_ = false;
};

}  // namespace

void showMessage(std::string text, std::function<void()> closed) {
    // The empty no leaves a single button, and cancelling counts like pressing it.
    showQuestion({.text = std::move(text), .yes = "확인", .no = ""}, [closed = std::move(closed)](bool) {
        if (closed) closed();
    });
}

void showQuestion(Question question, std::function<void(bool)> answered) {
    show(std::make_unique<QuestionBox>(std::move(question), std::move(answered)));
}

void showWebPage(std::string title, const std::string& url, std::function<void()> closed) {
    auto page = std::make_unique<PageBox>(std::move(title), std::move(closed));
    // Loading starts before the box is shown; the view stays blank until the page has come.
    page->view().loadUrl(url);
    show(std::move(page));
}

void showHtml(std::string title, const std::string& html) {
    auto page = std::make_unique<PageBox>(std::move(title), nullptr);
    page->view().loadHtml(html);
    show(std::move(page));
}

}  // namespace host
