/*
 * Checks the text that setGiftTypeText gives for a reward, which depends on the reward and also on
 * the current screen and open modal.
 */
#include "progress/rewards.h"

#include <gtest/gtest.h>

#include "club/world_map.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/sales.h"
#include "runtime/tables/songs.h"

TEST(RewardText, NamesShowOnlyWhereRewardsAreListed) {
    // The character is written at index 3, while the song and the package are appended, so their
    // index 0 in the cases relies on both tables starting empty.
    xCharacterData[3].name = "하루";
    xSoundData.add({.name = "노래"});
    xPackageData.add({.name = "꾸러미"});

    using enum RewardKind;
    // Gold is grouped by thousands and the other amounts are plain digits. A single space means a
    // known reward whose name is not shown there, while an empty string means a bad index such as
    // -7 or an unknown kind such as 15.
    const struct {
        Screen screen;
        PlayState modal;
        Reward reward;
        const char* text;
    } cases[] = {
        {Screen::Floor, PlayState::None, {Gold, 1234567}, "1,234,567"},
        {Screen::Floor, PlayState::None, {Pop, 12345}, "12345"},
        {Screen::Floor, PlayState::None, {Exp, 1500}, "1500"},
        {Screen::Floor, PlayState::None, {Roses, 2000}, "2000"},
        {Screen::Floor, PlayState::None, {Character, 3}, " "},
        {Screen::Floor, PlayState::QuestResult, {Character, 3}, "하루"},
        {Screen::HotDeal, PlayState::None, {Character, 3}, "하루"},
        {Screen::HotDeal, PlayState::None, {Song, 0}, " "},
        {Screen::Mail, PlayState::None, {Song, 0}, "노래"},
        {Screen::EventTodayBonus, PlayState::None, {DrawTicket, 8}, "뽑기권"},
        {Screen::LvUp, PlayState::None, {Package, 0}, "꾸러미"},
        {Screen::Floor, PlayState::QuestResult, {Package, 0}, " "},
        {Screen::Mail, PlayState::None, {Package, 0}, " "},
        {Screen::LvUp, PlayState::None, {GiftBox, 0}, " "},
        {Screen::LvUp, PlayState::None, {Character, -7}, ""},
        {Screen::LvUp, PlayState::None, {RewardKind{15}, 9}, ""},
    };
    for (const auto& [screen, modal, reward, text] : cases) {
        xWorldMap.screen = screen;
        playState = modal;
        EXPECT_EQ(setGiftTypeText(reward), text) << "kind " << toInt(reward.kind) << " on " << toInt(screen);
    }
}
