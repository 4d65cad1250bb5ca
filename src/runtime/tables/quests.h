#pragma once

// The steps of the five quest families, and the dialog script that is being played.

#include "runtime/tables/kinds.h"

// What a condition counts. A comment names its parameter; the others have none.
enum class QuestCode {
    None = -1,

    PlaceItem = 1000,  // item code
    ClubSize = 1001,
    PlaceTiles = 1002,
    PlaceInnerWalls = 1003,
    PlaceOuterWalls = 1004,
    PlaceInterior = 1005,
    PlaceConceptItems = 1006,  // party concept
    PlaceThemeItems = 1007,    // theme

    OpenPartyOfLevel = 2000,    // party level
    WinOwnPartyOfLevel = 2001,  // party level
    OpenParty = 2002,
    WinOwnParty = 2003,
    PartyGuests = 2005,
    PartyGuestsOfGrade = 2006,  // star grade
    FriendsPangScore = 2007,
    PlayFriendsPang = 2008,
    PlayCouplePang = 2009,
    CouplePangScore = 2010,
    CoupleBonus = 2011,
    WinJoinedParty = 2012,
    OpenPartyOfConcept = 2014,  // party concept
    JoinParty = 2015,
    PartyFirstPlace = 2016,
    PartyChat = 2017,
    CoupleDanceBonus = 2019,
    WinOwnPartyOfConcept = 2020,  // party concept

    Intimacy = 3000,
    Friends = 3001,
    RequestSong = 3002,
    ProfilePhoto = 3004,
    GivePop = 3005,
    GiveHeart = 3006,
    MaleFriends = 3007,
    FemaleFriends = 3008,
    Recommendations = 3009,  // recommendation kind
    WriteGuestBook = 3010,
    ProfileVisitors = 3011,
    ReceiveHeart = 3012,
    ReceivePop = 3013,
    WriteWordOfTheDay = 3014,
    RecommendMember = 3015,
    GiveHelp = 3016,
    ReceiveHelp = 3017,
    HeartsHeld = 3020,
    VisitSpecialClub = 3021,  // the club's number

    EarnGold = 4000,
    GoldHeld = 4001,
    TicketBoothGold = 4002,
    StageGold = 4003,
    BarGold = 4004,
    SellDrink = 4005,  // drink
    StartNotes = 4007,
    Fame = 4008,
    StartRecipe = 4009,  // recipe
    DjBoothGold = 4010,
    CollectNotes = 4011,

    OwnCharacters = 5000,     // star grade
    ComposeCharacter = 5002,  // star grade

    DjPerformance = 6000,  // its length in seconds
    PlayGenre = 6001,      // genre
    OwnSongs = 6002,
    OwnSongsOfGenre = 6003,  // genre
    CompleteSongRequest = 6004,
    OwnDancers = 6005,     // star grade
    OwnDjs = 6006,         // star grade
    OwnBartenders = 6007,  // star grade
    OwnTicketers = 6008,   // star grade

    Excitement = 7000,
    GuestToChair = 7001,
    ThrowOutRioter = 7002,
    GuestToFriend = 7003,
    GuestToPartner = 7004,
    InstantEntry = 7005,
    AdmitGuests = 7006,
    AdmitGuestsOfGrade = 7007,  // star grade
    KeepGuestsOfGrade = 7008,   // star grade
    KeepGuests = 7009,
    KeepWaitingGuests = 7010,
    AdmitMaleGuests = 7011,
    AdmitFemaleGuests = 7012,
    FameGrade = 7013,  // fame grade

    OwnDancesOfGrade = 8000,  // star grade
    PlaceDancers = 8001,
    OwnDances = 8002,
    ComposeDance = 8003,  // star grade

    Tutorial = 9000,  // lesson
    DailyQuestsDone = 9001,
    WeeklyQuestsDone = 9002,
};

constexpr int kQuestLines = 9;  // the main line, then the sub lines
constexpr int kEventQuestLines = 32;
constexpr int kMissionLines = 10;
constexpr int kMaxDateQuests = 20;  // daily ones, and as many weekly ones
constexpr int kMaxQuestConditions = 3;

// The unlock value of a step that never opens, such as one past the end of its line.
constexpr int kQuestNeverOpens = 99;

struct QuestCondition {
    QuestCode code{};
    int parameter = 0;
    int target = 0;
    int finishPrice = 0;  // pop, to have it met at once
};

struct XQUESTSTEP {
    int unlock = 0;  // main line: the player's level; sub lines: the main step to be passed
    List<QuestCondition, kMaxQuestConditions> conditions;
    std::array<Reward, 3> rewards{};
    Text<64> title;
    Text<256> firstText;
    Text<256> secondText;
    int portrait = 0;
    int startDialog = 0;  // kNone for none
    int rewardDialog = 0;
    int icon = 0;  // of a mission, daily or weekly quest
};

template <int Capacity>
struct QuestLineData {
    int stepCount = 0;
    std::array<XQUESTSTEP, Capacity> steps{};
};

inline base::Loaded<std::array<QuestLineData<152>, kQuestLines>> xQuestData;
inline base::Loaded<std::array<QuestLineData<128>, kEventQuestLines>> xEventQuestData;
inline base::Loaded<std::array<QuestLineData<128>, kMissionLines>> xMissionQuestData;
inline base::Loaded<List<XQUESTSTEP, kMaxDateQuests>> xDayQuestData;
inline base::Loaded<List<XQUESTSTEP, kMaxDateQuests>> xWeekQuestData;

// A step of one of the three families that have lines. One that does not exist never opens.
template <class Lines>
const XQUESTSTEP& questStepData(const Lines& lines, int line, int step) {
    static const XQUESTSTEP closed{.unlock = kQuestNeverOpens};
    return inRange(line, lines) && inRange(step, lines[line].steps) ? lines[line].steps[step] : closed;
}

struct DialogPage {
    std::array<int, 3> portraits{};  // left, centre and right; kNone for none
    int speaker = 0;
    int voice = 0;  // a sound, or kNone
    Text<512> text;
};

struct XDIALOGDATA {
    int pageCount = 0;
    std::array<DialogPage, 128> pages{};
};

inline base::Loaded<XDIALOGDATA> xDialogData;

inline const DialogPage& dialogPageData(int page) { return rowAt(xDialogData.pages, page); }
