/*
 * Leads the player from sign-in to the game data, each reply handler storing what it received and
 * sending the next message. An accepted login asks for the platform character, and its reply leads
 * either to the game data or to character creation, which asks for the game data once the server
 * accepts it. A login refused with a result that has no case of its own creates the account and
 * then logs in again. The records below keep what was requested, so that a builder and its reply
 * handler read the same values.
 */
#include "server/messages/account.h"

#include "club/world_map.h"
#include "runtime/analytics.h"
#include "runtime/bridge.h"
#include "runtime/popup.h"
#include "runtime/save.h"
#include "server/game_data.h"
#include "server/game_make.h"
#include "server/platform.h"
#include "server/start_up.h"
#include "server/title.h"

namespace {

// The nickname of an account that has no character yet.
constexpr std::string_view kNoNickname = "-1";

constexpr std::string_view kAccountConversionLabel = "account_created";
constexpr std::string_view kLoginConversionLabel = "first_login";
constexpr int kAccountTrackingEvent = 52417;

// A base of XNETLOGIN, so that addCredentials and saveAccount serve both the login and the
// creation of an account.
struct Credentials {
    Text<64> strId;
    Text<64> password;
};

struct XNETLOGIN : Credentials {
    Text<256> accessToken;
};

struct XNETGAMEDATA {
    int ownerKey = 0;
    int visitorKey = 0;
    int friendShardingKey = 0;  // the visitor's; the title's own request leaves the last one
};

base::Record<Credentials> xNetIdMake;
base::Record<XNETLOGIN> xNetLogin;
base::Record<XNETGAMEMAKE> xNetGameMake;
base::Record<XNETGAMEDATA> xNetGameData;

// The title is left in its GameServer state until a reply moves it on. A handler that turns a
// request down without ending the game therefore has to set another state, as refuseNickname does.
void sendFromTitle(Protocol protocol) {
    xMainMenu.state = TitleState::GameServer;
    netSend(protocol);
}

Request& addCredentials(Request& request, const Credentials& credentials) {
    return request.add("strId", credentials.strId).add("password", credentials.password).add("CLIENT", kClientCode);
}

// The keys under which the platform knows the player's character.
void addPlatformCharacter(Request& request, std::string_view nickname) {
    request.add("member_no", xPlayer.memberNo).add("game_id", kGameId).add("nickname", nickname);
    request.add("world_id", "").add("extern_id", "extern_id");
}

// Account creation saves with loggedIn false and an accepted login with true, so a saved id alone
// doesn't mean that a login with it has succeeded.
void saveAccount(const Credentials& credentials, bool loggedIn) {
    xSaveGame.loggedIn = loggedIn;
    xSaveGame.accountId = credentials.strId;
    xSaveGame.accountPassword = credentials.password;
    gameSave(SaveSlot::Game);
}

// The user key is stored first because the user's record is read under it. The nickname kept here
// is what recvVantoGetCharacter later tests to decide whether a character must be created. The
// saved credentials are the ones that were sent, as they are taken from the request's record and
// not from the reply.
void acceptLogin(const Reply& reply) {
    xPlayer.userKey = reply["userKey"];
    xPlayer.shardingKey = reply["shardingKey"];
    xPlayer.nickname = reply.text("strNickName");
    readUser(xPlayer.userKey, reply, {"shardingKey"});
    saveAccount(xNetLogin, true);
    netSend(Protocol::VantoGetCharacter);
    setGoogleADInfo(kLoginConversionLabel, "0");
}

// The player is both owner and visitor of the club. This sends directly and not through
// sendFromTitle, so the title's state stays as it is.
void requestOwnGameData() {
    xNetGameData.ownerKey = xNetGameData.visitorKey = xPlayer.userKey;
    netSend(Protocol::GameData);
}

// The game goes on after this: back in character creation, the player can send another name.
void refuseNickname(std::string_view reason) {
    showNotice(reason);
    xMainMenu.state = TitleState::CharacterCreation;
}

// Counts the age from the fixed band year. Birth year 1997 gives 20, which is past 19, so the
// lower bound has become 20 and the result is "20~25". Birth year 1950 gives 67, passes every
// bound and comes out as "61~". A year after 2017 gives a negative age and falls into the first
// band, "0~7".
std::string ageBand(int birthYear) {
    constexpr int kBandYear = 2017;
    constexpr int kOldest[] = {7, 13, 16, 19, 25, 30, 35, 40, 45, 50, 60};
    int youngest = 0;
    for (const int oldest : kOldest) {
        if (kBandYear - birthYear <= oldest) return format("%d~%d", youngest, oldest);
        youngest = oldest + 1;
    }
    return format("%d~", youngest);
}

// Reads the character from the record of the request, so it must run before another creation is
// requested.
void trackNewCharacter() {
    trackFunnel("캐릭터 등록", xNetGameMake.sex == Sex::Female ? "여성" : "남성", ageBand(xNetGameMake.age),
                "캐릭터 등록");

    // Indexed by the account type, so the order has to match its values. A type without a name
    // here skips only the second event.
    static constexpr std::string_view kAccountNames[] = {"비회원 계정", "반토 계정", "페이스북 계정", "구글 계정"};
    if (const std::string_view* name = elementAt(kAccountNames, toInt(xPlayer.accountType))) {
        trackFunnel("로그인 타입 종류", *name, kNoDetail, *name);
    }
}

}  // namespace

