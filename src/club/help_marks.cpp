/*
 * Finds and clears marks by kind and target; marks the player has just left show only while
 * visiting, and clearing keeps the entry's place in the list.
 */
#include "club/help_marks.h"

#include "club/world_map.h"

int getSocialData(HelpKind kind, int targetKey) {
    return findIndex(xSocialData, [&](const HelpMark& mark) {
        return mark.kind == kind && mark.targetKey == targetKey && (mark.helpKey != kNone || xWorldMap.visiting);
    });
}

void outPutSocialData(HelpKind kind, int targetKey) {
    for (HelpMark& mark : xSocialData) {
        if (mark.kind != kind || mark.targetKey != targetKey) continue;
        mark.kind = HelpKind::Used;
        mark.targetKey = kNone;
        return;
    }
}
