// The three panels that break down the level and fame, the excitement and the guest count.

#include "club/counters.h"
#include "club/hud/hud.h"
#include "club/hud/widgets.h"
#include "club/world_map.h"
#include "runtime/button.h"
#include "runtime/names.h"
#include "runtime/pictures.h"
#include "runtime/text.h"
#include "runtime/text_format.h"
#include "server/player.h"

namespace {

constexpr Color kTextColor{124, 118, 82};
constexpr int kShareHeight = 20;

// 1250 of 3000 becomes "(1,250/3,000)".
std::string outOf(int value, int total) {
    return format("(%s/%s)", setCommaNum(value).c_str(), setCommaNum(total).c_str());
}

// Positions are relative to the panel's centre, and the text colour is the one drawUiInfo has set.
void drawLevelAndFame(int x, int y) {
    const int grade = getFameGrade(xPlayer.fame);
    gDrawString(x - 60, y - 74, format("Lv.%d", xPlayer.lv) + outOf(xPlayer.expInLevel, xPlayer.expSpan), Anchor::Left,
                20);
    {
        // Ends with its block, so that only the icon shrinks and not the text after it.
        ScopedScale scale(80);
        drawFameGradeIcon(x - 77, y - 28, xPlayer.fame);
    }
    gDrawString(x - 60, y - 28, getFameGradeName(grade) + outOf(xPlayer.fame, getFameGradeMax(grade)), Anchor::Left,
                20);

    int shareY = y + 5;
    // In the order of the lines from top to bottom, at y + 5, y + 25 and y + 45.
    for (const int share : {xInteriorTotals.beatBoxes, xPlayer.staffFame, xPlayer.relationshipSum}) {
        gDrawString(x + 100, shareY, std::to_string(share), Anchor::Right, 18);
        shareY += kShareHeight;
    }
}

// Each share loses its fraction as it is added.
std::string wholePercentOf(std::span<const float> shares) {
    int sum = 0;
    // Shares of 10.6 and 5.7 give 10, then 15.7 cut to 15.
    for (const float share : shares) sum = static_cast<int>(sum + share);
    return format("%d%% ", sum);
}

void drawExcitement(int x, int y) {
    const Excitement& excitement = xWorldMap.excitement;
    // One array for both the sum and the lines below it, so its order is also that of the lines.
    const std::array staff{excitement.dj, excitement.dancers, excitement.bartenders, excitement.ticketer};
    gDrawString(x - 58, y - 85, wholePercentOf(excitement.guests), Anchor::Center, 25);
    gDrawString(x - 58, y - 37, wholePercentOf(staff), Anchor::Center, 25);
    for (int i = 0; i < countOf(staff); ++i) {
        gDrawString(x + 110, y - 6 + kShareHeight * i, format("%.0f%% ", staff[i]), Anchor::Right, 18);
    }
}

void drawGuestGrades(int x, int y) {
    for (int grade = 0; grade < countOf(xWorldMap.guestsByGrade); ++grade) {
        const int guests = xWorldMap.guestsByGrade[grade];
        // An empty club would divide by zero, so it shows 0%. The division drops the fraction: 1
        // guest of 3 is 33%.
        const int percent = xWorldMap.guestsCounted > 0 ? guests * 100 / xWorldMap.guestsCounted : 0;
        // Grade 0 is the lowest line, and each higher grade stands 30 pixels above the one before.
        gDrawString(x - 10, y + 86 - 30 * grade, format("%d명(%d%%)", guests, percent), Anchor::Left, 18);
    }
}

struct PanelLayout {
    Point at;
    // Not the panel's own number: Excitement is panel 1 but has picture 0.
    int picture;  // of imgUiInfo
    void (*drawValues)(int x, int y);
};

// By InfoPanel.
constexpr PanelLayout kPanels[] = {
    {{270, 230}, 1, drawLevelAndFame},
    {{lcdW - 250, 260}, 0, drawExcitement},
    {{lcdW - 100, 230}, 3, drawGuestGrades},
};

}  // namespace

void drawUiInfo(int x, int y, InfoPanel panel) {
    const PanelLayout& layout = kPanels[toInt(panel)];
    // Also records the area by which closeInfoPanel recognises a press on the panel.
    drawButton(xUiInfo.areas[toInt(panel)], imgUiInfo[layout.picture], x, y);
    // Has to come before drawValues, as none of those functions sets a colour.
    gSetColor(kTextColor);
    layout.drawValues(x, y);
}

void drawUiInfoPanels() {
    for (int panel = 0; panel < countOf(kPanels); ++panel) {
        if (xUiInfo.open[panel]) drawUiInfo(kPanels[panel].at.x, kPanels[panel].at.y, InfoPanel{panel});
    }
}
