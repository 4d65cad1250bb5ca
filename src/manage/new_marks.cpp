#include "manage/new_marks.h"

#include "runtime/save.h"

namespace {

constexpr int kMostMarks = 100;

void addMark(auto& marks, int id) {
    if (marks.size() >= kMostMarks) return;
    marks.add(id);
    gameSave(SaveSlot::Rank);
}

void clearMarks(auto& marks) {
    marks.clear();
    gameSave(SaveSlot::Rank);
}

}  // namespace

void addNewCharacterIcon(int characterKey) { addMark(xSaveRank.newCharacters, characterKey); }
void addNewDanceIcon(int danceIndex) { addMark(xSaveRank.newDances, danceIndex); }

bool checkNewCharacter(int characterKey) { return contains(xSaveRank.newCharacters, characterKey); }
bool checkNewDance(int danceIndex) { return contains(xSaveRank.newDances, danceIndex); }

void clearNewCharacterIcons() { clearMarks(xSaveRank.newCharacters); }
void clearNewDanceIcons() {
    if (!xSaveRank.newDances.empty()) clearMarks(xSaveRank.newDances);
}
