#pragma once

#include <functional>
#include <string>

#include "engine/buttons.h"
#include "engine/overlay.h"

namespace host {

// A titled panel in the middle of the dimmed screen. It takes all input until it is closed.
class Dialog : public engine::Overlay {
public:
    bool onInput(const engine::InputEvent& event) override;

protected:
    using Look = engine::Buttons::Look;

    static constexpr float kTitleHeight = 72;
    static constexpr float kPadding = 24;
    static constexpr float kButtonHeight = 64;
    static constexpr engine::Color kTextColor{244, 240, 255};
    static constexpr engine::Color kNoteColor{125, 232, 222};

    Dialog(std::string title, engine::Size size);

    // What the back key does.
    virtual void cancel() = 0;

    void paint(engine::Canvas& canvas) override;

    // The place of a button at the right end of the title bar, or at its left end.
    engine::Rect closeButtonBox() const;
    engine::Rect backButtonBox() const;

    // The place of one of `count` buttons in a row along the bottom.
    engine::Rect footerButtonBox(int index, int count) const;

    const engine::Rect& panel() const { return panel_; }
    engine::Buttons& buttons() { return buttons_; }

private:
    std::string title_;
    engine::Rect panel_;
    engine::Buttons buttons_;
};

// Lays the dialog over everything in the running scene.
void show(std::unique_ptr<Dialog> dialog);
bool isAnyDialogShown();

}  // namespace host
