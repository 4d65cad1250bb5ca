#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS posts (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        user        INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,  -- whose book it is
        writer      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        content     TEXT NOT NULL,
        secret      INTEGER NOT NULL DEFAULT 0,
        written     TEXT NOT NULL,  -- the date as it is shown
        answer      TEXT NOT NULL DEFAULT '-1',
        answer_date TEXT NOT NULL DEFAULT '-1'
    );
    CREATE INDEX IF NOT EXISTS posts_by_user ON posts (user);

    CREATE TABLE IF NOT EXISTS messages (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        user        INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,  -- the receiver
        sender      INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        content     TEXT NOT NULL,
        written     TEXT NOT NULL,
        answered    INTEGER NOT NULL DEFAULT 0,
        quoted      TEXT NOT NULL DEFAULT '-1',  -- the earlier message that this one answers
        quoted_date TEXT NOT NULL DEFAULT '-1'
    );
    CREATE INDEX IF NOT EXISTS messages_by_user ON messages (user);
)";

constexpr int kPageLength = 10;

constexpr const char* kSeededPosts[] = {
    "음악 너무 좋아요! 또 놀러 올게요~",
    "인테리어 센스 최고네요. 저도 참고할게요!",
    "어젯밤 파티 덕분에 스트레스 다 풀렸어요.",
    "바텐더가 만들어 준 칵테일, 인생 음료였어요.",
    "다녀갑니다~ 제 클럽에도 들러 주세요!",
    "댄서들 춤 실력이 장난 아니네요!",
    "조명이 예뻐서 사진만 백 장 찍고 가요.",
    "신청곡 하나 남기고 갑니다. 꼭 틀어 주세요!",
    "입구에 줄이 엄청 길던데, 인기 비결이 뭐예요?",
    "오늘도 출석 도장 쾅! 좋은 밤 보내세요.",
    "DJ 선곡이 딱 제 취향이에요.",
    "다음 파티는 언제예요? 꼭 불러 주세요!",
};
constexpr char kSeededAnswer[] = "들러 줘서 고마워요! 다음에 또 같이 놀아요.";

constexpr const char* kSeededMessages[] = {
    "오늘 밤 우리 클럽에서 파티해요. 놀러 오실래요?",
    "하트 보내 줘서 고마워요. 저도 보답하러 갈게요!",
    "새로 배운 댄스 보여 주고 싶어요~",
};

// Pages run from the newest entry; -1 asks for the first.
int pageEnd(const Call& call, std::string_view key) {
    const int last = call.request.integer(key);
    return last == -1 ? INT_MAX : last;
}

// Only the owner and the writer see a secret post.
void listPosts(Call& call) {
    call.reply.setList("Visitorbook", call.db.rows(R"(
        SELECT id AS Visitorbook_Key, content AS Content, secret, written AS writeTime, writer AS writerKey,
               0 AS type, user AS user_VisitorKey, answer AS user_Content, answer_date AS user_writeTime,
               shardingKey, lv, photo0, strNickName
        FROM posts JOIN cards ON userKey = writer
        WHERE user = ? AND id < ? AND (NOT secret OR ? IN (user, writer))
        ORDER BY id DESC LIMIT ?)",
                                                   call.user, pageEnd(call, "LastVisitorbook"),
                                                   call.request.integer("visitor_userKey"), kPageLength));
}

void listMessages(Call& call) {
    call.reply.setList("Message", call.db.rows(R"(
        SELECT id AS MessageKey, content AS SContent, written AS Sdate, answered AS state,
               quoted AS RContent, quoted_date AS Rdate,
               sender AS SenduserKey, shardingKey AS SShardingKey, strNickName AS SstrNickName, photo0 AS Sphoto0
        FROM messages JOIN cards ON userKey = sender
        WHERE user = ? AND id < ?
        ORDER BY id DESC LIMIT ?)",
                                               call.user, pageEnd(call, "LastMessageKey"), kPageLength));
}

// The date of an entry that has `newer` entries after it.
std::string seededDate(const World& world, int newer) { return dateText(world.now - (newer + 1) * 7 * kHour); }

// Every acquaintance has signed the book, the closest last; the closest few have also written.
void seedCorrespondence(World& world, int user) {
    const std::vector<int> writers =
        world.db.integers("SELECT other FROM relations WHERE user = ? AND intimacy > 0 ORDER BY intimacy", user);
    for (int newer = std::ssize(writers); const int writer : writers) {
        const std::string date = seededDate(world, --newer);
        const int post = world.db.insert("INSERT INTO posts (user, writer, content, written) VALUES (?, ?, ?, ?)", user,
                                         writer, kSeededPosts[(user + newer) % std::size(kSeededPosts)], date);
        if (newer % 4 == 1) {
            world.db.run("UPDATE posts SET answer = ?, answer_date = ? WHERE id = ?", kSeededAnswer, date, post);
        }
        if (newer < std::ssize(kSeededMessages)) {
            world.db.run("INSERT INTO messages (user, sender, content, written) VALUES (?, ?, ?, ?)", user, writer,
                         kSeededMessages[newer], date);
        }
    }
}

void seedGuestBooks(World& world) {
    for (const int user : world.db.integers("SELECT id FROM users")) seedCorrespondence(world, user);
}

}  // namespace

extern const Family kGuestBookFamily = {
    .schema = kSchema,
    .routes =
        {
            {130, listPosts},
            {281, listMessages},
            {286, describeBalances},
        },
    .seed = seedGuestBooks,
};

}  // namespace backend
