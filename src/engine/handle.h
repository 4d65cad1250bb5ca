#pragma once

#include <memory>

namespace engine {

// Owns an object of a C library, which `release` frees.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
