/*
 * Changes what is owned in the shared inventory records and reports sales and interior changes to
 * the server. Characters take two lists: one record for every character met, and the owned ones,
 * which point into the first by index. Those indexes stay valid because records are never removed.
 * Interior codes are turned into a kind and an index by one shared lookup, so other codes change
 * nothing.
 */
#include "club/inventory.h"

#include "club/counters.h"
#include "manage/new_marks.h"
#include "runtime/analytics.h"
#include "runtime/tables/characters.h"
#include "server/messages/inventory.h"
#include "server/messages/storage.h"

namespace {

UserCharacter blankCharacter(int key) {
    // Slots must be filled with kNone, as a zero would stand for the dance with index 0.
    return {.key = key,
            .dances = filledArray<int, kDanceSlots>(kNone),
            .pangDances = filledArray<int, kPangDanceSlots>(kNone),
            .infiniteDances = filledArray<int, kDanceSlots>(kNone)};
}

int* storedCopies(int code) {
    return isInteriorCode(code) ? &xInventoryInterior[toInt(interiorKind(code))][interiorIndex(code)] : nullptr;
}

void trackGraded(std::string_view action, std::string_view source, int grade) {
    // Grades count from 0, so grade 2 is reported as 3 stars.
    const std::string stars = format("%d성", grade + 1);
    trackAsset(action, source, stars, stars);
}

}  // namespace

int getUserCharacterData(int key) {
    return findIndex(xUserCharacterData, [&](const UserCharacter& character) { return character.key == key; });
}

const UserCharacter& userCharacter(int key) {
    // Static, so that the reference handed out for an unknown key stays valid.
    static const UserCharacter unknown = blankCharacter(kNone);
    const UserCharacter* character = elementAt(xUserCharacterData, getUserCharacterData(key));
    return character ? *character : unknown;
}

UserCharacter* meetUserCharacter(int key) {
    UserCharacter* known = elementAt(xUserCharacterData, getUserCharacterData(key));
    return known ? known : xUserCharacterData.add(blankCharacter(key));
}

void setUserCharacterDataCode(UserCharacter& character, int index) {
    // Index 0 counts as not yet written.
    if (character.index == 0) character.index = index;
}

int getInventoryCharacter(int key) {
    return findIndex(xInventoryCharacter, [&](const InventoryCharacter& owned) { return owned.key == key; });
}

void gainCharacter(int key, int index) {
    UserCharacter* character = meetUserCharacter(key);
    if (!character) return;
    character->ownerKey = xPlayer.userKey;
    // The record may have been met earlier with someone else's dances, so they are cleared.
    character->dances.fill(kNone);
    setUserCharacterDataCode(*character, index);
    // The lookup works only after meetUserCharacter has made sure that the record exists.
    xInventoryCharacter.add({key, getUserCharacterData(key)});
    addNewCharacterIcon(key);
}

void outputInventoryCharacter(int key, bool sell) {
    if (sell) requestSellCharacter(key);
    // Only the ownership goes; the record in xUserCharacterData stays.
    xInventoryCharacter.remove(getInventoryCharacter(key));
}

void gainDance(int dance) {
    if (!inRange(dance, xInventoryDance)) return;
    xInventoryDance[dance] = saturatedSum(xInventoryDance[dance], 1);
    addNewDanceIcon(dance);
}

void trackCharacterGain(int index, std::string_view source) {
    trackGraded("캐릭터 획득", source, characterData(index).grade);
}

void trackDanceGain(int dance, std::string_view source) { trackGraded("댄스 획득", source, danceData(dance).grade); }

int getInventoryInteriorHaveNum(int code) {
    const int* copies = storedCopies(code);
    return copies ? *copies : 0;
}

void inputInventoryInterior(int code, int count) {
    int* copies = storedCopies(code);
    if (code == 0 || !copies) return;
    *copies = saturatedSum(*copies, count);
    // A negative count lowers the stored number without telling the server.
    if (count > 0) requestInteriorInvenInput(withoutRotation(code), count);
}

int interiorSaleValue(int code, int count) {
    constexpr int kGoldPerPop = 100;
    const InteriorItem& item = interiorData(code);
    // Pop items bring 100 gold per pop, others a tenth of their price, rounded down: a price of 55
    // brings 5 each, and one below 10 nothing. The product is taken in 64 bits and clamped to int
    // afterwards.
    const long long each = item.currency == Currency::Pop ? 1LL * item.price * kGoldPerPop : item.price / 10;
    return static_cast<int>(std::clamp<long long>(each * count, INT_MIN, INT_MAX));
}

void outputInventoryInterior(int code, int count, bool sell) {
    int* copies = storedCopies(code);
    if (!copies) return;
    *copies = saturatedSum(*copies, -count);
    // The value is sent along even without a sale, but gold is earned only with `sell`.
    const int value = interiorSaleValue(code, count);
    if (sell) earn(Currency::Gold, value, "인테리어 판매");
    requestInteriorInvenOutPut(withoutRotation(code), count, value, sell);
}
