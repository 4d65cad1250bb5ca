/*
 * Lays out an HTML page with litehtml and paints it on a `Canvas`. Construction parses and lays
 * out at once, while the library calls back into the container for fonts, sizes, style sheets and
 * pictures; web addresses that the resources lack gather in `wanted_`. The resources are copied in
 * at construction, so using some that were fetched later takes a new page. Painting runs through
 * callbacks too: neighbouring words are held back in `run_`, and whatever draws or changes the
 * clip flushes them first, which keeps the drawing order.
 */
#include "engine/html_page.h"

#include <litehtml/litehtml.h>

#include <deque>
#include <optional>
#include <utility>

#include "base/containers.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/fonts.h"
#include "engine/http_client.h"

namespace engine {
namespace {

namespace html = litehtml;

constexpr int kDefaultFontSize = 24;
constexpr int kMaxFontSize = 200;
constexpr int kBoldWeight = 600;
constexpr int kDotsPerInch = 96;
constexpr int kPointsPerInch = 72;

// The base under a page's own styles. Elements not given a `display` here are laid out inline, the
// initial value in CSS.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, hr, br, pre, blockquote, center, header, footer, main, nav,
    section, article { display: block }
    head, script, style, title, meta, link { display: none }
    html { position: relative; width: 100% }
    body { margin: 16px }
    p, h1, h2, h3, h4, ul, ol, blockquote { margin-top: 0.6em; margin-bottom: 0.6em }
    h1 { font-size: 1.6em }
    h2 { font-size: 1.3em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    a { color: #00e; text-decoration: underline }
    ul, ol { padding-left: 1.5em; list-style-type: disc }
    li { display: list-item }
    hr { border-top: 1px solid #ccc }
    pre { white-space: pre }
    center { text-align: center }
    img { display: inline-block }
    table { display: table; border-spacing: 2px }
    thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle }
)";

// The library holds the address of one of these as its font handle, and a pending `Run` points to
// one too, so it must stay where it is.
struct Font {
    TextStyle style;
    bool underlined;
};

// Words that follow each other on a line, to be drawn as one text.
struct Run {
    std::string text;
    const Font* font;
    Color color;
    Rect box;
};

Color toColor(html::web_color color) { return {color.red, color.green, color.blue, color.alpha}; }

Rect toRect(const html::position& box) {
    return {static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
            static_cast<float>(box.height)};
}

// Fractions are cut off: a box at 12.9 starts at 12.
html::position toPosition(Rect box) {
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

const Font& toFont(html::uint_ptr handle) { return *reinterpret_cast<const Font*>(handle); }

}  // namespace

// Answers the layout library's questions, and turns its drawing into the canvas's.
class HtmlPage::Container final : public html::document_container {
public:
    Container(const std::string& text, std::string url, Resources resources, Size window)
        : url_(std::move(url)), resources_(std::move(resources)), window_{0, 0, window.width, window.height} {
        // The style sheet has to be in the context before the document is parsed. Parsing and
        // rendering call back into this object, so the address, resources and window are set in
        // the initializer list, before either starts.
        context_.load_master_stylesheet(kDefaultStyle);
        document_ = html::document::createFromUTF8(text.c_str(), this, &context_);
        document_->render(static_cast<int>(window.width));
    }

    const std::vector<std::string>& wanted() const { return wanted_; }
    int height() const { return document_->height(); }

    void paint(Canvas& canvas, Rect window, float scroll) {
        canvas_ = &canvas;
        const html::position clip = toPosition(window);
        // Scrolling moves the document up: with the window at y 100 and a scroll of 250, the page
        // starts at y -150.
        document_->draw(0, clip.x, clip.y - static_cast<int>(scroll), &clip);
        // No callback follows the last word, so its run is flushed here, while the caller's clip
        // still holds.
        drawRun();
    }

    std::string linkAt(int x, int y) const {
        const html::element::ptr root = document_->root();
        // Starts at the innermost element and climbs, so that a bold word inside a link finds the
        // link's `href`. The point is in page coordinates, with scrolling already added.
        for (auto element = root ? root->get_element_by_point(x, y, x, y) : root; element;
             element = element->parent()) {
            if (const char* target = element->get_attr("href")) return resolveUrl(url_, target);
        }
        return {};
    }

    // Text

    html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                               html::font_metrics* metrics) override {
        // Keeps a style sheet from asking for glyphs of no size or of enormous size. The family
        // name and the italic style are ignored.
        size = std::clamp(size, 1, kMaxFontSize);
        const FontMetrics face = director().fonts().metrics(size);
        metrics->height = face.lineHeight;
        metrics->ascent = face.ascent;
        metrics->descent = face.descent;
        metrics->x_height = size / 2;
        // Has spaces sent to `draw_text` as well. Without them the words would not touch, and
        // `draw_text` could not join them into one run.
        metrics->draw_spaces = true;
        fonts_.push_back(
            {{.size = size, .bold = weight >= kBoldWeight}, (decoration & html::font_decoration_underline) != 0});
        return reinterpret_cast<html::uint_ptr>(&fonts_.back());
    }

    int text_width(const char* text, html::uint_ptr font) override {
        return static_cast<int>(director().fonts().measure(text, toFont(font).style).width);
    }

    void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color color,
                   const html::position& place) override {
        const Run word{text, &toFont(font), toColor(color), toRect(place)};
        // A word joins the run if it has the same font, colour and top and starts exactly where
        // the run ends: after a run at x 10 that is 30 wide, a word at x 40 joins and one at x 41
        // starts a new run. Comparing floats for equality works because the boxes come from whole
        // numbers.
        if (run_ && run_->font == word.font && run_->color == word.color && run_->box.y == word.box.y &&
            run_->box.right() == word.box.x) {
            run_->text += word.text;
            run_->box.width += word.box.width;
            return;
        }
        drawRun();
        run_ = word;
    }

