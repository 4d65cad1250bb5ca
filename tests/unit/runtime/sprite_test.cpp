/*
 * Checks how sprite files are parsed, loaded and drawn, first with files built in memory and then
 * with the real content. spriteFile builds the bytes, load stores them under the test motion's
 * name and loads them, and draw renders one character and returns the recorded quads. The loaded
 * sprites, the shared face and the loading card are global state, so tests set what they depend on
 * before they draw.
 */
#include "runtime/sprite.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <set>

#include "base/big_endian.h"
#include "engine/canvas.h"
#include "engine/node.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/frame.h"
#include "runtime/loading.h"
#include "runtime/stage.h"
#include "runtime/tables.h"
#include "support/engine_fixture.h"
#include "support/real_tables.h"

namespace {

constexpr int kCharacter = 20;
// The number has to match the name spt50.spt that load writes.
constexpr Motion kTestMotion{50};

// Type, source x, y, width, height, offset x, y, rotation and the two shown flags.
using PartRecord = std::array<int, 10>;
constexpr PartRecord kPlainPart{0, 0, 0, 20, 10, 30, 8, 0, 1, 1};
// Has no size of its own; drawing it brings in the quads of the face, the eyes among them.
constexpr PartRecord kHeadPart{3, 0, 0, 0, 0, 0, 0, 0, 1, 1};

// Lays out 8 header bytes and the frame count, then for each frame 40 bytes of values, the part
// count and 45 bytes a part. The fillers 1, 2 and 3 differ so that a test can tell which bytes
// ended up in which field.
std::string spriteFile(int frames, const std::vector<PartRecord>& parts) {
    std::string bytes(8, '\1');
    base::appendBigEndian(bytes, frames);
    for (int frame = 0; frame < frames; ++frame) {
        bytes.append(40, '\2');
        base::appendBigEndian(bytes, countOf(parts));
        for (const PartRecord& part : parts) {
            for (const int number : part) base::appendBigEndian(bytes, number);
            bytes.append(5, '\3');
        }
    }
    return bytes;
}

TEST(SpriteFile, KeepsOnlyWholeFramesOfATruncatedFile) {
    const std::string bytes = spriteFile(3, {kPlainPart, kHeadPart});
    constexpr std::size_t kHeaderBytes = 12;
    const std::size_t frameBytes = (bytes.size() - kHeaderBytes) / 3;
    // Tries each possible length while the count in the file still claims 3 frames. A frame with
    // two parts takes 44 + 2 * 45 = 134 bytes, so 279 bytes hold one whole frame and 280 hold two.
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        const std::size_t whole = size < kHeaderBytes ? 0 : (size - kHeaderBytes) / frameBytes;
        EXPECT_EQ(parseSprite(bytes.substr(0, size)).frames.size(), whole) << size;
    }
}

TEST(SpriteFile, ReadsOverWhatExceedsTheCapacities) {
    // The surplus parts have to be read and dropped. Left unread, they would be taken for the
    // start of the next frame, and the last kept frame would no longer begin with the plain part's
    // offset.
    std::vector<PartRecord> parts(kMaxSpriteParts + 3, kHeadPart);
    parts[0] = kPlainPart;
    const auto frames = parseSprite(spriteFile(kMaxSpriteFrames + 5, parts)).frames;
    ASSERT_EQ(countOf(frames), kMaxSpriteFrames);
    EXPECT_EQ(frames.back().size(), kMaxSpriteParts);
    EXPECT_EQ(frames.back()[0].offset, (Point{30, 8}));
}

// Values that nothing draws are kept as the file has them.
TEST(SpriteFile, KeepsTheValuesThatTheFileCarries) {
    const SpriteFile file = parseSprite(spriteFile(1, {kPlainPart}));
    EXPECT_THAT(file.header, testing::Each(0x01010101));
    EXPECT_THAT(file.frames[0].values, testing::Each(0x02020202));
    // The five filler bytes after a part are a four-byte value and a one-byte flag.
    EXPECT_EQ(file.frames[0][0].value, 0x03030303);
    EXPECT_TRUE(file.frames[0][0].flag);
}

class SpriteTest : public EngineTest {
protected:
    SpriteTest() {
        setFullLcd(true);
        // The scene owns the layer; xGame.layer is a plain pointer to it.
        xGame.layer = &director.runningScene().addChild(std::make_unique<engine::Layer>());
        for (const auto& file : std::filesystem::directory_iterator(base::contentFolder() + "unpacked")) {
            const std::string name = file.path().filename();
            // Links all sprite files, but of the other files just those with the character's
            // number anywhere in their name.
            if (name.ends_with(".spt") || name.find(std::to_string(kCharacter)) != std::string::npos) {
                std::filesystem::create_symlink(file.path(), nativePath(name));
            }
        }
    }

    static void load(const std::string& bytes) {
        writeNativeFileData("spt50.spt", bytes);
        loadSpriteData(kTestMotion, View::Front);
    }

