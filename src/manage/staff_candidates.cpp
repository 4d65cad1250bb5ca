#include "manage/staff_candidates.h"

#include "club/facilities/facilities.h"
#include "runtime/tables/characters.h"

namespace {

const XCHARACTERDATA& dataOf(int key) { return characterData(userCharacter(key).index); }

// Copies of a character share a column; each dancer has one of its own, once. Those before `from` do not count.
void addCandidates(Candidates& keys, Job job, bool working, int from) {
    for (const InventoryCharacter& owned : xInventoryCharacter) {
        const int row = rowAt(xUserCharacterData, owned.record).index;
        if (characterData(row).job != job || isWorking(owned.key) != working) continue;
        const auto isListed = [&](int key) {
            return job == Job::Dancer ? key == owned.key : userCharacter(key).index == row;
        };
        if (std::none_of(keys.begin() + from, keys.end(), isListed)) keys.add(owned.key);
    }
}

bool ranksBefore(const XCHARACTERDATA& a, const XCHARACTERDATA& b) {
    if (a.grade != b.grade) return a.grade > b.grade;
    return (a.job == Job::Dj || a.job == Job::Dancer) && a.performanceSeconds < b.performanceSeconds;
}

}  // namespace

Candidates listCandidates(Job job) {
    Candidates keys;
    addCandidates(keys, job, true, 0);
    const int working = keys.size();
    // A second bar may want the same kind of bartender.
    addCandidates(keys, job, false, job == Job::Bartender ? working : 0);
    exchangeSort(std::span(keys.begin() + working, keys.end()),
                 [](int a, int b) { return ranksBefore(dataOf(a), dataOf(b)); });
    return keys;
}
