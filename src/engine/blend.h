#pragma once

namespace engine {

// The factors (source, destination). A texture's colours are already multiplied by its alpha.
enum class Blend {
    Normal,      // (one, one minus source alpha)
    AddByAlpha,  // (source alpha, one)
    Add,         // (one, one)
};

}  // namespace engine
