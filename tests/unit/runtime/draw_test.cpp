/*
 * Draws through the runtime's functions and checks either the recorded quads, in drawing order, or
 * the pixels of a screenshot. Drawing adds nodes below xGame.layer, and sweepFrame() ends a frame:
 * the nodes of plain pictures go, while labels and the tile group can live on. Zoom, scale, clip,
 * mask and similar settings are shared state that the Scoped objects change and put back, so the
 * braces in a test decide which draws they affect.
 */
#include "runtime/draw.h"

#include <gmock/gmock.h>

#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/node.h"
#include "runtime/files.h"
#include "runtime/frame.h"
#include "runtime/icons.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "support/engine_fixture.h"

namespace {

using Box = engine::Rect;

constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kBlue{0, 0, 255};
constexpr engine::Color kNothing{0, 0, 0};

// The expected boxes follow from the sizes of the two pictures, red at 100 by 40 and blue at 10 by
// 10, and from a screen centre cx, cy of 640, 360.
class DrawTest : public EngineTest {
protected:
    DrawTest() {
        setFullLcd(true);
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        load(red, "red.chs", engine::Image::filled(100, 40, kRed));
        load(blue, "blue.chs", engine::Image::filled(10, 10, kBlue));
    }

    // Goes through a real file, so each picture takes the same path of decoding as one on the
    // device's storage.
    static void load(XIMG& img, std::string_view name, const engine::Image& pixels) {
        writeNativeFileData(name, pixels.encodePng());
        loadImgSdCard(name, img);
    }

    std::vector<Box> boxes() {
        std::vector<Box> result;
        for (const engine::Quad& quad : director.record().quads()) result.push_back(quad.bounds());
        return result;
    }

    engine::Color pixel(int x, int y) { return director.screenshot().at(x, y); }
    static int nodeCount() { return countOf(xGame.layer->children()); }

