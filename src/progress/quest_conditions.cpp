// What each condition code means: its words, and how reports of it are counted.

#include "progress/quests.h"
#include "runtime/names.h"
#include "runtime/tables/interior.h"
#include "runtime/tables/sales.h"
#include "runtime/text_format.h"
#include "server/messages/quests.h"

namespace {

// How a report changes the progress of a condition with the same code. Gains add up, while of
// totals the highest counts. The report's parameter has to equal the condition's, or be at least
// as high where orAnyAbove is set.
struct Counting {
    bool keepsBest;   // a report is a total, not a gain
    bool orAnyAbove;  // the condition's parameter is a minimum
};

constexpr Counting kAdd{false, false};
constexpr Counting kAddFrom{false, true};
constexpr Counting kBest{true, false};
constexpr Counting kBestFrom{true, true};

// Fills a condition's pattern.
using Wording = std::string (*)(const char* pattern, const QuestCondition&);

// The target goes into every number of the pattern, of which there are at most two.
std::string withTarget(const char* pattern, const QuestCondition& condition) {
    // A pattern may use fewer numbers than it is given: "%d x %d" with target 12 becomes "12 x
    // 12", and one without numbers stays as it is.
    return format(pattern, condition.target, condition.target);
}

// Star grades and party levels count from 0.
std::string withRank(const char* pattern, const QuestCondition& condition) {
    // Parameter 2 reads as 3 in the text, followed by the target. saturatedSum keeps the highest
    // int from overflowing.
    return format(pattern, saturatedSum(condition.parameter, 1), condition.target);
}

// NameOf turns the parameter into a name. As a template argument it leaves each instance an
// ordinary function that fits Wording.
template <auto NameOf>
std::string withName(const char* pattern, const QuestCondition& condition) {
    // The copy gives the name the closing zero that %s needs, which a string_view may lack. It
    // lives until format has returned.
    return format(pattern, std::string(NameOf(condition.parameter)).c_str(), condition.target);
}

std::string_view itemName(int code) { return interiorData(code).name; }
std::string_view themeName(int theme) { return themeData(theme).name; }
std::string_view drinkName(int drink) { return drinkData(drink).name; }
std::string_view recipeName(int recipe) { return recipeData(recipe).name; }
// A kind other than 0 and 1 gets the third name.
std::string_view recommendationName(int kind) { return kind == 0 ? "섹시" : kind == 1 ? "큐트" : "매너"; }

// Pattern and wording have to agree: withTarget supplies the target twice, withRank a number and
// the target, withName a text and the target, so a pattern with %s needs withName. A row that
// names no wording gets withTarget.
struct ConditionRule {
    QuestCode code;
    Counting counting;
    const char* pattern;
    Wording wording = withTarget;
};

using enum QuestCode;

// Its counting applies too: a condition without a row of its own adds up the reports whose
// parameter matches.
constexpr ConditionRule kUnknownRule{None, kAdd, "구현중"};

// A new code needs a row here to get its words and its way of counting. Reports for the kBest and
// kBestFrom rows have to carry the total reached, those for the other rows the gain. The order of
// rows matters only for a code listed twice, where the first one is used.
constexpr ConditionRule kRules[] = {
    {PlaceItem, kAdd, "%s %d개 설치하기", withName<itemName>},
    {ClubSize, kBestFrom, "%d x %d 크기로 클럽확장하기"},
    {PlaceTiles, kAdd, "타일 %d개 설치하기"},
    {PlaceInnerWalls, kAdd, "벽지 %d개 설치하기"},
    {PlaceOuterWalls, kAdd, "외벽타일 %d개 설치하기"},
    {PlaceInterior, kAdd, "인테리어 %d개 설치하기"},
    {PlaceConceptItems, kAdd, "%s컨셉의 인테리어 %d개 설치하기", withName<getPartyConceptName>},
    {PlaceThemeItems, kAdd, "%s테마의 인테리어 %d개 설치하기", withName<themeName>},

    {OpenPartyOfLevel, kAdd, "Lv.%d 파티 개설하기", withRank},
    {WinOwnPartyOfLevel, kAdd, "Lv.%d 파티 개설한 후, 파티 성공시키기", withRank},
    {OpenParty, kAdd, "파티 개설하기"},
    {WinOwnParty, kAdd, "파티를 직접 개설해, 파티 성공시키기"},
    {PartyGuests, kBest, "파티 개설한 후, 유저 %d명 참가시키기"},
    {PartyGuestsOfGrade, kBest, "파티 만들어 ☆x%d이상 유저 %d명 참가시키기", withRank},
    {FriendsPangScore, kBest, "댄스팡 %d점 달성하기"},
    {PlayFriendsPang, kAdd, "댄스팡 %d회 하기"},
    {PlayCouplePang, kAdd, "커플팡 %d회 하기"},
    {CouplePangScore, kBest, "커플팡 %d점 달성하기"},
    {CoupleBonus, kAdd, "커플팡 커플보너스 %d회 획득하기"},
    {WinJoinedParty, kAdd, "파티에 참가해 파티 성공시키기"},
    {OpenPartyOfConcept, kAdd, "%s 컨셉의 파티 개설하기", withName<getPartyConceptName>},
    {JoinParty, kAdd, "파티 참가 %d회 하기"},
    {PartyFirstPlace, kAdd, "댄스팡 및 커플팡으로 캐릭터순위 1위하기"},
    {PartyChat, kAdd, "파티방에서 채팅하기"},
    {CoupleDanceBonus, kAdd, "커플팡 블록 터트려 커플댄스보너스 받기"},
    {WinOwnPartyOfConcept, kAdd, "%s 컨셉 파티 성공시키기", withName<getPartyConceptName>},

    {Intimacy, kBest, "친밀도 %d 달성하기"},
    {Friends, kBest, "친구 %d명 달성하기"},
    {RequestSong, kAdd, "다른 클럽에 방문해 신청곡 신청하기"},
    {ProfilePhoto, kAdd, "프로필 사진 등록하기"},
    {GivePop, kAdd, "친구 클럽에서 팝 터치해 선물하기"},
    {GiveHeart, kAdd, "친구 클럽에서 하트 터치해 선물하기"},
    {MaleFriends, kBest, "남자 친구수 %d명 달성하기"},
    {FemaleFriends, kBest, "여자 친구수 %d명 달성하기"},
    {Recommendations, kBest, "파티 성공해서 %s추천 %d회 받기", withName<recommendationName>},
    {WriteGuestBook, kAdd, "다른 클럽에 방문해 방명록 남기기"},
    {ProfileVisitors, kBest, "내 프로필의 전체방문자수 %d명 달성하기"},
    {ReceiveHeart, kAdd, "다른 유저로부터 하트 선물 받기"},
    {ReceivePop, kAdd, "다른 유저로부터 팝 선물 받기"},
    {WriteWordOfTheDay, kAdd, "내 프로필에 오늘의 한마디 쓰기"},
    {RecommendMember, kAdd, "파티 성공해서 파티원 추천하기"},
    {GiveHelp, kAdd, "친구 클럽에 방문해 HELP %d회로 도움주기"},
    {ReceiveHelp, kAdd, "친구로부터 HELP %d회 도움받기"},
    {HeartsHeld, kBest, "하트 모으기"},
    {VisitSpecialClub, kAdd, "달콤커피샵 방문하기"},

    {EarnGold, kAdd, "%d골드 벌기"},
    {GoldHeld, kBest, "%d골드 이상 보유하기"},
    {TicketBoothGold, kAdd, "티켓부스에서 %d골드 벌기"},
    {StageGold, kAdd, "스테이지에서 %d골드 벌기"},
    {BarGold, kAdd, "바에서 %d골드 벌기"},
    {SellDrink, kAdd, "바에서 음료 %s 판매하기", withName<drinkName>},
    {StartNotes, kAdd, "음표 %d개 제작 시작하기"},
    {Fame, kBest, "명성도 달성하기"},
    {StartRecipe, kAdd, "%s 음표 %d회 제작하기", withName<recipeName>},
    {DjBoothGold, kAdd, "DJ부스에서 %d골드 벌기"},
    {CollectNotes, kAdd, "음표 %d개 제작 완료하기"},

    {OwnCharacters, kBestFrom, "☆x%d 이상 캐릭터 %d명 보유하기", withRank},
    {ComposeCharacter, kAdd, "☆x%d 캐릭터 합성하기", withRank},

    {DjPerformance, kAddFrom, "%s이상 DJ공연 %d회 하기", withName<setTimeNum2>},
    {PlayGenre, kAdd, "%s장르 음악 재생하기", withName<getMusicTypeName>},
    {OwnSongs, kBest, "음악 %d곡 이상 보유하기"},
    {OwnSongsOfGenre, kBest, "%s장르 음악 보유하기", withName<getMusicTypeName>},
    {CompleteSongRequest, kAdd, "신청곡 재생 완료하기"},
    {OwnDancers, kBestFrom, "☆x%d 이상 댄서 %d명 보유하기", withRank},
    {OwnDjs, kBestFrom, "☆x%d 이상 DJ %d명 보유하기", withRank},
    {OwnBartenders, kBestFrom, "☆x%d 이상 바텐더 %d명 보유하기", withRank},
    {OwnTicketers, kBestFrom, "☆x%d 이상 티케터 %d명 보유하기", withRank},

    {Excitement, kBest, "흥분도 달성하기"},
    {GuestToChair, kAdd, "게스트 의자로 보내기"},
    {ThrowOutRioter, kAdd, "난동부리는 게스트 클럽 밖으로 쫓아내기"},
    {GuestToFriend, kAdd, "게스트를 다른 게스트 근처로 이동시키기"},
    {GuestToPartner, kAdd, "게스트를 다른 이성 게스트에게 이동시키기"},
    {InstantEntry, kAdd, "클럽 밖에 있는 게스트 즉시입장 시키기"},
    {AdmitGuests, kAdd, "게스트 %d명 방문시키기"},
    {AdmitGuestsOfGrade, kAddFrom, "☆x%d 이상 게스트 %d명 방문시키기", withRank},
    {KeepGuestsOfGrade, kBestFrom, "☆x%d 이상 게스트 %d명 유지하기", withRank},
    {KeepGuests, kBest, "방문자수 %d명 유지하기"},
    {KeepWaitingGuests, kBest, "대기자수 %d명 유지하기"},
    {AdmitMaleGuests, kAdd, "남자 손님 방문시키기"},
    {AdmitFemaleGuests, kAdd, "여자 손님 방문시키기"},
    {FameGrade, kBestFrom, "명성도 %s 달성하기", withName<getFameGradeName>},

    {OwnDancesOfGrade, kBestFrom, "☆x%d 이상 댄스 %d개 보유하기", withRank},
    {PlaceDancers, kBest, "스테이지에 댄서 %d명 배치하기"},
    {OwnDances, kBest, "댄스 %d개 보유하기"},
    {ComposeDance, kAdd, "%d성 댄스 합성하기", withRank},

    {Tutorial, kAdd, "튜토리얼"},
    {DailyQuestsDone, kBest, "일일퀘스트 완료하기"},
    {WeeklyQuestsDone, kBest, "주간퀘스트 완료하기"},
};

// Falls back to kUnknownRule, so there is a rule for every code. The reference points into
// constant tables and stays valid.
const ConditionRule& ruleOf(QuestCode code) {
    const ConditionRule* rule = std::ranges::find(kRules, code, &ConditionRule::code);
    return rule == std::end(kRules) ? kUnknownRule : *rule;
}

// A condition's progress after a report by its code's rule. It never stays above its target, not even where the server
// left it there and the report does not count.
int progressAfter(const QuestCondition& condition, int progress, int param, int amount) {
    // With kAddFrom, parameter 2, target 5 and progress 3, a report of 4 for parameter 3 gives 7
    // and is cut to 5, while one for parameter 1 leaves 3. With kBest, a matching report of 2
    // leaves 3 as well, and one of 4 makes it 4.
    const Counting counting = ruleOf(condition.code).counting;
    const bool counts = counting.orAnyAbove ? param >= condition.parameter : param == condition.parameter;
    if (counts && !counting.keepsBest) {
        // Saturating, so a huge amount ends at the target instead of overflowing.
        progress = saturatedSum(progress, amount);
    } else if (counts && amount > progress && progress < condition.target) {
        progress = amount;
    }
    return std::min(progress, condition.target);
}

// The main and sub lines, or the lines of another family: each counts the same way.
void countFamily(QuestKind kind, QuestCode code, int param, int amount) {
    if (amount < 1) return;
    for (const Quest quest : questsOf(kind)) {
        if (!quest.counts()) continue;
        XQUESTLINE& line = quest.line();
        const auto& conditions = quest.step().conditions;
        for (int i = 0; i < conditions.size(); ++i) {
            // A step may hold several conditions with this code; each is counted and sent on its
            // own.
            if (conditions[i].code != code) continue;
            const int progress = progressAfter(conditions[i], line.progress[i], param, amount);
            // exchange stores the new progress and yields the old one. Going from 3 to 5 sends a
            // gain of 2, not the total. A stored 7 for a target of 5 is lowered to 5, but the gain
            // of -2 sends nothing.
            const int gain = progress - std::exchange(line.progress[i], progress);
            if (gain < 1) continue;
            requestQuestUpdate(quest, i, gain);
            // The new progress is stored by now, and the ticker's text reads it from the line.
            // Missions, daily and weekly quests start no ticker here.
            if (kind == QuestKind::Story) addQuestgBar(quest.index, i);
            if (kind == QuestKind::Event) addEventQuestgBar(quest.index, i);
        }
    }
}

void setTicker(Quest quest, int condition) {
    XQUESTLINE& line = quest.line();
    const QuestCondition* shown = elementAt(quest.step().conditions, condition);
    // An index outside the step's conditions ends here, before it is used on line.progress.
    if (!shown) return;
    line.ticker = format("%s(%d/%d)", getQuestInfo(*shown).c_str(), line.progress[condition], shown->target);
    // Starts the ticker over, even one that is still running.
    line.tickerFrame = 0;
}

}  // namespace

