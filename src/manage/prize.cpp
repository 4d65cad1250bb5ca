#include "manage/prize.h"

#include "runtime/icons.h"
#include "runtime/tables/characters.h"

std::span<const int> collectibles(Prize prize) {
    if (prize == Prize::Dance) return xDance.all;
    return xStreetCharacters.all;
}

int gradeOf(Prize prize, int item) { return prize == Prize::Dance ? danceData(item).grade : characterData(item).grade; }

std::string_view nameOf(Prize prize, int item) {
    return prize == Prize::Dance ? danceData(item).name : characterData(item).name;
}

bool isCollected(Prize prize, int item) {
    return prize == Prize::Dance ? danceData(item).collected : characterData(item).collected;
}

void drawPrizeIcon(Prize prize, int item, int x, int y) {
    prize == Prize::Dance ? drawDanceIcon(x, y, item) : drawCharacterIcon(x, y, item);
}