    std::vector<engine::Quad> draw(Motion motion, int frame = 0, Facing facing = Facing::DownLeft) {
        // Takes away what the previous call drew, so that the returned quads belong to this call
        // alone.
        xGame.layer->removeChildByTagRKV(kThisFrameTag);
        drawCharacter(face, motion, frame, 400, 358, facing);
        return director.record().quads();
    }

    XFACE face{.id = kCharacter};
};

TEST_F(SpriteTest, RandomlyDamagedFilesLoadAndDrawWithinBounds) {
    // The seed is fixed and the standard defines this generator's output, so a failing round can
    // be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = spriteFile(2, {kPlainPart, kHeadPart, kPlainPart});
        // Every tenth round overwrites most of the file; the others change at most 12 bytes, which
        // leaves enough intact to get deep into the parser.
        const int damage = round % 10 == 0 ? countOf(bytes) * 3 : 12;
        for (int i = 0; i < damage; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        load(bytes);
        // Even a frame without parts takes 40 + 4 bytes, which limits the frames whatever count
        // the damaged file claims. At 370 bytes that is 8.
        EXPECT_LE(spriteOf(kTestMotion).frames.size(), bytes.size() / 44);
        // Rounds go through both frames and both facings in all four pairings, also when damage
        // has left fewer frames.
        draw(kTestMotion, round % 2, Facing{round / 2 % 2});
        if (round % 10 == 1) director.screenshot();
    }
}

TEST_F(SpriteTest, AMissingFileChangesNothingAndAnUnknownMotionIsEmpty) {
    load(spriteFile(2, {kPlainPart}));
    // Loading empty data leaves the two frames from before in place, as the two steps below show:
    // one to the second frame, then one back to 0, reported as true.
    load("");
    int frame = 0;
    EXPECT_FALSE(prcSprit(kTestMotion, frame));
    EXPECT_TRUE(prcSprit(kTestMotion, frame));
    EXPECT_EQ(frame, 0);
    // Frame 2 is one past the last, and 4 is no valid facing. Both draw nothing at all, not even
    // the hair.
    EXPECT_THAT(draw(kTestMotion, 2), testing::IsEmpty());
    EXPECT_THAT(draw(kTestMotion, 0, Facing{4}), testing::IsEmpty());

    for (const Motion motion : {Motion{-1}, Motion::None, Motion{kMotionCount}}) {
        EXPECT_FALSE(loadSpriteData(motion, View::Front));
        // A motion without frames reports its end at once, so a caller that waits for the end
        // isn't kept waiting.
        EXPECT_TRUE(prcSprit(motion, frame));
        EXPECT_THAT(draw(motion), testing::IsEmpty());
    }
}

TEST_F(SpriteTest, PartsLieAroundTheAnchorAndMirrorWithTheFacing) {
    const PartRecord hiddenAndTurned{0, 0, 0, 20, 10, 0, 0, 90, 1, 0};
    load(spriteFile(1, {hiddenAndTurned, kPlainPart}));
    // With the anchor at x = 400, the part spans 420 to 440. Mirrored, it spans 360 to 380, the
    // same distances on the other side.
    for (const auto& [facing, left] : {std::pair{Facing::DownLeft, 420}, std::pair{Facing::DownRight, 360}}) {
        const auto quads = draw(kTestMotion, 0, facing);
        ASSERT_EQ(quads.size(), 2U);  // the hair behind the body, and the one part
        EXPECT_EQ(quads.back().bounds(), engine::Rect(left, 303, 20, 10));
    }
}

TEST_F(SpriteTest, EyesFollowTheExpressionAndTheBlinkCountdown) {
    load(spriteFile(1, {kHeadPart}));
    // Each call draws the character anew and so moves the countdown on; the number and order of
    // calls matter. The third quad is the eyes, and this source is their closed picture.
    const auto eyesClosed = [&] { return draw(kTestMotion).at(2).source == engine::Rect(64, 0, 64, 64); };

    face.blinkCountdown = 3;
    // From 3, the four draws give open, closed, closed and open, and the last one starts a new
    // countdown of at least 10.
    for (const bool closed : {false, true, true, false}) EXPECT_EQ(eyesClosed(), closed);
    EXPECT_GE(face.blinkCountdown, 10);

    // This value makes the face follow sharedFace instead of counting for itself.
    face.blinkCountdown = kSharedCountdown;
    for (const int shared : {1, 2}) {
        sharedFace.blinkCountdown = shared;
        EXPECT_EQ(eyesClosed(), shared == 1);
    }

    xActData[toInt(kTestMotion)] = Expression::EyesClosed;
    EXPECT_TRUE(eyesClosed());
}

