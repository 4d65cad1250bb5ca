/*
 * Draws icons from two sources: frames of the atlases, found through a table by icon number, and
 * sets of numbered files that are loaded when first drawn. Both end in drawSized, which sets the
 * scale for that one drawing. An icon with a text goes through drawIconBeforeText, which draws the
 * icon and hands back the place of the text, so that the plain and the bold version share one
 * layout.
 */
#include "runtime/icons.h"

#include "runtime/text.h"

namespace {

// By icon number. A number without an icon has 0, the first frame of the first atlas.
constexpr std::array kIconFrames{1000, 1001, 1002, 1003, 0,    1004, 1005, 0,    0,    0,    0, 1006, 1007, 1008, 1009,
                                 1010, 1011, 1012, 1013, 1014, 1015, 0,    1016, 1017, 1018, 0, 0,    0,    1019};
// The kinds lie six frames apart, so packs 0 to 5 stay within their kind: pack 2 of Pop is 1047 +
// 2 = 1049.
constexpr std::array kFirstShopIconFrames{1041, 1047, 1053, 1059};

// By size. At 100 the current scale stays.
constexpr std::array kIconPercents{35, 55, 60, 100, 170};
constexpr std::array kGiftBoxPercents{35, 55, 70, 100, 150};
constexpr std::array kGachaIconPercents{20, 25, 30, 40, 100};

base::Loaded<std::array<XIMG, 128>> imgDanceIcon = pictureSet<128>("danceicon%d.chs");
base::Loaded<std::array<XIMG, 2048>> imgCharacterIcon = pictureSet<2048>("charactericon%d.chs");
base::Loaded<std::array<XIMG, 32>> imgThemeIcon = pictureSet<32>("themeicon%d.chs");
base::Loaded<std::array<XIMG, 64>> imgGiftBox = pictureSet<64>("giftbox%d.chs");
base::Loaded<std::array<XIMG, 64>> imgGachaIcon = pictureSet<64>("gachaicon%d.chs");
base::Loaded<std::array<XIMG, 128>> imgBarItem = pictureSet<128>("baritem%d.chs");

// iconOf casts other enums to Icon without a check, so a number beyond the table can arrive here;
// it gets 0, like a gap in the table.
int frameOf(Icon icon) { return inRange(toInt(icon), kIconFrames) ? kIconFrames[toInt(icon)] : 0; }

void drawSized(const Cutout& cutout, float x, float y, int percent, Anchor anchor) {
    // 100 stands for the scale already in force, so a caller can set its own ScopedScale around
    // the call.
    ScopedScale scale(percent == 100 ? xDraw.scale : percent);
    drawImg(cutout, x, y, anchor);
}

void drawFromSet(std::span<XIMG> set, int id, int x, int y, int percent = 100) {
    if (XIMG* img = elementAt(set, id)) drawSized(loadImg(*img), x, y, percent, Anchor::Center);
}

struct TextPlace {
    int x = 0;
    Anchor anchor = Anchor::Left;
};

// Draws the icon of an icon and a text, and says where the text goes.
std::optional<TextPlace> drawIconBeforeText(Icon icon, IconSize size, int textWidth, int x, int y, Anchor anchor) {
    // The text ends at x and the icon ends where the text begins, so the icon's width is not
    // needed.
    if (anchor == Anchor::Right) {
        drawIcon(x - textWidth, y, icon, size, Anchor::Right);
        return TextPlace{x, Anchor::Right};
    }
    // With another anchor neither the icon nor the text is drawn.
    if (anchor != Anchor::Left && anchor != Anchor::Center) return {};
    const int iconWidth = getIconSize(icon, size);
    // Centres icon and text as one block: with x 640, a text of 100 and an icon of 40, the icon
    // starts at 570 and the text at 610, ending at 710.
    const int start = anchor == Anchor::Left ? x : x - (textWidth + iconWidth) / 2;
    drawIcon(start, y, icon, size, Anchor::Left);
    return TextPlace{start + iconWidth, Anchor::Left};
}

}  // namespace

void drawIcon(float x, float y, Icon icon, IconSize size, Anchor anchor) {
    drawSized(atlasFrame(frameOf(icon)), x, y, kIconPercents[toInt(size)], anchor);
}

int getIconSize(Icon icon, IconSize size) {
    // These icons are still drawn, but take no room: a text anchored Left or Center starts at the
    // icon's own left edge.
    if (frameOf(icon) == 0 || icon == Icon::PartyScore || icon == Icon::TimeBonus || size == IconSize::Large) return 0;
    // Full counts as 100 % of the frame here, whatever the current scale is. A frame 50 wide takes
    // 30 at Medium.
    return kIconPercents[toInt(size)] * atlasFrame(frameOf(icon)).w / 100;
}

void drawIconString(Icon icon, IconSize iconSize, std::string_view text, int x, int y, Anchor anchor, int size) {
    if (const auto place = drawIconBeforeText(icon, iconSize, getLabelWidth(text, size), x, y, anchor)) {
        gDrawString(place->x, y, text, place->anchor, size);
    }
}

void drawIconStringBold(Icon icon, IconSize iconSize, std::string_view text, int x, int y, Anchor anchor, int size,
                        Color color, Color outline) {
    if (const auto place = drawIconBeforeText(icon, iconSize, getLabelWidth(text, size, true), x, y, anchor)) {
        gDrawStringBold(place->x, y, text, place->anchor, size, color, outline);
    }
}

void drawShopIcon(ShopIcon kind, int pack, int x, int y) { drawPacker(kFirstShopIconFrames[toInt(kind)] + pack, x, y); }

void drawDanceIcon(int x, int y, int dance) { drawFromSet(imgDanceIcon, dance, x, y); }
void drawCharacterIcon(int x, int y, int character) { drawFromSet(imgCharacterIcon, character, x, y); }
void drawThemeIcon(int x, int y, int theme) { drawFromSet(imgThemeIcon, theme, x, y); }

void drawGiftBox(int x, int y, int box, IconSize size) {
    drawFromSet(imgGiftBox, box, x, y, kGiftBoxPercents[toInt(size)]);
}

void drawIconGacha(int x, int y, int product, GachaIconSize size) {
    drawFromSet(imgGachaIcon, product, x, y, kGachaIconPercents[toInt(size)]);
}

void drawBarItem(int x, int y, int drink, int percent) {
    XIMG* img = elementAt(imgBarItem, drink);
    if (!img) return;
    // A drink shows from the frame after the one that loads it.
    if (img->loaded()) drawSized(*img, x, y, percent, Anchor::Center);
    loadImg(*img);
}

// The next drawing loads a freed picture again, since freeImg keeps its file and number.
void freeDanceAndCharacterIcons() { freePictures({imgDanceIcon, imgCharacterIcon}); }
