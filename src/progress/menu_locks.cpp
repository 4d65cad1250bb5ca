/*
 * Decides whether a menu or a feature is open and tells the player when it is not. Menus are
 * judged against xMenuLock, which holds a level or a main quest step for each and has to be filled
 * by initMenuLock first; features go by the flags in xSystemLock. mayOpen answers and shows the
 * notice itself, while drawMenuLock only marks a closed menu.
 */
#include "progress/menu_locks.h"

#include "progress/quests.h"
#include "runtime/pictures.h"
#include "runtime/popup.h"
#include "runtime/text.h"
#include "server/player.h"

namespace {

constexpr XMENULOCK fromLevel(int level) { return {true, level}; }
constexpr XMENULOCK fromStep(int step) { return {false, step}; }

constexpr std::pair<MenuLock, XMENULOCK> kLocks[] = {
    {MenuLock::Dances, fromStep(43)},      {MenuLock::Characters, fromStep(42)}, {MenuLock::StageEdit, fromStep(36)},
    {MenuLock::Edit, fromLevel(kNone)},    {MenuLock::Shop, fromStep(kNone)},    {MenuLock::Party, fromStep(44)},
    {MenuLock::SongRequest, fromStep(55)}, {MenuLock::Battle, fromStep(50)},     {MenuLock::Infinite, fromStep(50)},
};

}  // namespace

void initMenuLock() {
    for (const auto& [lock, condition] : kLocks) xMenuLock[toInt(lock)] = condition;
}

bool checkMenuLock(MenuLock lock) {
    const auto [byLevel, value] = xMenuLock[toInt(lock)];
    if (byLevel) return xPlayer.lv < value;
    const XQUESTLINE& line = xQuest.lines[kMainLine];
    // Reaching the step is not enough while it is still Closed. A menu with step 44 is shut at
    // step 43 and at step 44 in state Closed; step 44 in another state opens it.
    return line.step < value || (line.step == value && line.state == QuestState::Closed);
}

void setMenuLockPopup(MenuLock lock) {
    const auto [byLevel, value] = xMenuLock[toInt(lock)];
    const XQUESTSTEP& step = questStepData(xQuestData, kMainLine, value);
    showNotice(byLevel ? format("Lv.%d이후 오픈됩니다.", value)
                       : format("%s(Lv.%d)\n진행후 오픈됩니다.", step.title.c_str(), step.unlock));
}

void drawMenuLock(int x, int y, MenuLock lock) {
    if (!checkMenuLock(lock)) return;
    const auto [byLevel, value] = xMenuLock[toInt(lock)];
    drawImg(imgMenuLock, x, y);
    // A lock by quest step shows the picture alone.
    if (byLevel) gDrawString(x, y + 30, format("Lv.%d", value), Anchor::Center, 30, kWhite);
}

void showContentLocked() { showNotice("해당 컨텐츠는 잠금 상태 입니다."); }

bool mayOpen(MenuLock lock) {
    const bool closed = checkMenuLock(lock);
    if (closed) setMenuLockPopup(lock);
    return !closed;
}

bool mayOpen(SystemLock lock) {
    const bool closed = xSystemLock[toInt(lock)];
    if (closed) showContentLocked();
    return !closed;
}
