// What the game counts on in its own tables, as they arrive in its records.
#include <gtest/gtest.h>

#include <set>

#include "runtime/tables.h"
#include "support/real_tables.h"

namespace {

// Loads the tables anew before each test, so that no test sees records changed by another.
class TableContent : public testing::Test {
    void SetUp() override { support::loadRealTables(); }
};

constexpr int kTutorialItems[] = {11, 10008, 20025, 30027, 80103, 140009};
constexpr int kFirstDj = 0;

const auto& shopList(InteriorKind kind) { return xInterior.shopLists[toInt(kind)]; }

TEST_F(TableContent, EveryServedTableIsKnown) {
    std::set<TableType> types;
    // An unrecognised name fails the first check. Two files that map to one type would leave the
    // set short of 29 and fail the second.
    for (const auto& file : support::realTableFiles()) types.insert(getExcelTypeNum(file.name));
    EXPECT_FALSE(types.contains(TableType::Unknown));
    EXPECT_EQ(types.size(), 29u);  // all but the resource index and the dialogs
}

TEST_F(TableContent, CharactersCanWorkAndVisit) {
    // The excitement that character 0 brings alone, with the job's share added. Each street
    // character's requirement below has to be within it, so that none is shut out at the start.
    const int startingExcitement = characterData(kFirstDj).excitement + characterData(kFirstDj).jobPercent;
    std::set<std::pair<int, Job>> gradesAndJobs;
    for (const int id : xStreetCharacters.all) {
        SCOPED_TRACE(id);
        const XCHARACTERDATA& character = characterData(id);
        gradesAndJobs.emplace(character.grade, character.job);
        EXPECT_FALSE(character.name.empty() || character.description.empty());
        // The smallest of the four being positive means that all four are.
        EXPECT_GT(std::min({character.visitPercent, character.income, character.danceSlots, character.power}), 0);
        EXPECT_LE(character.requiredExcitement, startingExcitement);
        EXPECT_GT(character.staySeconds, 60);
        EXPECT_LT(character.jobPercent, 100);
        // Compares two truths, so it works both ways: a DJ needs both performance figures, and
        // nobody else may have both.
        EXPECT_EQ(character.performanceSeconds > 0 && character.performanceNotes > 0, character.job == Job::Dj);
        for (const int drink : character.specialDrinks) EXPECT_TRUE(drink == kNone || drinkData(drink).special);
    }
    // The set drops repeats, so reaching the full product means that each grade has a character
    // for each job.
    EXPECT_EQ(countOf(gradesAndJobs), kGradeCount * kJobCount);
    EXPECT_GT(xStreetCharacters.all.size(), 300);
    // The two shorter lists together have to be as long as the full one, so a character left out
    // of both fails here.
    EXPECT_EQ(xStreetCharacters.common.size() + xStreetCharacters.special.size(), xStreetCharacters.all.size());
    EXPECT_FALSE(xStreetCharacters.common.empty() || xStreetCharacters.special.empty());
    EXPECT_EQ(characterData(204).gender, Gender::Male);
    EXPECT_EQ(characterData(300).gender, Gender::Female);
}

TEST_F(TableContent, DancesFillEveryGradeAndHaveMotionsOfTheirOwn) {
    EXPECT_GE(xDance.all.size(), 36);
    for (const DanceIds& dances : xDance.byGrade) EXPECT_FALSE(dances.empty());
    for (const int dance : xDance.all) {
        // Dance motions lie strictly between MixDrink and 300, apart from the motions for work.
        EXPECT_GT(danceData(dance).animation, Motion::MixDrink);
        EXPECT_LT(toInt(danceData(dance).animation), 300);
    }
    for (int slot = 0; slot < kMaxDanceSlots; ++slot) {
        // The operator's dances are given as ids in the tuning table, and an id that isn't a known
        // dance would lead nowhere.
        EXPECT_TRUE(contains(xDance.all, tuning(Tuning::OperatorDanceBySlot, slot)));
    }
}

TEST_F(TableContent, ItemsFitTheFloorsRules) {
    using enum InteriorKind;
    int items = 0;
    for (const auto& list : xInterior.shopLists) {
        EXPECT_FALSE(list.empty());
        items += list.size();
        for (const int code : list) {
            SCOPED_TRACE(code);
            const InteriorItem& item = interiorData(code);
            const InteriorKind kind = interiorKind(code);
            const auto among = [&](std::vector<InteriorKind> kinds) { return contains(kinds, kind); };
            for (const Footprint& size : item.footprints) {
                EXPECT_GE(std::min(size.w, size.h), 1);
                // Reads as "if it is a table, it covers one tile". The rotation checks below have
                // the same form and say nothing about other kinds.
                EXPECT_TRUE(kind != Table || size.w * size.h == 1);
            }
            EXPECT_GT(item.discountedPrice(), 0);
            EXPECT_TRUE(!among({Bar, DjBooth, Stage}) || item.rotationKind == RotationKind::TwoWay);
            EXPECT_TRUE(!among({InnerWall, OuterWall}) || item.rotationKind == RotationKind::Fixed);
            // An equality demands both directions: stages and ticket booths need an income cap,
            // and no other kind may have one. The two lines below work in the same way.
            EXPECT_EQ(item.incomeCap > 0, among({Stage, TicketBooth}));
            EXPECT_EQ(item.dancerCapacity > 0, kind == Stage);
            // Each music box has to hold more than the notes of recipe 0.
            EXPECT_EQ(item.noteStorage > recipeData(0).notes, kind == MusicBox);
        }
    }
    EXPECT_GE(items, 150);
    // Looked up directly by code, so they are checked whether or not a shop list has them.
    for (const int code : {kDefaultFloorTile, kDefaultInnerWall, kDefaultOuterWall}) {
        EXPECT_FALSE(interiorData(code).name.empty());
    }
}

TEST_F(TableContent, FurnitureIsDrawnOverItsOwnTiles) {
    using enum InteriorKind;
    for (const InteriorKind kind : {MusicBox, DjBooth, Bar, Stage, Table, Chair, TicketBooth}) {
        for (const int code : shopList(kind)) {
            // Adding 1,000,000 to a code gives the same item turned, whose footprint and offset
            // are looked up on their own.
            for (const int turned : {code, code + 1'000'000}) {
                const Footprint size = interiorFootprint(turned);
                // One tile along w goes 48 left and 24 down on the screen, one along h goes 48
                // right and 24 down, and the middle is half of the sum. A footprint of w = 2 and h
                // = 1 has it at (-24, 36).
                const Point middle{24 * (size.h - size.w), 12 * (size.w + size.h)};
                EXPECT_NEAR(interiorDrawOffset(turned).x, middle.x, 16) << turned;
                // Allows offsets from 98 to 2 pixels above the middle, because furniture stands up
                // from its tiles. For a single tile, with its middle at 24, that is -74 to 22.
                EXPECT_NEAR(interiorDrawOffset(turned).y, middle.y - 50, 48) << turned;
            }
        }
    }
}

TEST_F(TableContent, TheTutorialsTargetsAreOpenFromTheStart) {
    for (const int code : kTutorialItems) {
        SCOPED_TRACE(code);
        const InteriorItem& item = interiorData(code);
        EXPECT_FALSE(item.name.empty());
        EXPECT_LE(item.requiredLevel, 1);
        EXPECT_EQ(item.series, kNone);
        // Counts the item itself too, so at most three others may come before it or tie with it in
        // its shop list.
        const auto notLater = [&](int other) { return interiorData(other).listOrder <= item.listOrder; };
        EXPECT_LE(std::ranges::count_if(shopList(interiorKind(code)), notLater), 4);
    }
    EXPECT_LE(std::max({recipeData(0).requiredLevel, drinkData(0).requiredLevel, extensionData(0).requiredLevel,
                        extensionData(1).requiredLevel}),
              1);
    // The minimum being exactly 1 means that at level 1 each of the three can be placed once, and
    // at least one of them no more than once.
    EXPECT_EQ(std::min({levelData(1).musicBoxLimit, levelData(1).barLimit, levelData(1).stageLimit}), 1);

    // The lessons place these at (1, 4) and (1, 7), on a floor of 8 x 8.
    EXPECT_LE(4 + interiorFootprint(10008).h, 7);
    // Starting from row 7 of 8, this item has room for a depth of one tile; the one above can take
    // up to three rows before it reaches this one.
    EXPECT_LE(7 + interiorFootprint(20025).h, 8);
}

TEST_F(TableContent, TheShopHasWhatItsScreensExpect) {
    EXPECT_EQ(xEnlargedData.count, 17);
    EXPECT_LE(xGoldData.count, 5);
    EXPECT_LE(std::max({xHeartData.count, xBeatData.count, xSkinData.count}), 6);
    for (int pack = 0; pack < 12; ++pack) {
        EXPECT_GT(popPackData(pack).price, 0);
        // Packs 0 to 5 are the ordinary ones and 6 to 11 the gifts, so the order of the rows
        // carries meaning.
        EXPECT_EQ(popPackData(pack).gift, pack >= 6);
    }
    for (int pack = 0; pack < xHeartData.count; ++pack) EXPECT_EQ(heartPackData(pack).currency, Currency::Pop);
    for (int pack = 0; pack < xBeatData.count; ++pack) EXPECT_EQ(notePackData(pack).currency, Currency::Pop);
    for (const int drink : xCommonDrinks) EXPECT_EQ(drinkData(drink).currency, Currency::Notes);
    for (int draw = 0; draw < 10; ++draw) {
        // The first four draws need a waiting time after which they are free; draws 4 to 9 need a
        // price instead.
        EXPECT_GT(draw < 4 ? drawProductData(draw).freeSeconds : drawProductData(draw).price, 0);
    }
    for (const int table : {6, 8, 37, 38, 39, 40, 106, 108, 109, 110, 111, 112}) {
        // A draw from a table without entries would have nothing to give.
        EXPECT_FALSE(gachaData(table).entries.empty()) << table;
    }
    EXPECT_GE(xSoundData.size(), 8);
    // Songs may use sound ids below 17 and from 20 to 49.
    for (const XSOUNDDATA& song : xSoundData)
        EXPECT_TRUE(song.soundId < 17 || (song.soundId > 19 && song.soundId < 50));
}

TEST_F(TableContent, GuestsAlwaysHaveSomethingToDo) {
    using enum AiKind;
    const std::set answered{BarOrder,     DjRequest,   TalkToGuest,      FollowGuest,
                            DanceToGuest, MeetPartner, DanceWithPartner, OrderHere};
    for (int row = 0; row <= 97; ++row) {
        if (row == 81 || row == 82) continue;
        SCOPED_TRACE(row);
        const AiAction& action = aiActionData(row);
        EXPECT_NE(action.animation, Motion::None);
        EXPECT_FALSE(action.line.empty() || action.walkLine.empty());
        // Binds rows 0 to 14 alone: none of them may send the guest away, while later rows may.
        EXPECT_TRUE(row > 14 || action.kind != Leave);
        // Works both ways: a kind in the set needs responses to choose from, and a kind outside it
        // must have none.
        EXPECT_EQ(!action.responses.empty(), answered.contains(action.kind));
    }
    int visitorWeights = 0;
    for (int kind = 0; kind < 4; ++kind) visitorWeights += tuning(Tuning::VisitorWeightByKind, kind);
    // The four weights have to add up to 100, so raising one means lowering another.
    EXPECT_EQ(visitorWeights, 100);
    for (int extra = 0; extra <= 10; ++extra) EXPECT_GT(tuning(Tuning::CapacityByExtraWidth, extra), 0);
    EXPECT_GT(tuning(Tuning::FinishNowSecondsPerPop), 0);
}

TEST_F(TableContent, LaddersRise) {
    for (int level = 1; level <= kMaxLevel; ++level) {
        // Level 0 is compared as well, so the table needs a row below the first level.
        EXPECT_GT(levelData(level).expThreshold, levelData(level - 1).expThreshold);
    }
    for (int grade = 1; grade < xRelationShipData.size(); ++grade) {
        EXPECT_GT(relationshipData(grade).minIntimacy, relationshipData(grade - 1).minIntimacy);
    }
    for (const auto& levels : xPartyData) {
        for (int level = 0; level < kPartyLevelCount; ++level) {
            // At level 0 this asks rowAt for row -1, so the first target also has to exceed the
            // score of the row that rowAt falls back on.
            EXPECT_GT(levels[level].targetScore, rowAt(levels, level - 1).targetScore);
        }
    }
    EXPECT_EQ(partyData(PartyConcept::Free, 0).requiredConceptScore, 0);
    EXPECT_EQ(tuning(Tuning::FreeInvitations), 3);
    for (const XPARTYRANKGRADE& grade : xPartyRankGrade) EXPECT_FALSE(grade.rewards.empty());
}

TEST_F(TableContent, TheInfiniteStageStartsEasy) {
    EXPECT_LE(xInfiniteData.size(), 60);
    // Starting from 1 demands at least one card on the first floor. Later floors may keep the size
    // of the one before but never shrink it.
    int deckSize = 1;
    for (const XINFINITEDATA& floor : xInfiniteData) {
        EXPECT_GE(floor.deckSize, deckSize);
        deckSize = floor.deckSize;
        EXPECT_FALSE(floor.opponents.empty());
        for (const InfiniteOpponent& opponent : floor.opponents) EXPECT_FALSE(opponent.dances.empty());
    }

    int opponents = 0;
    for (const InfiniteOpponent& opponent : infiniteData(0).opponents) {
        opponents += characterData(opponent.character).power;
        // Adds the score of each dance to the powers, giving the opponents' full strength before
        // the percentage.
        for (const int dance : opponent.dances) opponents += danceData(dance).score;
    }
    // Multiplies before dividing, since the integer division drops the fraction: a strength of 199
    // at 50 percent counts as 99. Character 0 with the single dance 0 has to be stronger than
    // that.
    EXPECT_LT(opponents * infiniteData(0).opponentPercent / 100, characterData(kFirstDj).power + danceData(0).score);
}

}  // namespace