    // Multiplies first, since 96 / 72 would be 1 in whole numbers: 12 points give 1152 / 72 = 16
    // pixels, and 10 points give 13.
    int pt_to_px(int points) const override { return points * kDotsPerInch / kPointsPerInch; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Boxes

    void draw_background(html::uint_ptr, const html::background_paint& background) override {
        const Rect box = toRect(background.clip_box);
        // Flushes the pending run even when the colour is transparent, so the picture below cannot
        // end up under earlier text. The top left radius serves for all four corners.
        fill(box, background.color, background.border_radius.top_left_x);
        if (const Texture* texture = picture(background.image)) {
            const html::size size = background.image_size;
            canvas_->pushClip(box);
            // Drawn once at its position, without repeating; the clip cuts off what reaches beyond
            // the box.
            canvas_->drawTexture(*texture,
                                 toRect({background.position_x, background.position_y, size.width, size.height}));
            canvas_->popClip();
        }
    }

    void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
        const auto side = [&](const html::border& border, const html::position& strip) {
            // The styles `none` and `hidden` come first in the library's enumeration, so anything
            // greater is visible. A side of width 0 gives an empty strip, which `fill` drops.
            if (border.style > html::border_style_hidden) fill(toRect(strip), border.color);
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        // Measured back from the lower edge: a box at y 10 with height 50 and a border of 2 gets
        // its strip at y 58.
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
        // A radius of half the width makes a square marker a disc; the marker's type is not looked
        // at, so numbered lists get discs too.
        fill(toRect(marker.pos), marker.color, marker.pos.width / 2);
    }

    void set_clip(const html::position& box, const html::border_radiuses&, bool, bool) override {
        // The pending words belong to the clip in force until now, so they are drawn before it
        // changes. `del_clip` does the same.
        drawRun();
        canvas_->pushClip(toRect(box));
    }

    void del_clip() override {
        drawRun();
        canvas_->popClip();
    }

    void get_client_rect(html::position& client) const override { client = toPosition(window_); }

    void get_media_features(html::media_features& media) const override {
        media = {};
        media.type = html::media_type_screen;
        media.width = media.device_width = static_cast<int>(window_.width);
        media.height = media.device_height = static_cast<int>(window_.height);
        media.resolution = kDotsPerInch;
    }

    // Style sheets and pictures

    void import_css(std::string& text, const std::string& address, std::string&) override { text = resource(address); }

    void load_image(const char* address, const char*, bool) override {
        if (picture(address)) return;
        // The map entry is made only after decoding succeeds; an empty entry would make `picture`
        // report a picture that is not there. Pictures are keyed by the address as written, not by
        // the resolved one.
        if (auto image = Image::decode(resource(address))) pictures_[address].assign(std::move(*image));
    }

    void get_image_size(const char* address, const char*, html::size& size) override {
        const Texture* texture = picture(address);
        // A missing picture measures 0 by 0.
        size.width = texture ? texture->width() : 0;
        size.height = texture ? texture->height() : 0;
    }

    // What a view without a title, a pointer or elements of its own has no use for

    void delete_font(html::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const html::document::ptr&, const html::element::ptr&) override {}
    void on_anchor_click(const char*, const html::element::ptr&) override {}
    void transform_text(std::string&, html::text_transform) override {}
    void get_language(std::string&, std::string&) const override {}
    html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
        return nullptr;
    }

private:
    void drawRun() {
        // Takes the run out before drawing it, so that a second flush does nothing.
        const std::optional<Run> run = std::exchange(run_, std::nullopt);
        if (!run) return;
        canvas_->drawText(run->text, Vec2{run->box.x, run->box.y}, run->font->style, run->color);
        // One line under the whole run also covers the spaces between its words.
        if (run->font->underlined) canvas_->fillRect({run->box.x, run->box.bottom(), run->box.width, 1}, run->color);
    }

