#include "runtime/text_input.h"

#include <algorithm>

#include "club/world_map.h"
#include "engine/director.h"
#include "engine/text_field.h"
#include "runtime/text.h"
#include "runtime/typed_text.h"

namespace {

constexpr int kTextFieldTag = 200;
constexpr Rect kBox{cx - 340, 110, 680, 80};
constexpr Rect kTextClip{cx - 320, 100, 640, 100};
constexpr Point kTextStart{cx - 300, 150};
constexpr Point kTextEnd{cx + 300, 150};
constexpr int kTextSize = 50;
constexpr int kCaretWidth = 3;
constexpr int kCaretBlinkMillis = 500;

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
    closeTextField();
    submitTypedText(xTextField.type, text);
}

void drawTextField() {
    if (!xTextField.field) return;
    drawPopupBg();
    gSetColor(kWhite);
    fillRect(kBox.x, kBox.y, kBox.w, kBox.h);

    // The text starts at the left, and once it is too long its end stays in sight.
    const std::string text = xTextField.field->text();
    const int caretX = std::min(kTextStart.x + getLabelWidth(text, kTextSize), kTextEnd.x);
    ScopedClip clip(kTextClip);
    gDrawString(caretX, kTextEnd.y, text, Anchor::Right, kTextSize, kBlack);
    if (xCalendar.millis / kCaretBlinkMillis % 2 == 0) {
        fillRect(caretX + kCaretWidth, kTextEnd.y - kTextSize / 2, kCaretWidth, kTextSize);
    }
}