// The id and password stored in xSaveGame here are what recvLogin uses if it has to create the
// account. Writing the save is left to saveAccount.
void requestLogin(std::string_view memberNo, std::string_view accessToken) {
    xNet.signingOut = false;
    xNet.accessToken = accessToken;
    xSaveGame.accountId = xSaveGame.accountPassword = memberNo;
    xNetLogin = {{memberNo, memberNo}, accessToken};
    sendFromTitle(Protocol::Login);
}

void buildLogin(Request& request) {
    addCredentials(request, xNetLogin).add("isVanto", 1).add("game_access_token", xNetLogin.accessToken);
}

// A result without a case of its own, 1 included, is taken as a reason to create the account. A
// new result that should stop the login needs its own case, or it will end up in IdMake.
void recvLogin(const Reply& reply) {
    enum { kBanned = 4, kSuspendedOnPlatform = 10122, kTokenRefused = 11236 };
    switch (reply.result()) {
        case 0: acceptLogin(reply); break;
        case kBanned:
            // The texts are copied into strings because %s needs a terminating zero, which a
            // string_view doesn't promise. The copies live until the whole call has ended.
            showFatal(format("%s까지\n[%s]\n해당사유로 이용제한 되었습니다.", std::string(reply.text("TIME")).c_str(),
                             std::string(reply.text("CONTENT")).c_str()));
            break;
        case kSuspendedOnPlatform: showFatal("정지된 아이디 입니다(반토)"); break;
        case kTokenRefused: showFatal("서버api인증 실패(반토)"); break;
        default: xNetIdMake = {xSaveGame.accountId, xSaveGame.accountPassword}; sendFromTitle(Protocol::IdMake);
    }
}

void buildIdMake(Request& request) { addCredentials(request, xNetIdMake); }

void recvIdMake(const Reply& reply) {
    enum { kFailed = 1, kIdTaken = 2, kNoShard = 5 };
    switch (reply.result()) {
        case 0:
            setGoogleADInfo(kAccountConversionLabel, "0");
            setPartyTrackEvent(kAccountTrackingEvent);
            saveAccount(xNetIdMake, false);
            // Puts the new account's credentials in place of the refused ones and keeps the access
            // token from requestLogin for the second attempt.
            xNetLogin = {xNetIdMake, xNetLogin.accessToken};
            sendFromTitle(Protocol::Login);
            break;
        case kFailed: showFatal("아이디 생성 실패"); break;
        case kIdTaken:
            showFatal("이미 사용중인 아이디 입니다.");
            xMainMenu.state = TitleState::LoginButton;
            break;
        case kNoShard:  // the title would wait on a reply that never comes: the login button tries again
            showNotice("샤딩키 부여 실패 서버확인필요");
            xMainMenu.state = TitleState::LoginButton;
            break;
        default: showFatal("아이디 생성 실패");
    }
}

