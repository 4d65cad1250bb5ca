/*
 * Builds the parts that the couple and friends' lobbies share: the candidate list, the frame with
 * its buttons, the cards, and the handling of touches. Listing fills a lobby's candidates, drawing
 * stores the touch areas in the lobby and lays out its scrolling list, and keyPangLobbyControls()
 * then reads those same fields, so a lobby must be drawn before its touches mean anything. The
 * choice itself stays with the callers: they mark rows through a callback, act on the returned
 * index, and supply the partners through selectedPangPartners().
 */
#include "minigames/pang/lobby_parts.h"

#include "club/counters.h"
#include "club/world_map.h"
#include "manage/cards.h"
#include "minigames/pang/look.h"
#include "minigames/pang/pictures.h"
#include "progress/tutorial.h"
#include "runtime/button.h"
#include "runtime/icons.h"
#include "runtime/tables/characters.h"
#include "runtime/text.h"
#include "server/messages/pang.h"
#include "social/party.h"

namespace {

const XIMG& imgPulsingHeart = imgPangLobby[1];
// These positions are shared with the other Pang sources, which take pictures 0 and 2 from the
// same set; reordering the set changes them all.
const XIMG& imgStartButton = imgPangLobby[3];
const XIMG& imgHeartCounter = imgPangLobby[4];
const auto& [imgMemberRow, imgSpecialRow] = imgPangLobbySlot;

constexpr XTOUCH kClose{cx + 540, cy - 360, 100, 100};
constexpr XTOUCH kStart = XTOUCH::centered(cx + 484, cy + 287, 200, 80);
// The rows are centred in the window: cx + 184 + 440 / 2 is cx + 404.
constexpr GridLayout kList{.lines = {.x = cx + 404, .y = cy - 104, .itemSize = 92, .visible = 5, .extra = -80},
                           .lanes = 1,
                           .lanePitch = 420,
                           .window = {cx + 184, cy - 150, 440, 385}};

constexpr Color kBonusColor{226, 44, 128};
constexpr int kCardFactsOffset = -104;  // from the card's middle

void drawCandidate(const PangPartner& candidate, Point at) {
    const auto [x, y] = at;
    const XUSERDATA& user = userOf(candidate.userKey);
    const int character = userCharacter(candidate.characterKey).index;
    // The special partner is known by its key alone; it gets its own row picture and the number of
    // uses left.
    const bool special = candidate.userKey == xWorldMap.operatorKey;

    drawImg(special ? imgSpecialRow : imgMemberRow, x, y);
    drawPangPhoto({x - 165, y}, candidate.userKey, 80);
    gDrawString(x - 120, y - 26, user.strNickName, Anchor::Left, 20, kTextTan);
    gDrawString(x - 120, y - 1, format("%sLv.%d", characterData(character).name.c_str(), user.lv), Anchor::Left, 25,
                kTextBrown);
    drawPangStars({x - 108, y + 25}, characterData(character).grade);
    drawPangIdler(character, {x + 176, y + 26}, 45);
    if (special) {
        gDrawString(x + 144, y - 26, format("남은횟수:%d", xPartyTime.specialPartnerUses), Anchor::Right, 20,
                    kTextBrown);
    }
}

void start(PangMode mode) {
    const PangPartners partners = selectedPangPartners(mode);
    // A couple needs a partner, while friends mode may start with nobody chosen. Without enough
    // hearts nothing is sent. Nothing is deducted here either.
    if ((mode == PangMode::Couple && partners.empty()) || !canPay(Currency::Hearts, partyRules().pangHearts)) return;
    requestStartAction(hasSpecialPartner(partners));
}

}  // namespace

// Starts from an empty list, so row numbers from before the call no longer hold and the caller
// must renew its selection.
void listPangCandidates(PangLobby& lobby, bool (*suits)(int userKey)) {
    lobby.candidates.clear();
    // Comes first in the list and bypasses `suits`.
    if (xPartyTime.specialPartnerUses > 0)
        lobby.candidates.add({xWorldMap.operatorKey, xWorldMap.operatorCharacterKey});
    for (const PartyMember& member : xPartyTime.members) {
        // The player is a member of the party too, but can't be their own partner.
        if (member.userKey == xPlayer.userKey || !suits(member.userKey)) continue;
        lobby.candidates.add({member.userKey, member.characterKey});
    }
}

// Sets the close and start areas. The setting area is left to the caller, because the player's
// card lies elsewhere in each lobby.
void drawPangLobbyFrame(PangLobby& lobby, PangMode mode, std::string_view help) {
    drawImg(imgPangLobbyBg[toInt(mode)], cx, cy);
    setCloseArea(lobby.close, kClose);
    gDrawString(cx + 208, cy - 230, help, Anchor::Left, 20, kTextBrown);
    if (mode == PangMode::Couple) gDrawString(kList.lines.x, cy - 174, "친구선택", Anchor::Center, 24, kWhite);

    drawImg(imgHeartCounter, cx + 282, cy + 287);
    gSetColor(kWhite);
    drawIconString(Icon::Heart, IconSize::Medium, format("x%d", xPlayer.heart), cx + 282, cy + 287, Anchor::Center, 30);

    const Point button = kStart.center();
    drawImg(imgStartButton, button.x, button.y);
    drawPangStartCaption({button.x + 27, button.y - 2});
    lobby.start = kStart;
}

