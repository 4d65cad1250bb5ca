/*
 * Draws and places the shared frame of a modal box: dimmer, panel, title bar and the spots for its
 * buttons. A subclass adds buttons at the boxes worked out here and supplies cancel(); show() then
 * puts the dialog into the running scene under a tag by which isAnyDialogShown() finds it.
 * Positions are measured from panel_, which the constructor works out from the director's design
 * size, so the director must exist before a dialog is made.
 */
#include "host/dialog.h"

#include "engine/canvas.h"
#include "engine/director.h"

namespace host {
namespace {

using engine::Color;
using engine::Rect;

constexpr int kDialogZOrder = 1000;
constexpr int kDialogTag = 1000;

constexpr Color kDimmer{8, 4, 20, 170};
constexpr Color kGlow{168, 110, 255, 70};
constexpr Color kRim{178, 128, 255};
constexpr Color kFace{36, 26, 74};
constexpr Color kRule{74, 58, 132};
constexpr int kRadius = 26;
constexpr int kRimWidth = 3;
constexpr int kGlowWidth = 10;
constexpr engine::TextStyle kTitleStyle{.size = 30, .bold = true};

constexpr engine::Size kTitleButtonSize{112, 50};
constexpr float kFooterButtonWidth = 200;

// The corner radius grows with the margin, which keeps the outer corners concentric with the
// panel's: the glow, 10 wide, gets a radius of 36.
void fillAround(engine::Canvas& canvas, Rect box, int margin, Color color) {
    const auto reach = static_cast<float>(margin);
    canvas.fillRoundedRect({box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach},
                           kRadius + margin, color);
}

Rect centredOnScreen(engine::Size size) {
    const engine::Size screen = engine::director().designSize();
    return {(screen.width - size.width) / 2, (screen.height - size.height) / 2, size.width, size.height};
}

}  // namespace

Dialog::Dialog(std::string title, engine::Size size) : title_(std::move(title)), panel_(centredOnScreen(size)) {}

bool Dialog::onInput(const engine::InputEvent& event) {
    if (event.kind == engine::InputEvent::Kind::KeyDown && event.key == engine::Key::Back) cancel();
    buttons_.onInput(event);
    return true;
}

void Dialog::paint(engine::Canvas& canvas) {
    const engine::Size screen = engine::director().designSize();
    canvas.fillRect({0, 0, screen.width, screen.height}, kDimmer);
    // Widest first, since each fill covers the middle of the one before: 7 units of glow stay
    // visible outside 3 of rim.
    fillAround(canvas, panel_, kGlowWidth, kGlow);
    fillAround(canvas, panel_, kRimWidth, kRim);
    fillAround(canvas, panel_, 0, kFace);
    canvas.fillRect({panel_.x + kPadding, panel_.y + kTitleHeight - 2, panel_.width - 2 * kPadding, 2}, kRule);
    canvas.drawText(title_, {panel_.center().x, panel_.y + kTitleHeight / 2}, kTitleStyle, kTextColor, {0.5F, 0.5F});
    buttons_.paint(canvas);
}

Rect Dialog::backButtonBox() const {
    const auto [width, height] = kTitleButtonSize;
    return {panel_.x + kPadding, panel_.y + (kTitleHeight - height) / 2, width, height};
}

Rect Dialog::closeButtonBox() const {
    Rect box = backButtonBox();
    box.x = panel_.right() - kPadding - box.width;
    return box;
}

// The last button has no gap after it, hence the one padding taken off. With two buttons the pitch
// is 224 and the row starts 212 left of the centre, so they sit at -212 and +12.
Rect Dialog::footerButtonBox(int index, int count) const {
    constexpr float kPitch = kFooterButtonWidth + kPadding;
    const float left = panel_.center().x - (kPitch * static_cast<float>(count) - kPadding) / 2;
    return {left + kPitch * static_cast<float>(index), panel_.bottom() - kPadding - kButtonHeight, kFooterButtonWidth,
            kButtonHeight};
}

void show(std::unique_ptr<Dialog> dialog) {
    engine::director().runningScene().addChild(std::move(dialog), kDialogZOrder, kDialogTag);
}

// Searches the scene's direct children, which is where show() puts a dialog; a hidden one does not
// count.
bool isAnyDialogShown() {
    return std::ranges::any_of(engine::director().runningScene().children(),
                               [](const auto& child) { return child->tag() == kDialogTag && child->isVisible(); });
}

}  // namespace host
