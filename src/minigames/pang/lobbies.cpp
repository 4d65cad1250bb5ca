// The couple lobby and the friends' lobby.

#include "club/inventory.h"
#include "club/world_map.h"
#include "minigames/pang/lobby_parts.h"
#include "minigames/pang/pictures.h"
#include "minigames/pang/score.h"
#include "progress/tutorial.h"
#include "runtime/tables/characters.h"
#include "server/users.h"

namespace {

const XIMG& imgRowHighlight = imgPangLobby[2];
// Bound by position, so the order of the picture files decides which is which.
const auto& [imgCheck, imgTakenSeat, imgFreeSeat] = imgPangLobbyFriend;

// The middles of the cards.
constexpr int kOwnCardX = cx - 434;
constexpr int kPartnerCardX = cx - 45;
constexpr int kLeaderCardX = cx - 230;

constexpr XTOUCH kOwnCard{cx - 635, cy - 145, 400, 500};
// Centred on the leader's card: cx - 430 + 400 / 2 is kLeaderCardX.
constexpr XTOUCH kLeaderCard{cx - 430, cy - 130, 400, 500};

// Filled from the first on, so the two inner seats are taken before the outer ones.
constexpr Point kSeats[kMostPangFriends] = {
    {cx - 375, cy - 150}, {cx - 85, cy - 150}, {cx - 520, cy - 175}, {cx + 60, cy - 175}};

// Slot 2 lies right at a card's middle, as pangCardSlot() gives x - 140 + 70 * 2.
constexpr int kMiddleSlot = 2;
constexpr int kRowsInLesson = 3;

// Called for each row drawn, after the row itself. The hint hangs on the selected row and so moves
// with it when the list scrolls.
void markPartner(const GridCell& row) {
    if (row.index != xPangLobby.selected) return;
    drawImg(imgRowHighlight, row.at.x, row.at.y);
    addTutoShowAt({kChoosePartnerStep}, row.at,
                  "원하는 상대를 선택해보세요.\n레벨이 높은 상대와 커플팡을 하면\n더 많은 점수를 얻을 수 있어요.",
                  HintSide::LowerLeft);
}

void drawPartnerCard(const PangPartner& partner) {
    drawPangCard(kPartnerCardX, partner);
    drawPangBonus({kPartnerCardX - 104, cy + 160}, "커플보너스", PangMode::Couple);
    for (int color = 0; color < kPangDanceSlots; ++color) {
        // A shared dance gets a heart on both cards, at the same slot of each.
        if (!sharesPangDance(partner.characterKey, color)) continue;
        for (const int card : {kOwnCardX, kPartnerCardX}) drawPangLobbyHeartAny(pangCardSlot(card, color));
    }
}

void markFriend(const GridCell& row) {
    if (xPangLobbyFriend.selected[row.index]) {
        drawImg(imgRowHighlight, row.at.x, row.at.y);
        drawImg(imgCheck, row.at.x - 140, row.at.y + 20);
    } else if (row.index < kRowsInLesson) {
        addTutoKeyAt({kChooseFriendStep}, row.at,
                     "친구를 선택하고 댄스팡을\n플레이 하시면 보너스 점수를\n획득할 수 있어요.", HintSide::Left);
    }
}

// A null `guest` is a free seat, for which only the empty picture is drawn.
void drawSeat(Point at, const PangPartner* guest) {
    drawImg(guest ? imgTakenSeat : imgFreeSeat, at.x, at.y - 20);
    if (!guest) return;
    const int character = userCharacter(guest->characterKey).index;
    const int grade = characterData(character).grade;
    drawPangIdler(character, at, 90);
    drawPangPhoto({at.x, at.y - 152}, guest->userKey, 52);
    // Centres grade + 1 stars on the seat. Grade 3 starts 37 to the left and its fourth star lands
    // 38 to the right. The 25 must match the star pitch in drawPangStars().
    drawPangStars({at.x - 25 * grade / 2, at.y + 52}, grade);
}

}  // namespace

// Collects the chosen candidates in list order, not in the order they were tapped, so choosing a
// friend higher up the list moves later ones to the next seat. In couple mode the result holds one
// partner, or none if the list is empty.
PangPartners selectedPangPartners(PangMode mode) {
    // The cast gives both branches the common base type, so `lobby` refers to the lobby itself.
    const PangLobby& lobby = mode == PangMode::Couple ? static_cast<PangLobby&>(xPangLobby) : xPangLobbyFriend;
    PangPartners partners;
    for (int i = 0; i < lobby.candidates.size(); ++i) {
        const bool selected = mode == PangMode::Couple ? i == xPangLobby.selected : xPangLobbyFriend.selected[i];
        if (selected) partners.add(lobby.candidates[i]);
    }
    return partners;
}

void openPangLobby(int partnerKey) {
    xPangLobby.chosenKey = partnerKey;
    openScreen(Screen::PangLobby);
}

