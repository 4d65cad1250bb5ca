/*
 * Turns a reward, which is a kind with a value, into a text, an icon or a payment. The value is an
 * amount for currencies and experience, and a key into a table for things such as songs or
 * characters. Texts pass through showsTextOf, which decides by the open screen and modal whether
 * there is room. Icons go straight to a drawing function that takes a size, or through
 * drawRewardPicture, which sets the scale itself. payReward changes the balances for five kinds
 * and does nothing for the rest.
 */
#include "progress/rewards.h"

#include "club/counters.h"
#include "club/floor/objects.h"
#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/pictures.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/gifts.h"
#include "runtime/tables/sales.h"
#include "runtime/tables/songs.h"
#include "runtime/text_format.h"
#include "social/guest_book.h"

namespace {

// Percentages by IconSize. At 100 the current scale stays.
using Sizes = std::array<int, 5>;
constexpr Sizes kPictureSizes{35, 40, 50, 65, 100};
constexpr Sizes kSongSizes{35, 40, 50, 110, 100};
constexpr Sizes kRoseSizes{35, 55, 60, 100, 170};

base::Loaded<std::array<XIMG, 128>> imgPackageIcon = pictureSet<128>("packageicon%d.chs");

// The scale lasts as long as the returned object, so the caller has to keep it in a variable while
// drawing.
ScopedScale scaledTo(const Sizes& sizes, IconSize size) {
    const int percent = sizes[toInt(size)];
    // An entry of 100 hands back the scale already in force, so the caller's own scale shows
    // through. Pictures and songs have it at the last size, roses at the one before, where their
    // last is 170.
    return ScopedScale(percent == 100 ? xDraw.scale : percent);
}

bool showsTextOf(RewardKind kind) {
    constexpr std::array kRewardLists{Screen::QuestInfo, Screen::LvUp, Screen::EventQuestInfo, Screen::MissionQuestInfo,
                                      Screen::EventLvUp};
    const bool listed = contains(kRewardLists, xWorldMap.screen);
    const bool questResult = playState == PlayState::QuestResult;
    const bool named = listed || questResult || onScreen(Screen::Mail);
    switch (kind) {
        case RewardKind::Interior:
        case RewardKind::Character:
        case RewardKind::Dance: return named || onScreen(Screen::HotDeal);
        case RewardKind::Song: return named;
        case RewardKind::DrawTicket: return named || onScreen(Screen::EventTodayBonus);
        case RewardKind::Package:
            // Stricter than `named`: in the mail a package shows its name only with the result
            // modal open over the gifts tab, and that modal alone is not enough elsewhere.
            return listed || onScreen(Screen::EventTodayBonus) ||
                   (onScreen(Screen::Mail) && questResult && xMail.tab == MailTab::Gifts);
        // Never named through setGiftTypeText, although rewardText has a name for it.
        case RewardKind::GiftBox: return false;
        // Amounts are shown on every screen.
        default: return true;
    }
}

// The rewards whose icons do not know sizes of their own.
void drawRewardPicture(int x, int y, Reward reward, IconSize size) {
    const auto [kind, value] = reward;
    // Not used by name, but it must live until the picture is drawn.
    const ScopedScale scale = scaledTo(kind == RewardKind::Song    ? kSongSizes
                                       : kind == RewardKind::Roses ? kRoseSizes
                                                                   : kPictureSizes,
                                       size);
    switch (kind) {
        case RewardKind::Character: return drawCharacterIcon(x, y, value);
        case RewardKind::Dance: return drawDanceIcon(x, y, value);
        case RewardKind::Package: return drawPackageIcon(packageData(value).eventNumber, x, y);
        case RewardKind::Roses: return drawImg(imgRoseIcon, x, y);
        case RewardKind::Song:
            // A song has no icon of its own: the sheet is cut into kGenreCount rows, and the
            // song's genre picks one.
            return drawImg(whole(imgMusicThemeIcon[0]).row(toInt(songData(value).genre), kGenreCount), x, y);
        default: return;
    }
}

}  // namespace

std::string rewardText(Reward reward) {
    const auto [kind, value] = reward;
    switch (kind) {
        // 1234567 becomes 1,234,567; the other amounts below are plain digits.
        case RewardKind::Gold: return setCommaNum(value);
        case RewardKind::Pop:
        case RewardKind::Hearts:
        case RewardKind::Notes:
        case RewardKind::Exp:
        case RewardKind::Fame:
        case RewardKind::UnboxedPop:
        case RewardKind::Roses: return std::to_string(value);
        case RewardKind::Interior: return interiorData(value).name.str();
        case RewardKind::Character: return characterData(value).name.str();
        case RewardKind::Dance: return danceData(value).name.str();
        case RewardKind::Song: return songData(value).name.str();
        case RewardKind::GiftBox: return giftData(value).name.str();
        // A fixed word for every ticket; the value only chooses the icon in drawIconGiftType.
        case RewardKind::DrawTicket: return "뽑기권";
        case RewardKind::Package: return packageData(value).name.str();
        default: return {};
    }
}

// The single space stands for a text held back by the screen. A kind without any text passes
// showsTextOf and gives an empty string instead.
std::string setGiftTypeText(Reward reward) { return showsTextOf(reward.kind) ? rewardText(reward) : " "; }

void drawIconGiftType(int x, int y, Reward reward, IconSize size, Anchor anchor) {
    const auto [kind, value] = reward;
    switch (kind) {
        case RewardKind::Gold: return drawIcon(x, y, Icon::Gold, size, anchor);
        case RewardKind::Pop:
        case RewardKind::UnboxedPop: return drawIcon(x, y, Icon::Pop, size, anchor);
        case RewardKind::Hearts: return drawIcon(x, y, Icon::Heart, size, anchor);
        case RewardKind::Notes: return drawIcon(x, y, Icon::Beat, size, anchor);
        case RewardKind::Exp: return drawIcon(x, y, Icon::Exp, size, anchor);
        case RewardKind::Fame: return drawIcon(x, y, Icon::Fame, size, anchor);
        // The position in IconSize is carried over as a MenuIconSize, so both enums must list
        // their sizes in the same order. The same goes for GachaIconSize below.
        case RewardKind::Interior: return drawObjMenu(value, x, y, MenuIconSize{toInt(size)});
        case RewardKind::GiftBox: return drawGiftBox(x, y, value, size);
        case RewardKind::DrawTicket: return drawIconGacha(x, y, gachaData(value).icon, GachaIconSize{toInt(size)});
        default: return drawRewardPicture(x, y, reward, size);
    }
}

void drawPackageIcon(int eventNumber, int x, int y) {
    // A number outside the set gives null, and then nothing is drawn.
    if (XIMG* icon = elementAt(imgPackageIcon, eventNumber)) drawImg(loadImg(*icon), x, y);
}

void payReward(Reward reward, std::string_view label) {
    // Adds to the balance and reports the same value, so the two cannot drift apart.
    const auto gain = [&](void (*add)(int), Currency currency) {
        add(reward.value);
        trackGain(currency, label, reward.value);
    };
    switch (reward.kind) {
        case RewardKind::Gold: return gain(setGold, Currency::Gold);
        case RewardKind::Pop: return gain(setPop, Currency::Pop);
        case RewardKind::Hearts: return gain(setHeart, Currency::Hearts);
        case RewardKind::Notes: return gain(setBeat, Currency::Notes);
        // Experience is no Currency, so it is added without a report and `label` goes unused.
        case RewardKind::Exp: return setExp(reward.value);
        default: return;
    }
}