// Asks under a name made from the member number: 123 gives "VANTO123". The name the player chose
// is sent only by buildGameMake.
void buildVantoGetCharacter(Request& request) { addPlatformCharacter(request, format("VANTO%d", xPlayer.memberNo)); }

void recvVantoGetCharacter(const Reply& reply) {
    if (startUpRefused(reply)) return;
    // Takes at most one character. If the list is empty, nicknameNo keeps its value, and that
    // value is reported.
    for (const Reply& character : reply.list("character_info_list", 1)) xPlayer.nicknameNo = character["nickname_no"];
    vantoSend(VantoCommand::ReportNickname, xPlayer.nicknameNo);

    // If character creation is already open, it is left alone, so that a second reply doesn't
    // initialise it again.
    if (xPlayer.nickname != kNoNickname) {
        requestOwnGameData();
    } else if (xMainMenu.state != TitleState::CharacterCreation) {
        initGameMake();
        xMainMenu.state = TitleState::CharacterCreation;
    }
}

// Copied because the character is needed twice after this call: when the request is built and when
// the accepted reply is tracked.
void requestGameMake(const XNETGAMEMAKE& character) {
    xNetGameMake = character;
    sendFromTitle(Protocol::GameMake);
}

void buildGameMake(Request& request) {
    request.addOwnKeys().add("strNickName", xNetGameMake.strNickName).add("nickname_no", xPlayer.nicknameNo);
    request.add("sex", xNetGameMake.sex).add("age", xNetGameMake.age).add("style", xNetGameMake.style);
    addPlatformCharacter(request, xNetGameMake.strNickName);
}

void recvGameMake(const Reply& reply) {
    enum { kNicknameTaken = 2, kNicknameForbidden = 3 };
    // The two nickname results come before startUpRefused, which would end the game over a name
    // that the player can simply change.
    if (reply.result() == kNicknameTaken) return refuseNickname("이미 사용중인 닉네임입니다.");
    if (reply.result() == kNicknameForbidden) return refuseNickname("해당 닉네임은 사용하실수 없습니다.");
    if (startUpRefused(reply)) return;
    requestOwnGameData();
    trackNewCharacter();
}

// The visitor's sharding key is looked up now, the owner's only when the request is built.
void requestGameData(int ownerKey, int visitorKey) {
    xNetGameData = {ownerKey, visitorKey, getUserShardingKey(visitorKey)};
    netSend(Protocol::GameData);
}

void buildGameData(Request& request) {
    const auto& [ownerKey, visitorKey, friendShardingKey] = xNetGameData;
    request.add("userKey", ownerKey).add("User_shardingKey", getUserShardingKey(ownerKey));
    request.add("visitor_userKey", visitorKey).add("Friend_shardingKey", friendShardingKey);
    request.add("visitor_photo0", 0).add("isVanto", 1).addMemberKeys();
}

// RESULT 1 ends the game at any time, other refusals only during start-up, where nothing else
// would lead on. Later on they are dropped without a word and the present data stays.
void recvGameData(const Reply& reply) {
    if (reply.result() == 1 || (!reply.ok() && isStartingUp())) showFatal("게임데이타실패\n");
    if (!reply.ok()) return;
    readGameData(xNetGameData.ownerKey, reply);
    continueStartUp();
}

// The member number goes out as text here, whereas addPlatformCharacter passes it as a number.
void buildPrice(Request& request) { request.add("member_no", std::to_string(xPlayer.memberNo)); }

void recvPrice(const Reply& reply) {
    xPlayer.price = reply["price"];
    continueStartUp();
}

void recvRefreshBalances(const Reply& reply) {
    // Cleared before the result is looked at, so that a refusal doesn't leave the flag set.
    xWorldMap.connecting = false;
    if (!refused(reply)) readBalances(reply);
}

void recvWithdraw(const Reply& reply) {
    constexpr int kAlreadyWithdrawn = 10147;
    xWorldMap.connecting = false;
    // An account that is already withdrawn counts as a success. It has to be compared first, since
    // refused would show a failure for any result but 0.
    if (reply.result() != kAlreadyWithdrawn && refused(reply)) return;
    setLoginPageState();
    nativePopup("탈퇴 처리 되었습니다.");
}