    XIMG red;
    XIMG blue;
};

TEST_F(DrawTest, AnchorsAndCutouts) {
    drawImg(red, 200, 100);
    drawImg(red, 200, 100, Anchor::Bottom);
    // A cutout of zero size stands for the whole picture, hence the full 100 by 40 box.
    drawImg(red, 200, 100, 0, 0, 0, 0, Anchor::Top);
    drawImg(whole(red).lower(), 200, 100, Anchor::TopLeft);
    // One part of four keeps the left quarter, 25 pixels wide, and the anchor applies to that
    // remainder and not to the full width.
    drawImg(whole(red).filled(1, 4), 200, 100, Anchor::Left);
    drawImg(red, 200, 100, 10, 0, 30, 40, Anchor::Right);
    EXPECT_THAT(boxes(), testing::ElementsAre(Box{150, 80, 100, 40}, Box{150, 60, 100, 40}, Box{150, 100, 100, 40},
                                              Box{200, 100, 100, 20}, Box{200, 80, 25, 40}, Box{170, 80, 30, 40}));
    sweepFrame();
    EXPECT_EQ(nodeCount(), 0);
}

TEST_F(DrawTest, ZoomAndPercentsCombineAndEndWithTheirScope) {
    {
        ScopedZoom zoom(2);
        // Zoom works about the screen centre: 740 lies 100 to the right of 640 and moves to 840,
        // 260 moves to 160, and the doubled picture then begins at 740, 120.
        drawImg(red, 740, 260);
        ScopedScaleXY squash(100, 50);
        drawImg(red, cx, cy);
        // The percentage given here replaces that of the enclosing ScopedScaleXY, but the zoom
        // still counts: 100 x 1.5 x 2 = 300 wide and 40 x 1.5 x 2 = 120 high, not squashed.
        drawScaled(red, cx, cy, 150);
    }
    drawImg(red, 50, 20);
    EXPECT_THAT(boxes(), testing::ElementsAre(Box{740, 120, 200, 80}, Box{540, 340, 200, 40}, Box{490, 300, 300, 120},
                                              Box{0, 0, 100, 40}));
}

TEST_F(DrawTest, WhatCannotBeSeenMakesNoNode) {
    drawImg(XIMG{}, cx, cy);
    drawImg(whole(red).filled(0, 10), cx, cy);
    drawScaled(red, cx, cy, 0);
    drawPacker(-5, cx, cy);
    drawPacker(99'999, cx, cy);
    drawDanceIcon(cx, cy, 128);
    // Set last because no scope restores it; a negative alpha hides whatever is drawn afterwards.
    gSetAlpha(-5);
    drawImg(red, cx, cy);
    EXPECT_EQ(nodeCount(), 0);
}

TEST_F(DrawTest, TintBlendAndRotation) {
    loadImg(imgRect);
    gSetColor(0, 0, 255);
    fillRect(0, 0, 300, 100);
    {
        ScopedAlpha faint(10);
        // Blending adds the red to the blue below it at full strength, in spite of the alpha of
        // 10, which gives 255, 0, 255. The colour set for fillRect does not tint the picture.
        ScopedBlend blend;
        drawImg(red, 50, 50);
    }
    // -450 degrees is a full turn and a quarter, so the picture stands upright, covering x 180 to
    // 220 and y 50 to 150. Pixel 200, 60 is red only because of the turn, and 160, 95 would be red
    // without it.
    ScopedRotation upright(-450);
    drawImg(red, 200, 100);
    EXPECT_EQ(pixel(50, 50), (engine::Color{255, 0, 255}));
    EXPECT_EQ(pixel(200, 60), kRed);
    EXPECT_EQ(pixel(160, 95), kBlue);
}

TEST_F(DrawTest, AClipCutsAndGivesWayToAnInnerOne) {
    {
        ScopedClip outer(100, 100, 20, 20);
        {
            // The two clips do not overlap. The inner one replaces the outer instead of being
            // intersected with it, otherwise nothing would be drawn; when it ends, the outer one
            // applies again.
            ScopedClip inner(130, 100, 10, 10);
            drawImg(red, 100, 100);
        }
        drawImg(red, 100, 100);
    }
    drawImg(blue, 5, 5);
    EXPECT_THAT(boxes(), testing::ElementsAre(Box{130, 100, 10, 10}, Box{100, 100, 20, 20}, Box{0, 0, 10, 10}));
}

TEST_F(DrawTest, AMaskCutsAHoleWhereItIsClear) {
    engine::Image pixels = engine::Image::filled(100, 40, {255, 255, 255});
    // Clears rows 20 to 39, which lie one after another in memory. The mask lines up with the
    // picture, whose top is at y 80: pixel y 85 falls on row 5 and stays, y 115 falls on row 35
    // and is cut out.
    std::fill_n(pixels.row(20), 100 * 20, 0);
    XIMG mask;
    load(mask, "mask.chs", pixels);
    ScopedMask masked(&mask);
    drawImg(red, 200, 100);
    EXPECT_EQ(pixel(155, 85), kRed);
    EXPECT_EQ(pixel(155, 115), kNothing);
}

TEST_F(DrawTest, ALayerGroupIsPlacedAsOnePicture) {
    ScopedScale twice(200);
    setLayerGroup(red);
    // Positions inside a group count from the top left of its background and are scaled once, with
    // the group. The background starts at 200, 260, so the blue picture lands at 200 + 10 x 2 =
    // 220.
    drawImg(blue, 10, 0, Anchor::TopLeft);
    getLayerGroup(300, 300);
    EXPECT_THAT(boxes(), testing::ElementsAre(Box{200, 260, 200, 80}, Box{220, 260, 20, 20}));

    sweepFrame();
    // A group without a background picture is dropped together with everything drawn into it.
    setLayerGroup(XIMG{});
    drawImg(blue, 10, 10);
    getLayerGroup(300, 300);
    EXPECT_EQ(nodeCount(), 0);
}

TEST_F(DrawTest, TheTileGroupOutlivesFramesAndKeepsItsPlaceInTheOrder) {
    // The second build must replace the first, or two nodes would be left after the sweep.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        beginTileGroup(2000, 1000);
        drawImg(red, 1500, 900, Anchor::TopLeft);
        endTileGroup();
    }
    sweepFrame();
    EXPECT_EQ(nodeCount(), 1);

    drawImg(blue, 5, 5);
    ScopedZoom zoom(2);
    // The offset brings the tile at 1500, 900 to the screen centre, the one point that the zoom
    // leaves in place. The group's node is older than the blue picture, yet it is drawn above it
    // because it is placed later.
    drawGroup(cx - 1500, cy - 900);
    EXPECT_THAT(boxes(), testing::ElementsAre(Box{0, 0, 10, 10}, Box{cx, cy, 200, 80}));
}

TEST_F(DrawTest, LabelsAreReusedUntilTheCacheIsTooLarge) {
    for (int frame = 0; frame < 3; ++frame) {
        sweepFrame();
        gDrawString(100, 100, "같은 글", Anchor::Center, 20, kWhite);
        // Same text and size, but the style differs, so it needs a label of its own: two nodes,
        // however many frames pass.
        gDrawStringBold(100, 200, "같은 글", Anchor::Center, 20, kWhite, kBlack);
    }
    EXPECT_EQ(nodeCount(), 2);
    EXPECT_EQ(director.record().visibleTexts().size(), 2U);

    sweepFrame();
    // Twenty to a row and ten rows, the last label at 1170, 390, so all are on the screen. They
    // are more than the cache keeps, and the next sweep empties it.
    for (int i = 0; i < 200; ++i)
        gDrawString(30 + i % 20 * 60, 30 + i / 20 * 40, std::to_string(i), Anchor::Center, 20);
    EXPECT_EQ(director.record().visibleTexts().size(), 200U);
    sweepFrame();
    EXPECT_EQ(nodeCount(), 0);
}

TEST_F(DrawTest, ALabelInAClipStaysWhereItWasPutAndLastsOneFrame) {
    {
        ScopedClip clip(400, 200, 300, 100);
        gDrawString(450, 250, "목록", Anchor::Left, 30, kWhite);
    }
    const Box box = director.record().visibleTexts().at(0).box;
    // The label must not be shifted by the clip's own origin, which would put it at 400 + 450 =
    // 850.
    EXPECT_NEAR(box.x, 450, 1);
    EXPECT_NEAR(box.center().y, 250, 1);
    EXPECT_NEAR(box.width, getLabelWidth("목록", 30), 1);
    sweepFrame();
    EXPECT_EQ(nodeCount(), 0);
}

// The strip holds ten digits of equal width, so digit 5 starts at source x 50. Each digit advances
// by 10 plus the gap of 2, and the gap after the last one counts too: 105 anchored right starts at
// 500 - 3 x 12 = 464. Negative numbers and anchors such as Top draw nothing.
TEST_F(DrawTest, NumbersFromADigitStrip) {
    const struct {
        int value;
        Anchor anchor;
        std::vector<std::pair<float, float>> sourceAndLeft;
    } cases[] = {
        {0, Anchor::Left, {{0, 500}}},
        {105, Anchor::Right, {{10, 464}, {0, 476}, {50, 488}}},
        {79, Anchor::Center, {{70, 488}, {90, 500}}},
        {-1, Anchor::Left, {}},
        {1, Anchor::Top, {}},
    };
    for (const auto& number : cases) {
        sweepFrame();
        drawNum(red, 500, 100, number.value, 2, number.anchor);
        std::vector<std::pair<float, float>> drawn;
        for (const engine::Quad& quad : director.record().quads()) drawn.emplace_back(quad.source.x, quad.bounds().x);
        EXPECT_EQ(drawn, number.sourceAndLeft) << number.value;
    }
}

TEST_F(DrawTest, AnIconAndItsTextAreCentredTogether) {
    xPacker[1].img = red;
    xPacker[1].frames[2] = {60, 0, 40, 40};
    drawIconString(Icon::Beat, IconSize::Full, "1,000", 500, 100, Anchor::Center, 30);
    const int start = 500 - (getLabelWidth("1,000", 30) + 40) / 2;
    EXPECT_EQ(boxes().at(0), Box(start, 80, 40, 40));
    EXPECT_NEAR(director.record().visibleTexts().at(0).box.x, start + 40, 1);
}

TEST_F(DrawTest, AKindWithoutAnIconDrawsTheFirstFrameOfTheFirstAtlasButTakesNoRoom) {
    xPacker[0].img = blue;
    xPacker[0].frames[0] = {0, 0, 10, 10};
    xPacker[1].img = red;
    xPacker[1].frames[6] = {0, 0, 40, 40};
    for (const Icon kind : {static_cast<Icon>(4), static_cast<Icon>(21), Icon::PartyScore}) {
        sweepFrame();
        drawIcon(100, 100, kind, IconSize::Full);
        EXPECT_EQ(boxes().size(), 1U) << toInt(kind);
        EXPECT_EQ(getIconSize(kind, IconSize::Full), 0) << toInt(kind);
    }
    // Left from the last kind in the loop, PartyScore, which has a real 40 by 40 frame and still
    // reports a size of 0.
    EXPECT_EQ(boxes().at(0), Box(80, 80, 40, 40));
    sweepFrame();
    drawIcon(100, 100, static_cast<Icon>(4), IconSize::Full);
    EXPECT_EQ(pixel(100, 100), kBlue);
}

TEST_F(DrawTest, IconsLoadOnFirstUseAndAgainAfterTheyAreFreed) {
    // The two sizes tell a fresh read from a kept picture: a width of 20 in the second round shows
    // that freeing the icons made the file be read again.
    for (const int side : {10, 20}) {
        writeNativeFileData("danceicon7.chs", engine::Image::filled(side, side, kRed).encodePng());
        sweepFrame();
        drawDanceIcon(100, 100, 7);
        EXPECT_EQ(boxes().at(0).width, side);
        freeDanceAndCharacterIcons();
    }
}

TEST_F(DrawTest, ADownloadIsReadAgainForItsPixelsUnlessItsFileHoldsOnePictureAfterAnother) {
    XIMG photo;
    writeNativeFileData("photo.chs", engine::Image::filled(8, 8, kRed).encodePng());
    loadPlayersPicture("photo.chs", photo, "profile7_0.chs", 8);
    writeNativeFileData("red.chs", engine::Image::filled(100, 40, kBlue).encodePng());  // as a later download would
    writeNativeFileData("photo.chs", engine::Image::filled(8, 8, kBlue).encodePng());   // the next photo
    // The texture pointers are taken first, since the pixels are asked for after both images have
    // been freed.
    const engine::Texture* download = red.texture;
    const engine::Texture* shown = photo.texture;
    for (XIMG* img : {&red, &photo}) freeImg(*img);  // their textures outlive them

    EXPECT_EQ(download->image().at(99, 39), kBlue);
    EXPECT_EQ(shown->image().at(7, 7), kRed);
}

TEST_F(DrawTest, ABadDownloadFailsOnceAndForAll) {
    const std::string picture = engine::Image::filled(4, 4, kRed).encodePng();
    // Zeros after the end of the picture do not stop it from decoding, so the sizes 1238 and 1245
    // are refused for their length alone. The size must not be below that of the picture, or the
    // unsigned subtraction would wrap.
    const auto padded = [&](std::size_t size) { return picture + std::string(size - picture.size(), '\0'); };
    for (const std::string& bytes : {std::string(), std::string("no picture"), padded(1238), padded(1245)}) {
        XIMG img{"bad.chs"};
        writeNativeFileData("bad.chs", bytes);
        loadImg(img);
        // A valid picture now lies under the same name, but the failure is remembered and survives
        // freeImg, so the file is not tried again.
        writeNativeFileData("bad.chs", picture);
        freeImg(img);
        EXPECT_EQ(loadImg(img).width, XIMG::kFailed);
    }
    EXPECT_TRUE(director.files().missing().contains("bad.chs"));

    XIMG good{"good.chs"};
    writeNativeFileData("good.chs", padded(1239));
    EXPECT_EQ(loadImg(good).width, 4);
}

}  // namespace