    void fill(Rect box, html::web_color color, int radius = 0) {
        // Comes before the early return, so that an invisible box flushes the text as well.
        drawRun();
        if (box.empty() || color.alpha == 0) return;
        // Half the shortest side is the most a corner can take: a box of 100 by 20 with radius 50
        // gets 10. The window's height limits it further for boxes larger than the window.
        radius = std::min(radius, static_cast<int>(std::min({box.width, box.height, window_.height}) / 2));
        radius > 0 ? canvas_->fillRoundedRect(box, radius, toColor(color)) : canvas_->fillRect(box, toColor(color));
    }

    std::string resource(const std::string& address) {
        const std::string url = resolveUrl(url_, address);
        // An entry with an empty body counts as found. A resource that could not be fetched is
        // therefore not asked for again when the page is rebuilt with that entry.
        if (const auto found = resources_.find(url); found != resources_.end()) return found->second;
        if (isWebUrl(url) && !base::contains(wanted_, url)) wanted_.push_back(url);
        return {};
    }

    const Texture* picture(const std::string& address) const {
        const auto found = pictures_.find(address);
        return found == pictures_.end() ? nullptr : &found->second;
    }

    std::string url_;
    Resources resources_;
    Rect window_;
    std::vector<std::string> wanted_;
    // A deque, because `push_back` leaves its elements in place; a vector would move them and
    // break the handles given out by `create_font`. Fonts live until the container goes, as
    // `delete_font` does nothing.
    std::deque<Font> fonts_;
    std::map<std::string, Texture> pictures_;
    Canvas* canvas_ = nullptr;
    std::optional<Run> run_;
    html::context context_;
    html::document::ptr document_;  // last, since it calls back while it is destroyed
};

HtmlPage::HtmlPage(const std::string& html, const std::string& url, const Resources& resources, Size window)
    : container_(std::make_unique<Container>(html, url, resources, window)) {}

// Defined here, where `Container` is a complete type, as the `unique_ptr` needs in order to delete
// it.
HtmlPage::~HtmlPage() = default;

const std::vector<std::string>& HtmlPage::wanted() const { return container_->wanted(); }

float HtmlPage::height() const { return static_cast<float>(container_->height()); }

void HtmlPage::paint(Canvas& canvas, Rect window, float scroll) {
    // Cuts off what lies across the window's edge, including text flushed at the end.
    canvas.pushClip(window);
    container_->paint(canvas, window, scroll);
    canvas.popClip();
}

std::string HtmlPage::linkAt(Vec2 point) {
    return container_->linkAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace engine
