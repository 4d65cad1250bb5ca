#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/texture.h"

namespace engine {

class Files;

// Owns the game's textures. A texture's address stays valid for the life of the cache, also after `remove`, so sprites
// that are still on screen and records that share a file never dangle.
class TextureCache {
public:
    enum class Decoding { AtOnce, WhenDrawn };

    TextureCache(Files& files, Decoding decoding) : files_(files), decoding_(decoding) {}

    // A picture file of the package; null when it is missing or damaged.
    Texture* add(std::string_view fileName);

    // The bytes of a picture file, kept under `key` in place of what the key held; null when they cannot be decoded.
    Texture* add(std::string_view key, std::string_view bytes);

    // The same, for a file that stays where it is: `reread` gives its bytes again whenever its pixels have to be made
    // once more, so they are not kept.
    Texture* add(std::string_view key, std::string_view bytes, std::function<std::string()> reread);

    // The same for a picture that somebody else made: only a PNG of at most `largestSide` pixels a side, which its
    // header tells before anything is decoded.
    Texture* addSmallPng(std::string_view key, std::string_view bytes, int largestSide);

    // Frees the texture's pixels. Should it be drawn again after all, they are decoded again.
    void remove(const Texture* texture);

    // A texture of the mask's size: the part `source` of `picture`, laid with its top left corner at `offset` from the
    // mask's, and cut out by the mask's alpha. Made once for each combination.
    Texture* masked(const Texture& picture, Rect source, const Texture& mask, Vec2 offset);

private:
    Files& files_;
    Decoding decoding_;
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace engine
