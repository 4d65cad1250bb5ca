/*
 * Checks the scene graph, the drawing of text and sprites, the routing of input and the order of
 * tasks in a frame. Most tests build a small scene under the director, send input or run frames,
 * and then look at what the director recorded, drew or passed on. Input is given with y counted
 * down from the top, while listeners and node positions count it up from the bottom, so with a
 * height of 720 a press at y 20 is heard at 700.
 */
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "base/text.h"
#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/label.h"
#include "engine/overlay.h"
#include "engine/sprite.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

std::vector<int> tagsOf(Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.children()) tags.push_back(child->tag());
    return tags;
}

TEST(SceneGraph, ChildrenDrawByZOrderThenArrivalAndASweepTakesOnlyItsTag) {
    Node parent;
    parent.addChild(std::make_unique<Node>(), 1, 1);
    Node& kept = parent.addChild(std::make_unique<Node>(), 0, 200);
    for (const int tag : {100, 100, 201, 100}) parent.addChild(std::make_unique<Node>(), 0, tag);
    // The z-order stays 0, yet the child moves behind its equals as if it had just arrived. That
    // is why 200 comes after the first four tags and before the last 100.
    parent.reorderChild(kept, 0);
    parent.addChild(std::make_unique<Node>(), 0, 100);
    EXPECT_THAT(tagsOf(parent), ElementsAre(100, 100, 201, 100, 200, 100, 1));

    parent.removeChildByTagRKV(100);
    // One call takes all four children tagged 100, not just the first, and leaves the others in
    // their order.
    EXPECT_THAT(tagsOf(parent), ElementsAre(201, 200, 1));
    kept.removeFromParent();
    EXPECT_EQ(parent.childByTag(200), nullptr);
}

class EngineScene : public EngineTest {
protected:
    void addLabel(std::string_view text, Vec2 position, Node& parent) {
        parent.addChild(std::make_unique<Label>(text, TextStyle{})).setPosition(position);
    }
    Size measure(std::string_view text, const TextStyle& style) { return director.fonts().measure(text, style); }
};

TEST_F(EngineScene, TextIsVisibleThroughADimmerButNotUnderAPictureOrOutsideItsClip) {
    Scene& scene = director.runningScene();
    // An alpha of 160 lets the text below show through, while the panel is opaque and hides its
    // label. The third label sits at 400, 400, outside the 100 x 100 of its clip.
    const Texture dimmer(Image::filled(200, 200, {0, 0, 0, 160}));
    const Texture panel(Image::filled(200, 200, {0, 0, 0}));
    addLabel("dimmed", {200, 200}, scene);
    addLabel("buried", {600, 200}, scene);
    scene.addChild(std::make_unique<Sprite>(dimmer)).setPosition({200, 200});
    scene.addChild(std::make_unique<Sprite>(panel)).setPosition({600, 200});
    addLabel("clipped", {400, 400}, scene.addChild(std::make_unique<ClipNode>(Size{100, 100})));

    const auto texts = director.record().visibleTexts();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, "dimmed");
    // The recorded box counts y from the top: 720 - 200 is 520.
    EXPECT_EQ(texts[0].box.center(), (Vec2{200, 520}));
}

TEST_F(EngineScene, TextWrapsAtSpacesOrElseBetweenLetters) {
    const Size line = measure("가나다 라마", {});
    const TextStyle narrow{.wrapWidth = static_cast<int>(line.width)};
    EXPECT_EQ(measure("가나다 라마", narrow), line);
    // Breaking at spaces gives three lines: 가나다, 라마바사아 and 자. Filling each line letter by letter
    // would need only two.
    EXPECT_EQ(measure("가나다 라마바사아 자", narrow), (Size{line.width, 3 * line.height}));
    // Ten letters without a space have to be split between letters, five to a line.
    EXPECT_EQ(measure("가나다라마바사아자차", narrow).height, 2 * line.height);
    // The newline at the end starts no third line.
    EXPECT_EQ(measure("가\n나\n", {}).height, 2 * line.height);
    // A width too small for any letter still puts one letter on each line, so wrapping comes to an
    // end.
    EXPECT_EQ(measure("가나", {.wrapWidth = 1}).height, 2 * line.height);
    EXPECT_LT(measure("1111", {.kerning = -2}).width, measure("1111", {}).width);
    EXPECT_EQ(measure("", {}), Size{});
    // The text ends in the first two bytes of a three-byte letter. The whole letter before them
    // must still be measured.
    EXPECT_GT(measure("가\xEA\xB0", {}).width, 0);
}

