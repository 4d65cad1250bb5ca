/*
 * Runs the single text input on screen: setTextField puts a field into the running scene,
 * drawTextField shows its text each frame, and prcTextField submits the text once the field is no
 * longer attached. All of them share xTextField, whose active flag and field pointer are set and
 * cleared together.
 */
#include "runtime/text_input.h"

#include "club/world_map.h"
#include "engine/director.h"
#include "engine/text_field.h"
#include "runtime/text.h"
#include "runtime/typed_text.h"

namespace {

constexpr int kTextFieldTag = 200;
constexpr Rect kBox{cx - 340, 110, 680, 80};
// Narrower than the box by 20 pixels on either side but taller than it, so the clip cuts long
// texts only sideways.
constexpr Rect kTextClip{cx - 320, 100, 640, 100};
constexpr Point kTextEnd{cx + 300, 150};
constexpr int kTextSize = 50;

void closeTextField() {
    if (!xTextField.field) return;
    xTextField.field->detach();
    xTextField.field->dismiss();
    xTextField.field = nullptr;
    xTextField.active = false;
    xWorldMap.swallowTouch = false;  // the release of the tap that opened the input went unheard
}

}  // namespace

void setTextField(TextInput type) {
    closeTextField();
    constexpr engine::Rect kPlace{kBox.x, kBox.y, kBox.w, kBox.h};
    auto field = std::make_unique<engine::TextField>(kPlace, maxTextLength(type));
    xTextField = {true, type, &engine::director().runningScene().addChild(std::move(field), 0, kTextFieldTag)};
}

void cancelTextField() {
    if (xTextField.field) xTextField.field->discard();
}

void prcTextField() {
    if (!xTextField.active || xTextField.field->isAttached()) return;
    const std::string text = xTextField.field->text();
    // The text is copied before the field is dismissed, and the type outlives the closing.
    // Submitting comes last, so an input that it might open would not be closed here.
    closeTextField();
    submitTypedText(xTextField.type, text);
}

void drawTextField() {
    if (!xTextField.field) return;
    drawPopupBg();
    gSetColor(kWhite);
    fillRect(kBox.x, kBox.y, kBox.w, kBox.h);

    // Right-aligned, so that the end of a long text stays in sight.
    ScopedClip clip(kTextClip);
    gDrawString(kTextEnd.x, kTextEnd.y, xTextField.field->text(), Anchor::Right, kTextSize, kBlack);
}
