/*
 * Sets the two sale flags of xEventCompose from its percentages by grade; one value above zero is
 * enough to raise a flag.
 */
#include "manage/compose.h"

namespace {

bool anyDiscount(const std::array<int, 6>& percents) {
    return std::any_of(percents.begin(), percents.end(), [](int percent) { return percent > 0; });
}

}  // namespace

void prcEventCompose() {
    XEVENTCOMPOSE& event = xEventCompose;
    event.characterDiscount = anyDiscount(event.characterForGold) || anyDiscount(event.characterForPop);
    event.danceDiscount = anyDiscount(event.danceForGold);
}