// Row numbers may change when the list is rebuilt, so the choice is kept as a user key and looked
// up again here. A key that is not found falls back to row 0; with an empty list that row matches
// no candidate.
void initPangLobby() {
    listPangCandidates(xPangLobby, [](int) { return true; });
    const auto isChosen = [](const PangPartner& candidate) { return candidate.userKey == xPangLobby.chosenKey; };
    xPangLobby.selected = std::max(findIndex(xPangLobby.candidates, isChosen), 0);
}

void drawPangLobby() {
    drawPangLobbyFrame(xPangLobby, PangMode::Couple,
                       "커플팡은 친구들의 캐릭터 등급과\n일치하는 댄스에 따라 점수가 증가합니다.");
    drawPangCandidates(xPangLobby, markPartner);
    drawOwnPangCard(kOwnCardX);
    // keyPangLobbyControls() tests this area, and drawPangLobbyFrame() sets only the close and
    // start areas.
    xPangLobby.setting = kOwnCard;
    for (const PangPartner& partner : selectedPangPartners(PangMode::Couple)) drawPartnerCard(partner);

    meetTutoGoal(kOpenCoupleLobbyStep);
    // The dance setting opens over the lobby, so this hint is held back while another screen is on
    // top.
    if (onScreen(Screen::PangLobby)) {
        addTutoKeyAt({kSetDanceStep}, pangCardSlot(kOwnCardX, kMiddleSlot),
                     "댄스를 지정할 수 있는 메뉴입니다.\n댄스지정을 위해 이동해볼까요.", HintSide::UpperRight);
    }
    addTutoShowAt({kSameDanceStep}, pangCardSlot(kPartnerCardX, kMiddleSlot),
                  "커플이 지정한 댄스와 동일한 댄스를 지정하시면\n커플보너스를 획득하실 수 있습니다.",
                  HintSide::UpperLeft);
}

void keyPangLobby(const ScreenTouch&) {
    const int tapped = keyPangLobbyControls(xPangLobby, PangMode::Couple);
    if (tapped == kNone) return;
    xPangLobby.selected = tapped;
    // Lets initPangLobby() find the same partner again after the list is rebuilt.
    xPangLobby.chosenKey = xPangLobby.candidates[tapped].userKey;
}

void initPangLobbyFriend() {
    // The filter drops members for whom getUserData() gives kNone. The special partner is added
    // without being asked about.
    listPangCandidates(xPangLobbyFriend, [](int userKey) { return getUserData(userKey) != kNone; });
    // The marks are by row number and would point at other people in the new list.
    xPangLobbyFriend.selected = {};
    xPangLobbyFriend.list = {};
}

void drawPangLobbyFriend() {
    drawPangLobbyFrame(xPangLobbyFriend, PangMode::Friends,
                       "댄스팡은 친구들의 캐릭터 등급이\n높을수록 점수가 증가합니다.");
    drawPangCandidates(xPangLobbyFriend, markFriend);
    drawOwnPangCard(kLeaderCardX);
    xPangLobbyFriend.setting = kLeaderCard;

    const PangPartners friends = selectedPangPartners(PangMode::Friends);
    // Seats beyond the number of chosen friends are drawn empty.
    for (int seat = 0; seat < kMostPangFriends; ++seat) drawSeat(kSeats[seat], elementAt(friends, seat));
    drawPangBonus({cx + 66, cy + 160}, "우정보너스", PangMode::Friends);

    addTutoShowAt({kFriendSeatsStep}, kSeats[0],
                  "친구는 최대 4명까지 등록할 수 있어요\n친구가 많을수록 많은 점수를\n획득할 수 있어요. ",
                  HintSide::LowerRight);
    // Without a friend the round could still be started, but the lesson wants one chosen first.
    if (!friends.empty()) {
        addTutoKeyAt({kStartGameStep}, xPangLobbyFriend.start.center(), "댄스시작 버튼을 누르시면\n게임이 시작됩니다.",
                     HintSide::UpperLeft);
    }
}

void keyPangLobbyFriend(const ScreenTouch&) {
    const int tapped = keyPangLobbyControls(xPangLobbyFriend, PangMode::Friends);
    if (tapped == kNone) return;
    bool& selected = xPangLobbyFriend.selected[tapped];
    // A tap on a chosen friend always clears the mark; a tap on another sets it only while there
    // is room. With the list full, a further friend simply stays unmarked.
    selected = !selected && !selectedPangPartners(PangMode::Friends).full();
}

void pangLobbyFriendPictures(bool load) {
    pangLobbyPictures(load);
    // pangLobbyPictures() spares the last lobby picture, the heart counter, when it frees, so it
    // is named here to be freed too.
    loadOrFreePictures(load, {imgPangLobby.back(), imgPangLobbyFriend});
}
