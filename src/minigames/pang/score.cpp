/*
 * Scores a burst chain and starts the effects, sounds and dances that go with it. popPangChain()
 * counts the combo first, because the gain, the cheer and the audience depend on xPang.combo, then
 * empties the cells and adds the gain to xPang.score. The sums stay there until recordPangScore()
 * counts the finished round. A block's colour picks a slot among a character's Pang dances, which
 * decides the dance's points and, in a couple round, the bonus.
 */
#include "minigames/pang/score.h"

#include "club/inventory.h"
#include "minigames/pang.h"
#include "minigames/pang/banners.h"
#include "minigames/pang/chain.h"
#include "minigames/pang/effects.h"
#include "minigames/pang/stage.h"
#include "progress/quests.h"
#include "runtime/numbers.h"
#include "runtime/save.h"
#include "runtime/sound.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/tuning.h"
#include "server/player.h"

namespace {

constexpr int kComboWindowMillis = 2000;
constexpr int kCombosPerCheer = 3;
constexpr int kFriendPercentPerStar = 2;

constexpr std::array kCheers{Sound::VoiceGood, Sound::VoiceGreat, Sound::VoiceExcellent, Sound::VoicePerfect};
constexpr std::array kCoupleCheers{Sound::VoiceWow, Sound::VoiceLetsGo, Sound::VoiceYeah, Sound::VoiceLovely,
                                   Sound::VoiceFantastic};

constexpr Point kCoupleScoreAt{310, cy + 250};
constexpr Point kFriendsScoreAt{340, cy + 175};
constexpr Point kCoupleHeartAt{cx - 320, cy};

void countCombo(Point at) {
    const std::int64_t since = xCalendar.millis - std::exchange(xPang.lastChainMillis, xCalendar.millis);
    // Chains at 10000, 11500 and 13500 ms, with none before, give combos 0, 1 and 0, since a gap
    // of 2000 is already too long.
    xPang.combo = since < kComboWindowMillis ? xPang.combo + 1 : 0;
    xPang.maxCombo = std::max(xPang.maxCombo, xPang.combo);
    if (xPang.combo > 0) makePangCombo(at, xPang.combo);
}

void startPangCoupleBonus() {
    showPangCoupleBonus();
    setQuest(QuestCode::CoupleDanceBonus, kNone, 1);
    playSnd(randomElement(kCoupleCheers));
    makePangCoupleEff(kCoupleHeartAt);
}

void setPangScore(int length, int color) {
    const int danceScore = danceData(pangDanceOf(xPlayer.mainCharacter, color)).score;
    // With 100 for a block and 50 for the dance, a chain of 5 gives 100 * 3 + 50 = 350; a combo of
    // 4 then adds 350 * 4 / 100 = 14.
    PangScore gain{.base = tuning(Tuning::PangBlockScore) * (length - 2) + danceScore};
    gain.character = gain.base * characterData(userCharacter(xPlayer.mainCharacter).index).pangScorePercent / 100;
    gain.combo = gain.base * xPang.combo / 100;
    playSnd(curveAt(kCheers, xPang.combo / kCombosPerCheer));
    if (isCoupleColor(color)) {
        // The total is taken before couple is set, so the bonus repeats what the chain has earned
        // so far.
        gain.couple = gain.total();
        startPangCoupleBonus();
    }
    setPangScoreEff(isCouplePang() ? kCoupleScoreAt : kFriendsScoreAt, isCoupleColor(color), gain.total());

    PangScore& score = xPang.score;
    score.base += gain.base;
    score.character += gain.character;
    score.combo += gain.combo;
    score.couple += gain.couple;
    // Worked out anew from the whole sum, so the rounding of single chains doesn't add up.
    score.friends = score.total() * pangFriendPercent(xPang.partners) / 100;
}

}  // namespace

int pangDanceOf(int characterKey, int color) { return userCharacter(characterKey).pangDances[color]; }

bool sharesPangDance(int characterKey, int color) {
    const int dance = pangDanceOf(xPlayer.mainCharacter, color);
    // Two empty slots don't count as a shared dance.
    return dance != kNone && dance == pangDanceOf(characterKey, color);
}

// The mode is tested first because a Friends round may have no partner to index.
bool isCoupleColor(int color) { return isCouplePang() && sharesPangDance(xPang.partners[0].characterKey, color); }

int pangFriendPercent(const PangPartners& partners) {
    int stars = 0;
    for (const PangPartner& partner : partners)
        stars += characterData(userCharacter(partner.characterKey).index).grade + 1;
    // Partners of grades 2 and 0 make 3 + 1 = 4 stars, so 8 percent.
    return stars * kFriendPercentPerStar;
}

void popPangChain() {
    const auto& links = xPangChain.links;
    const int color = pangBlock(links[0].cell).color;
    countCombo(pangCellCenter(links[links.size() / 2].cell));
    for (const PangLink& link : links) {
        makePangEff(link.cell, color);
        delPangObj(link.cell);
    }
    checkBlankPang();
    setPangScore(links.size(), color);
    setPangAct(color);
}

void recordPangScore() {
    const int score = xPang.score.withFriends();
    setQuest(isCouplePang() ? QuestCode::CouplePangScore : QuestCode::FriendsPangScore, kNone, score);
    if (int& best = xSaveGame.pangBestScores[toInt(xPang.mode)]; score > best) {
        best = score;
        gameSave(SaveSlot::Game);
    }
}