// The sanitized build also sees every read that strays outside a texture or the screen.
TEST_F(EngineScene, NoPlacementOfAWhitePictureDrawsAnythingButWhite) {
    // The fixed seed gives the same 3000 placements in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::array<Texture, 2> white{Texture(Image::filled(37, 21, {})), Texture(Image::filled(1, 1, {}))};
    white[1].setFilter(Filter::Nearest);
    Scene& scene = director.runningScene();
    for (int i = 0; i < 3000; ++i) {
        // The source may begin before the picture's edge, reach beyond it or be almost empty.
        const Rect source{between(-5, 36), between(-5, 20), between(0, 50), between(0, 30)};
        Sprite& sprite = scene.addChild(std::make_unique<Sprite>(&white[i % 7 == 0], source));
        sprite.setPosition({between(-50, 1330), between(-50, 770)});
        if (i % 2 == 0) sprite.setScale(between(-3, 3), between(-3, 3));
        if (i % 3 == 0) sprite.setRotation(between(0, 360));
        sprite.setFlippedX(i % 5 == 0);
    }
    // Only opaque black and white may occur. A grey pixel would mean that white was mixed with
    // something from outside the picture or with the background.
    EXPECT_THAT(director.screenshot().pixels, testing::Each(testing::AnyOf(0xFF000000, 0xFFFFFFFF)));
}

// Takes every event, and writes down its kind.
struct Catcher : Overlay {
    bool onInput(const InputEvent& event) override {
        kinds->push_back(event.kind);
        if (event.kind == Kind::KeyDown) dismiss();
        return true;
    }
    void paint(Canvas&) override {}

    // Has to be set before the first event arrives, since onInput() writes through it unchecked.
    std::vector<Kind>* kinds = nullptr;
};

TEST_F(EngineScene, ATouchStaysWithWhoeverTookItsPress) {
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        return [&heard, what](Touches touches) {
            heard.push_back(base::format("%s %g %g", what, touches[0].location.x, touches[0].location.y));
        };
    };
    director.setTouchListener({note("began"), note("moved"), note("ended")});
    director.setKeyReleasedListener([&](Key) { heard.emplace_back("key"); });

    moveTo(5, 5);
    press(10, 20);
    std::vector<Kind> caught;
    // The overlay would take any event, but the game took this press, so the move and the release
    // still go to the game and caught stays empty.
    director.runningScene().addChild(std::make_unique<Catcher>()).kinds = &caught;
    moveTo(30, 20);
    release(30, 20);
    EXPECT_THAT(heard, ElementsAre("began 10 700", "moved 30 700", "ended 30 700"));

    // The overlay goes in mid-touch: neither the rest of the touch nor the key that closed it reaches the game.
    heard.clear();
    press(10, 20);
    pressKey(Key::Back);
    runFrames();
    release(10, 20);
    // No Release here: the overlay was gone by then, and the game did not get it either, as heard
    // shows below.
    EXPECT_THAT(caught, ElementsAre(Kind::Press, Kind::KeyDown));
    EXPECT_TRUE(director.runningScene().children().empty());
    pressKey(Key::Back);
    EXPECT_THAT(heard, ElementsAre("key"));
}

TEST_F(EngineScene, PostedTasksFollowTheScheduledOnesAndRunInTheBackgroundToo) {
    std::string order;
    director.schedule([&] { order += "run "; });
    // The post comes from another thread, which is joined before the frame runs, so the task is
    // surely waiting by then.
    std::jthread([&] { director.post([&] { order += "posted "; }); }).join();
    runFrames();
    director.stopAnimation();
    director.post([&] { order += "again"; });
    runFrames(2);
    // After stopAnimation() the scheduled function is silent, but a posted task still runs, and
    // only once in two frames.
    EXPECT_EQ(order, "run posted again");
}

}  // namespace
}  // namespace engine
