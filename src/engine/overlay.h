#pragma once

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

// A node that paints itself in screen coordinates and sees input before the game does: a film, a text field, a web
// page, a message box. It may hang anywhere in the running scene. The one drawn last is asked first, and an invisible
// one is not asked. To remove itself from one of its own callbacks it calls `dismiss`.
class Overlay : public Node {
public:
    Overlay();
    ~Overlay() override;

    // Once a frame, before the scheduled functions.
    virtual void update() {}

    // True keeps the event from all below. Who takes a Press gets that finger's Move and Release, and who takes a
    // KeyDown keeps that key's KeyUp from the game.
    virtual bool onInput(const InputEvent&) { return false; }

    // Hides it now, and removes it from its parent at the end of the frame.
    void dismiss();
    bool isDismissed() const { return dismissed_; }

protected:
    virtual void paint(Canvas& canvas) = 0;

private:
    void draw(Canvas& canvas, const Transform& toScreen) final;

    bool dismissed_ = false;
};

}  // namespace engine
