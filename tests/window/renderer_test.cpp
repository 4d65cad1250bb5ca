/*
 * Draws small scenes on each of three displays and compares single screenshot pixels with colours
 * worked out by hand, so that OpenGL, software and headless drawing must agree. The fixture's
 * constructor prepares a two-coloured texture and a backdrop filling the 1280 by 720 scene; each
 * test adds nodes above it and reads pixels just inside and just outside their expected edges. One
 * test feeds window events through the running director instead, and is skipped when headless.
 */
#include <SDL.h>

#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kGround{40, 80, 120};
constexpr Color kBlack{0, 0, 0};

// Expected pixels count from the top left; node positions from the bottom left.
class Renderers : public EngineTest, public testing::WithParamInterface<Display> {
protected:
    Renderers() : EngineTest(GetParam()) {
        Image image = Image::filled(40, 20, kRed);
        for (int y = 0; y < image.height; ++y) std::fill_n(image.row(y) + 20, 20, 0xFF00FF00);
        redThenGreen.assign(image);
        // Must stay the first child: later nodes draw over it, and the resolution test fetches it
        // as the front child to enlarge it.
        add(ground, {640, 360}).setScale(1280, 720);
    }

    Sprite& add(const Texture& texture, Vec2 position, Node* parent = nullptr) {
        Sprite& sprite = (parent ? *parent : director.runningScene()).addChild(std::make_unique<Sprite>(texture));
        sprite.setPosition(position);
        return sprite;
    }

    struct Pixel {
        int x;
        int y;
        Color color;
    };

    // Takes one screenshot per call, so changes made to the scene between two calls show up in the
    // second.
    void expectPixels(std::initializer_list<Pixel> pixels) {
        const Image shot = director.screenshot();
        for (const auto& [x, y, wanted] : pixels) {
            const Color found = shot.at(x, y);
            // Each channel may differ by 2, which leaves room for renderers that round blends
            // differently.
            EXPECT_LE(
                std::max({std::abs(found.r - wanted.r), std::abs(found.g - wanted.g), std::abs(found.b - wanted.b)}), 2)
                << "at " << x << ", " << y << ": " << found.r << " " << found.g << " " << found.b;
        }
    }

    Texture ground{Image::filled(1, 1, kGround)};
    Texture redThenGreen;
};

TEST_P(Renderers, PlaceFlipZoomAndTurnSprites) {
    add(redThenGreen, {100, 620});
    add(redThenGreen, {200, 620}).setFlippedX(true);
    add(redThenGreen, {400, 620}).setScale(3, 2);
    add(redThenGreen, {600, 620}).setRotation(90);
    add(redThenGreen, {700, 620}).setAnchor({0, 1});

    // A 40x20 sprite centred at (100, 620) covers columns 80 to 119 and rows 90 to 109, with green
    // starting at column 100.
    expectPixels({{79, 100, kGround},
                  {80, 90, kRed},
                  {99, 100, kRed},
                  {100, 100, kGreen},
                  {119, 109, kGreen},
                  {120, 100, kGround},
                  {100, 110, kGround}});
    expectPixels({{180, 100, kGreen}, {219, 100, kRed}});
    expectPixels({{339, 100, kGround}, {340, 80, kRed}, {459, 119, kGreen}, {459, 120, kGround}});
    // The quarter turn is clockwise: the red left end comes out on top, in rows 80 to 99.
    expectPixels({{600, 81, kRed}, {600, 118, kGreen}, {612, 100, kGround}, {600, 78, kGround}});
    expectPixels({{700, 100, kRed}, {699, 100, kGround}, {700, 99, kGround}});
}

TEST_P(Renderers, KeepTheNextFrameOfAnAtlasOutOfAStretchedOne) {
    Sprite& half = director.runningScene().addChild(std::make_unique<Sprite>(&redThenGreen, Rect{0, 0, 20, 20}));
    half.setPosition({200, 520});
    half.setScale(10, 10);
    // Column 299 samples the texture at 19.95, where linear filtering would mix in about 45% of
    // the green neighbour unless sampling stops at the frame's edge.
    expectPixels({{299, 200, kRed}, {300, 200, kGround}});
}

TEST_P(Renderers, TintFadeAndAdd) {
    const Texture glow(Image::filled(10, 10, {200, 100, 0, 128}));
    const Texture white(Image::filled(10, 10, {}));
    add(glow, {100, 620});
    add(glow, {200, 620}).setBlend(Blend::Add);
    add(glow, {300, 620}).setBlend(Blend::AddByAlpha);
    add(white, {400, 620}).setBlend(Blend::Add);
    add(white, {500, 620}).setColor({10, 200, 30});
    add(white, {600, 620}).setOpacity(51);
    // Alpha 128 is about half. Add weights the source by alpha once (40 + 100 = 140 in red),
    // AddByAlpha twice (40 + 50 = 90). Opacity 51 is a fifth: 51 + 32 = 83.
    expectPixels({{100, 100, {120, 90, 60}},
                  {200, 100, {140, 130, 120}},
                  {300, 100, {90, 105, 120}},
                  {400, 100, {255, 255, 255}},
                  {500, 100, {10, 200, 30}},
                  {600, 100, {83, 115, 147}}});
}