TEST_F(SpriteTest, TheLoadingCardsCharacterDancesAtDoubleSize) {
    support::loadRealTables();
    loadCharacterSprites();
    xLoading.cardCharacter = kCharacter;
    xLoading.cardDance = xDance.byGrade.back()[0];
    // Clears the frame before drawing, so that quad 0 is the hair of this frame, the rearmost
    // quad.
    const auto hairBehind = [&] {
        sweepFrame();
        drawLoadingCharacter();
        return director.record().quads().at(0);
    };

    const engine::Quad first = hairBehind();
    EXPECT_TRUE(sees(characterData(kCharacter).name));
    // Allows one pixel for rounding.
    EXPECT_GE(first.bounds().width, 2 * first.source.width - 1);
    // Together with the call below, this makes five more frames, by which time the pose must have
    // moved.
    for (int frame = 0; frame < 4; ++frame) hairBehind();
    EXPECT_NE(hairBehind().bounds(), first.bounds());

    // It blinks with everybody else, whichever dance of the highest grade it has. (Its first frames show the face.)
    const engine::Rect closedEyes(64, 0, 64, 64);
    for (const int dance : xDance.byGrade.back()) {
        SCOPED_TRACE(dance);
        xLoading.cardDance = dance;
        for (const int blink : {1, 5}) {
            sharedFace.blinkCountdown = blink;
            // Starts the dance over for each blink value, since a later frame may turn the face
            // away and show no eyes in either case.
            xLoading.cardSpriteFrame = 0;
            sweepFrame();
            drawLoadingCharacter();
            const auto quads = director.record().quads();
            // Searches all the quads, because the place of the eyes among them isn't fixed here.
            const bool closed =
                std::ranges::any_of(quads, [&](const engine::Quad& quad) { return quad.source == closedEyes; });
            EXPECT_EQ(closed, blink == 1);
        }
    }
}

// The guests' actions and the bartender's work use motions past the numbered ranges, and any of them can be seen
// from behind; without both views their characters would go undrawn.
TEST_F(SpriteTest, EveryMotionThatTheTablesAndTheStaffUseIsLoadedInBothViews) {
    support::loadRealTables();
    loadCharacterSprites();
    // The bartender's motion is put in by hand, as the tables below hold only what guests do.
    std::set<Motion> used{Motion::MixDrink};
    for (const AiAction& action : xAi.actions) used.insert({action.walkAnimation, action.animation});
    for (const AiResponse& response : xAi.responses) used.insert(response.animation);
    // Both values mark an entry without an animation, for which there is nothing to load.
    used.erase(Motion::None);
    used.erase(Motion{kNone});
    // Makes sure that the set really holds the motions past the numbered ranges; otherwise the
    // loop below could pass without trying them.
    for (const Motion beyond : {Motion::WantSong, Motion::WantShow, Motion::Angry}) EXPECT_TRUE(used.contains(beyond));

    for (const Motion motion : used) {
        for (const View view : {View::Front, View::Back}) {
            EXPECT_FALSE(spriteOf(motion, view).frames.empty()) << toInt(motion) << (view == View::Back ? " back" : "");
        }
    }
}

TEST_F(SpriteTest, EveryMotionAndDanceOfTheContentIsAShortLoopOfItsOwn) {
    support::loadRealTables();
    loadCharacterSprites();
    // The check of the clothes' heights below needs this character's pictures.
    loadFaceImg(kCharacter);
    // Those past the numbers up to 177, and the back views past 175, are loaded too: their characters would go undrawn.
    std::vector<Motion> motions{Motion::MixDrink, Motion::WantSong, Motion::WantShow, Motion::Angry};
    for (int number = 100; number <= 175; ++number) motions.push_back(Motion{number});
    for (const int dance : xDance.all) motions.push_back(danceData(dance).animation);

    // Holds the part offsets of a whole motion as one list of numbers, for each motion and view.
    // insert reports a repeat, so two motions that move alike fail, and so would one motion listed
    // twice.
    std::set<std::vector<int>> paths;
    for (const Motion motion : motions) {
        for (const View view : {View::Front, View::Back}) {
            SCOPED_TRACE(toInt(motion));
            const auto& frames = spriteOf(motion, view).frames;
            EXPECT_THAT(frames.size(), testing::AllOf(testing::Ge(10U), testing::Le(90U)));

            std::vector<int> path;
            for (const SpriteFrame& frame : frames) {
                ASSERT_GE(frame.size(), 14);
                for (const SpritePart& part : frame) {
                    // Parts of any type but Top, the head included, are measured against the
                    // bottom garment.
                    const Garment garment = part.type == SpritePartType::Top ? Garment::Top : Garment::Bottom;
                    // A part reaching below the picture's last row would have nothing to show
                    // there. ASSERT ends the test at the first one, which avoids a message for
                    // each later frame.
                    ASSERT_LE(part.source.y + part.height, clothesImg(kCharacter, garment, view)->height);
                    path.insert(path.end(), {part.offset.x, part.offset.y});
                }
            }
            EXPECT_TRUE(paths.insert(path).second);
        }
    }
}

}  // namespace
