#pragma once

#include "kit/kit.h"

namespace content {

// For a drawing whose origin is the middle of its picture.
inline Drawing centered(const Drawing& draw) {
    return [draw](Canvas& canvas) {
        canvas.translate(canvas.center());
        draw(canvas);
    };
}

}  // namespace content