TEST_P(Renderers, ClipFollowsItsNode) {
    ClipNode& clip = director.runningScene().addChild(std::make_unique<ClipNode>(Size{10, 5}));
    clip.setPosition({100, 600});
    clip.setScale(2, 2);
    add(redThenGreen, {20, 0}, &clip);
    add(redThenGreen, {300, 620});
    // The scaled clip spans columns 100 to 119 and rows 110 to 119, though its child reaches
    // further on three sides. The last pixel shows that clipping ends before the next sibling.
    expectPixels({{100, 119, kRed},
                  {119, 110, kRed},
                  {120, 115, kGround},
                  {110, 109, kGround},
                  {110, 120, kGround},
                  {290, 100, kRed}});
}

TEST_P(Renderers, MaskCutsByItsAlpha) {
    Image shape = Image::filled(20, 20, {0, 0, 255});
    // Clears the lower ten rows of 20 pixels; the mask's blue must never show, as only its alpha
    // counts.
    std::fill_n(shape.row(10), 200, 0);
    const Texture mask(shape);
    add(*director.textures().masked(redThenGreen, redThenGreen.bounds(), mask, {-10, 0}), {100, 620});
    expectPixels({{90, 95, kRed}, {109, 95, kGreen}, {100, 105, kGround}, {85, 95, kGround}});
}

TEST_P(Renderers, OutlineKeepsItsOwnColour) {
    Label& label = director.runningScene().addChild(
        std::make_unique<Label>("ㅣ", TextStyle{.size = 100, .outline = 2, .outlineColor = kGreen}));
    label.setPosition({640, 360});
    label.setColor(kRed);

    const Image shot = director.screenshot();
    std::vector<Color> met;
    for (int x = 560; x < 720; ++x) {
        const Color color = shot.at(x, 360);
        // Blended edge pixels are skipped and repeats collapsed, leaving just the order of pure
        // colours across the stroke.
        if ((color == kRed || color == kGreen) && (met.empty() || met.back() != color)) met.push_back(color);
    }
    EXPECT_EQ(met, (std::vector{kGreen, kRed, kGreen}));
}

TEST_P(Renderers, ShowAllLeavesBarsAndExactFitStretches) {
    // Oversized so that it would cover the side bars too if drawing were not confined to the
    // design area.
    director.runningScene().children().front()->setScale(4000, 4000);
    add(redThenGreen, {20, 710});
    director.setDesignResolution({640, 720}, ResolutionPolicy::ShowAll);
    expectPixels({{319, 5, kBlack}, {320, 5, kRed}, {959, 700, kGround}, {960, 700, kBlack}});
    director.setDesignResolution({640, 720}, ResolutionPolicy::ExactFit);
    // Width is now doubled while height is kept, so the sprite spans columns 0 to 79.
    expectPixels({{0, 5, kRed}, {78, 5, kGreen}, {1279, 700, kGround}});
}

TEST_P(Renderers, WindowEventsArriveInSceneCoordinates) {
    if (director.isHeadless()) GTEST_SKIP();
    director.setDesignResolution({320, 360}, ResolutionPolicy::ShowAll);
    Vec2 touched;
    director.setTouchListener({.began = [&](Touches touches) { touched = touches[0].location; }});
    director.setKeyReleasedListener([&](Key key) {
        if (key == Key::Back) director.quit();
    });

    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 420, .y = 20}};
    SDL_Event escape{.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_PushEvent(&click);
    // Queued after the click so the touch is handled first; its release arrives as Key::Back and
    // ends run(), which would otherwise keep looping.
    SDL_PushEvent(&escape);
    director.run();
    // The scale is 2 with 320-pixel bars: x = (420 - 320) / 2 = 50, y = 360 - 20 / 2 = 350.
    EXPECT_EQ(touched, (Vec2{50, 350}));
}

std::string nameOf(const testing::TestParamInfo<Display>& info) {
    // GoogleTest needs unique names here, so another Display value needs its own branch or it
    // would also become "Headless".
    return info.param == Display::OpenGl ? "OpenGl" : info.param == Display::Software ? "Software" : "Headless";
}

INSTANTIATE_TEST_SUITE_P(All, Renderers, testing::Values(Display::OpenGl, Display::Software, Display::Headless),
                         nameOf);

}  // namespace
}  // namespace engine
