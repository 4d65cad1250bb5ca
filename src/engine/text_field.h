#pragma once

#include <string>
#include <string_view>

#include "engine/buttons.h"
#include "engine/overlay.h"

namespace engine {

// The desktop's clipboard; empty when it holds no text.
std::string clipboardText();

// One line of typed text. The application draws the text; the field shows only the keys that close the keyboard.
class TextField : public Overlay {
public:
    // Attaches the keyboard. `textBox` is where the application shows the text.
    TextField(Rect textBox, int maxCharacters);
    ~TextField() override;

    // With what the input method is still composing.
    std::string text() const;

    bool isAttached() const { return attached_; }
    void detach();
    void discard();  // empties the field and detaches it

    bool onInput(const InputEvent& event) override;

protected:
    void paint(Canvas& canvas) override;

private:
    bool onKey(Key key);
    std::string appended(std::string_view typed) const;

    int maxCharacters_;
    bool attached_ = true;
    std::string committed_;
    std::string composing_;
    Buttons keys_;
};

}  // namespace engine