void drawPangCandidates(PangLobby& lobby, void (*mark)(const GridCell& row)) {
    // Has to outlive the loop, so that rows scrolled partly out of the window are cut off along
    // with their marks.
    ScopedClip clip(kList.window);
    for (const GridCell& row : scrollGrid(lobby.list, kList, lobby.candidates.size())) {
        drawCandidate(lobby.candidates[row.index], row.at);
        // After the row, so that the highlight and the check lie on top of it.
        mark(row);
    }
}

// Slots are 70 apart around the card's middle: colour 0 is at x - 140, colour 2 at x, colour 4 at
// x + 140.
Point pangCardSlot(int x, int color) { return {x - 140 + 70 * color, cy + 304}; }

void drawPangCard(int x, const PangPartner& owner) {
    const UserCharacter& character = userCharacter(owner.characterKey);
    drawPangPhoto({x - 128, cy - 10}, owner.userKey);
    gDrawString(x - 72, cy - 28, userOf(owner.userKey).strNickName, Anchor::Left, 28, kTextBrown);
    drawPangIdler(character.index, {x + 78, cy + 196}, 140);
    for (int color = 0; color < kPangDanceSlots; ++color) {
        const Point slot = pangCardSlot(x, color);
        // The slot's colour is also the index of the dance set for it.
        drawScaledDanceIcon(slot.x, slot.y, character.pangDances[color], 70);
    }
}

void drawOwnPangCard(int x) {
    // Alpha from 0 to 255, not percent; one entry for each count of prcCnt, repeating after 20.
    constexpr std::array kBlink{0,   0,   0,   25,  51,  76,  102, 127, 153, 178,
                                204, 229, 255, 255, 255, 229, 204, 178, 153, 127};
    const UserCharacter& character = userCharacter(xPlayer.mainCharacter);
    const XCHARACTERDATA& data = characterData(character.index);
    drawPangCard(x, {xPlayer.userKey, xPlayer.mainCharacter});
    gDrawString(x + kCardFactsOffset, cy + 116, format("추가점수:%d%%", data.pangScorePercent), Anchor::Center, 20,
                kTextBrown);
    gDrawString(x + kCardFactsOffset, cy + 158, format("%d초 증가", data.pangSeconds), Anchor::Center, 20, kTextBrown);

    // The prompt appears only if every slot is unset; a single dance is enough to hide it.
    if (std::ranges::count(character.pangDances, kNone) < kPangDanceSlots) return;
    ScopedAlpha alpha(kBlink[prcCnt % countOf(kBlink)]);
    gDrawString(x + 1, cy + 310, "댄스를 세팅해주세요", Anchor::Center, 30, kWhite);
}

void drawPangBonus(Point at, std::string_view name, PangMode mode) {
    gDrawString(at.x, at.y - 28, name, Anchor::Center, 24, kTextBrown);
    // Worked out from the current selection at each draw, so the figure follows a tap without
    // being stored.
    gDrawString(at.x, at.y + 18, format("+%d%%", pangFriendPercent(selectedPangPartners(mode))), Anchor::Center, 42,
                kBonusColor);
}

void drawPangLobbyHeartAny(Point slot) {
    constexpr std::array kScales{100, 128, 143, 154, 163, 170, 176, 180, 184, 188, 191,
                                 193, 196, 197, 199, 200, 201, 202, 202, 202, 203};
    constexpr std::array kAlphas{100, 99, 97, 93, 89, 84, 78, 71, 64, 57, 50, 42, 35, 28, 21, 15, 10, 6, 2, 0, 0};
    // All hearts read the same counter and so pulse together. With prcCnt at 31 the step is 10:
    // 191 percent in size at half alpha. The two tables need equal lengths, as the step is taken
    // from the scales.
    const int step = prcCnt % countOf(kScales);
    drawLook(imgPulsingHeart, {slot.x - 20, slot.y - 22}, {kScales[step], kAlphas[step]});
}

// At most one thing is handled per call, buttons before the list. A button also ends in kNone, so
// callers change their selection only for a tapped row.
int keyPangLobbyControls(PangLobby& lobby, PangMode mode) {
    if (pressed(lobby.close)) {
        closeScreen(pangLobbyOf(mode));
    } else if (pressed(lobby.start)) {
        start(mode);
        if (mode == PangMode::Friends) meetTutoGoal(kStartGameStep);
    } else if (pressed(lobby.setting)) {
        // Set before the screen opens, so that the setting knows which lobby it was called from.
        xPangEdit.caller = pangLobbyOf(mode);
        openScreen(Screen::PangEdit);
    } else if (const int tapped = feedGrid(lobby.list); tapped != kNone) {
        return tapped;
    }
    return kNone;
}

// Leaving the lobby keeps the heart counter, which other screens' sets share.
void pangLobbyPictures(bool load) {
    const std::span<XIMG> all(imgPangLobby);
    // Loading takes the whole set, freeing all but the last, so the heart counter has to stay last
    // in imgPangLobby.
    const std::span<XIMG> lobby = load ? all : all.first(all.size() - 1);
    loadOrFreePictures(load, {imgPangLobbyBg, lobby, imgPangLobbyPhotoBg, imgPangLobbySlot});
}
