/*
 * Collects typed text from input events for as long as the keyboard is attached. Finished text is
 * in `committed_`, and what the input method is still changing is in `composing_`; `text` joins
 * the two. Typed, pasted and composed text all pass through `appended`, which filters characters
 * and keeps the limit. Detaching keeps the text, while discarding empties it first.
 */
#include "engine/text_field.h"

#include <SDL.h>

#include "base/utf8.h"
#include "engine/director.h"

namespace engine {
namespace {

constexpr Size kKeySize{200, 62};
constexpr float kKeyGap = 20;

// Not a control character, and not what a damaged one decodes to.
bool isTypeable(char32_t code) { return code >= U' ' && code != U'\x7F' && code != U'\uFFFD'; }

void removeLastCharacter(std::string& text) {
    // On an empty text, `size() - 1` would wrap around.
    if (!text.empty()) text.resize(base::utf8Cut(text, text.size() - 1).size());
}

}  // namespace

std::string clipboardText() {
    char* clipped = SDL_GetClipboardText();
    std::string text = clipped ? clipped : "";
    // SDL allocates the string, so it goes back through `SDL_free`, once it has been copied.
    SDL_free(clipped);
    return text;
}

// The keys' callbacks hold `this`, so the field must stay at its address.
TextField::TextField(Rect textBox, int maxCharacters) : maxCharacters_(maxCharacters) {
    Rect key{textBox.right() - kKeySize.width, textBox.bottom() + kKeyGap, kKeySize.width, kKeySize.height};
    keys_.add(key, "완료 (Enter)", Buttons::Look::Primary, [this] { detach(); });
    // One key and one gap to the left: with the box's right edge at 1000, the keys start at 800
    // and 580.
    key.x -= kKeySize.width + kKeyGap;
    keys_.add(key, "취소 (Esc)", Buttons::Look::Plain, [this] { discard(); });
    director().startTextInput(textBox);
}

TextField::~TextField() { detach(); }

std::string TextField::text() const { return appended(composing_); }

void TextField::detach() {
    // The flag lets the destructor follow an earlier `detach` without stopping text input a second
    // time, when another field may have started it.
    if (attached_) director().stopTextInput();
    attached_ = false;
}

void TextField::discard() {
    committed_.clear();
    composing_.clear();
    detach();
}

bool TextField::onInput(const InputEvent& event) {
    if (!attached_) return false;
    switch (event.kind) {
        case InputEvent::Kind::Text:
            committed_ = appended(event.text);
            // The committed text takes the place of the composition; kept, it would show twice.
            composing_.clear();
            return true;
        case InputEvent::Kind::Composition: composing_ = event.text; return true;
        case InputEvent::Kind::KeyDown: return onKey(event.key);
        default: return keys_.onInput(event);
    }
}

bool TextField::onKey(Key key) {
    switch (key) {
        case Key::Enter: detach(); return true;
        case Key::Paste: committed_ = appended(clipboardText()); return true;
        case Key::Backspace:
            // While it composes, the input method takes the syllable apart by itself.
            if (composing_.empty()) removeLastCharacter(committed_);
            return true;
        default: return false;
    }
}

std::string TextField::appended(std::string_view typed) const {
    std::string text = committed_;
    int room = maxCharacters_ - base::utf8Length(text);
    // `utf8Next` shortens `typed`, so the difference in size is the character's bytes. Skipped
    // characters use up no room: with room for one, a pasted line break followed by "ab" adds only
    // "a".
    while (room > 0 && !typed.empty()) {
        const std::string_view before = typed;
        if (!isTypeable(base::utf8Next(typed))) continue;
        text += before.substr(0, before.size() - typed.size());
        --room;
    }
    return text;
}

void TextField::paint(Canvas& canvas) {
    if (attached_) keys_.paint(canvas);
}

}  // namespace engine