std::string getQuestInfo(const QuestCondition& condition) {
    const ConditionRule& rule = ruleOf(condition.code);
    return rule.wording(rule.pattern, condition);
}

void addQuestgBar(int line, int condition) { setTicker({QuestKind::Story, line}, condition); }

void addEventQuestgBar(int line, int condition) { setTicker({QuestKind::Event, line}, condition); }

// Reports one event to all five families. Each setter below reaches a single family, and
// countFamily repeats the test of the amount for calls that come through them directly.
void setQuest(QuestCode code, int param, int amount) {
    if (amount < 1) return;
    countFamily(QuestKind::Story, code, param, amount);
    setEventQuest(code, param, amount);
    setMissionQuest(code, param, amount);
    setDayQuest(code, param, amount);
    setWeekQuest(code, param, amount);
}

void setEventQuest(QuestCode code, int param, int amount) { countFamily(QuestKind::Event, code, param, amount); }

void setMissionQuest(QuestCode code, int param, int amount) { countFamily(QuestKind::Mission, code, param, amount); }

void setDayQuest(QuestCode code, int param, int amount) { countFamily(QuestKind::Daily, code, param, amount); }

void setWeekQuest(QuestCode code, int param, int amount) { countFamily(QuestKind::Weekly, code, param, amount); }
