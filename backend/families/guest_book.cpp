/*
 * Runs the guest book of a club, the messages between users and the short lists of people shown
 * with them. In the book's handlers call.user is the owner of the book, and the one who reads or
 * writes is named by a field of the request; the rules on secrets and deletion compare the two. In
 * the message handlers call.user is the caller. The lists of friends and visitors read the
 * relations and visits tables, and the seed needs relations to be filled first.
 */
#include "backend/families/users.h"
#include "backend/families/wallet.h"

namespace backend {
namespace {

// The text '-1' stands for no answer and no quote, so these columns are never NULL. Dates are
// stored as shown text, which is why lists sort by id and not by date. An answer lives in the row
// of its post and goes when the post is deleted.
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
constexpr int kBestFriends = 8;
constexpr int kRecentVisitors = 10;
// Hangul takes three bytes a syllable in UTF-8, so this is room for 85 syllables.
constexpr std::size_t kLongestWord = 255;  // bytes

// Values of "RESULT".
constexpr int kGone = 2;
// Differs from kBanned because writePost also refuses with kGone, and 2 would then mean two
// things.
constexpr int kBannedInPost = 3;
constexpr int kBanned = 2;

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
constexpr int kSecretPost = 2;  // counted from the newest
constexpr char kSeededAnswer[] = "들러 줘서 고마워요! 다음에 또 같이 놀아요.";

// The default "-1" marks a message that answers nothing, as in the messages table.
struct SeededMessage {
    const char* text;
    const char* quoted = "-1";
};

constexpr SeededMessage kSeededMessages[] = {
    {"오늘 밤 우리 클럽에서 파티해요. 놀러 오실래요?"},
    {"하트 보내 줘서 고마워요. 저도 보답하러 갈게요!", "클럽 구경 잘했어요. 하트 두고 갑니다~"},
    {"새로 배운 댄스 보여 주고 싶어요~"},
};

// Pages run from the newest entry; -1 asks for the first.
int pageEnd(const Call& call, std::string_view key) {
    const int last = call.request.integer(key);
    // The result is an exclusive bound for `id <`: after a page that ended with entry 41, the next
    // one starts at 40 or below.
    return last == -1 ? INT_MAX : last;
}

// What the caller has written for others to read.
std::string decentText(const Call& call, std::string_view key, int refusal,
                       std::size_t maxBytes = Request::kLongestText) {
    std::string text = call.request.text(key, maxBytes);
    // Empty text is refused without a code of its own; `refusal` is kept for banned words, since
    // its number differs between the handlers.
    require(!text.empty());
    require(!hasBannedWord(text), refusal);
    return text;
}

// Only the owner and the writer see a secret post, and only its writer sees that of a blocked user.
void listPosts(Call& call) {
    // ?1 is the owner of the book and ?3 the reader. If owner 5 has blocked writer 7, reader 7
    // still finds their own posts through `writer = ?3`, while 5 and the others do not. Both
    // filters apply before the limit, so hidden posts do not shorten a page.
    call.reply.setList("Visitorbook", call.db.rows(R"(
        SELECT id AS Visitorbook_Key, content AS Content, secret, written AS writeTime, writer AS writerKey,
               0 AS type, user AS user_VisitorKey, answer AS user_Content, answer_date AS user_writeTime,
               shardingKey, lv, photo0, strNickName
        FROM posts JOIN cards ON userKey = writer
        WHERE user = ?1 AND id < ?2 AND (NOT secret OR ?3 IN (user, writer))
          AND (writer = ?3 OR writer NOT IN (SELECT other FROM relations WHERE user = ?1 AND blocked))
        ORDER BY id DESC LIMIT ?4)",
                                                   call.user, pageEnd(call, "LastVisitorbook"),
                                                   call.request.integer("visitor_userKey"), kPageLength));
}

void readPost(Call& call) {
    // A secret post that the reader may not see yields no row, and so gets the same answer as a
    // deleted one.
    const auto post = call.db.row(
        "SELECT content AS Content FROM posts WHERE id = ? AND user = ? AND (NOT secret OR ? IN (user, writer))",
        call.request.integer("Visitorbook_Key"), call.user, call.request.integer("writerKey"));
    call.reply.set(required(post, kGone));
}

// Only the owner answers. A post and its answer are secret together, so a secret answer makes its post secret.
void writePost(Call& call) {
    const int writer = namedUser(call, "writerKey");
    const std::string text = decentText(call, "Content", kBannedInPost);
    const bool secret = call.request.flag("secret");
    // Without "type" this is a new post, which anybody named as the writer may leave; with it, an
    // answer to an existing one.
    if (!call.request.flag("type")) {
        call.db.run("INSERT INTO posts (user, writer, content, secret, written) VALUES (?, ?, ?, ?, ?)", call.user,
                    writer, text, secret, dateText(call.now));
        return;
    }
    require(writer == call.user);
    // The OR can switch the secret on but not off, so an open answer leaves a secret post secret.
    // Answering again replaces the earlier answer. The condition on user keeps the change within
    // this book, and no changed row means that the post is gone.
    require(call.db.run("UPDATE posts SET answer = ?, answer_date = ?, secret = secret OR ? WHERE id = ? AND user = ?",
                        text, dateText(call.now), secret, call.request.integer("Visitorbook_Key"), call.user) > 0,
            kGone);
}

// The owner may delete any post or answer, a visitor their own posts. What is gone already counts as deleted.
void deletePost(Call& call) {
    const int post = call.request.integer("Visitorbook_Key");
    // Finding the post in this very book is what allows the statements below to go by its id
    // alone.
    const auto writer = call.db.integer("SELECT writer FROM posts WHERE id = ? AND user = ?", post, call.user);
    if (!writer) return;
    const int asker = call.request.integer("writerKey");
    if (call.request.flag("type")) {
        require(asker == call.user);
        // Taking back an answer restores the '-1' marks and leaves the post, with its secret flag,
        // in place.
        call.db.run("UPDATE posts SET answer = '-1', answer_date = '-1' WHERE id = ?", post);
    } else {
        require(asker == call.user || asker == *writer);
        call.db.run("DELETE FROM posts WHERE id = ?", post);
    }
}

// "Type" 0 keeps the secret ones.
void deleteAllPosts(Call& call) {
    call.db.run("DELETE FROM posts WHERE user = ? AND (? OR NOT secret)", call.user, call.request.flag("Type"));
}

void listBestFriends(Call& call) {
    // The ranking goes by intimacy and ignores the friend flag, so a close acquaintance can
    // appear. Those who have merely visited, with intimacy 0, do not.
    call.reply.setList("FriendRankList", call.db.rows(R"(
        SELECT other AS friend_userKey, shardingKey, photo0 FROM relations JOIN cards ON userKey = other
        WHERE user = ? AND intimacy > 0 AND NOT blocked ORDER BY intimacy DESC, other LIMIT ?)",
                                                      call.user, kBestFriends));
}

void listRecentVisitors(Call& call) {
    // Since visits keeps one row per visitor, somebody who came five times takes one of the ten
    // places, at their latest time.
    call.reply.setList("VisitorInfoList", call.db.rows(R"(
        SELECT visitor AS visitor_userKey, shardingKey, photo0 AS visitor_photo0 FROM visits JOIN cards ON userKey = visitor
        WHERE user = ? ORDER BY visited_at DESC, visitor LIMIT ?)",
                                                       call.user, kRecentVisitors));
}

void setWordOfTheDay(Call& call) {
    call.db.run("UPDATE users SET talk = ? WHERE id = ?", decentText(call, "strTalk", kBanned, kLongestWord),
                call.user);
}

void listMessages(Call& call) {
    // Messages from blocked senders are left out of the list, but their rows remain and would show
    // again without the block.
    call.reply.setList("Message", call.db.rows(R"(
        SELECT id AS MessageKey, content AS SContent, written AS Sdate, answered AS state,
               quoted AS RContent, quoted_date AS Rdate,
               sender AS SenduserKey, shardingKey AS SShardingKey, strNickName AS SstrNickName, photo0 AS Sphoto0
        FROM messages JOIN cards ON userKey = sender
        WHERE user = ?1 AND id < ?2 AND sender NOT IN (SELECT other FROM relations WHERE user = ?1 AND blocked)
        ORDER BY id DESC LIMIT ?3)",
                                               call.user, pageEnd(call, "LastMessageKey"), kPageLength));
}

// An answer quotes the stored message, whatever the request says that it read.
void sendMessage(Call& call) {
    const int receiver = namedUser(call, "RuserKey");
    // The new message goes in first because its id is needed to attach the quote below.
    const int sent = call.db.insert("INSERT INTO messages (user, sender, content, written) VALUES (?, ?, ?, ?)",
                                    receiver, call.user, decentText(call, "SContent", kBanned), dateText(call.now));
    if (!call.request.flag("state")) return;
    // Marks the earlier message as answered and fetches its text in one step. It must have been
    // sent to the caller by the one now written to, and not be answered yet, so a second answer to
    // it is refused.
    const Row earlier = required(call.db.row(R"(
        UPDATE messages SET answered = 1 WHERE id = ? AND user = ? AND sender = ? AND NOT answered
        RETURNING content, written)",
                                             call.request.integer("MessageKey"), call.user, receiver));
    call.db.run("UPDATE messages SET quoted = ?, quoted_date = ? WHERE id = ?", earlier.text("content"),
                earlier.text("written"), sent);
}

void deleteMessage(Call& call) {
    // The condition on user lets the receiver delete a message, not its sender.
    require(call.db.run("DELETE FROM messages WHERE id = ? AND user = ?", call.request.integer("MessageKey"),
                        call.user) > 0,
            kGone);
}

// The date of an entry that has `newer` entries after it.
std::string seededDate(const World& world, int newer) { return dateText(world.now - (newer + 1) * 7 * kHour); }

// Every acquaintance has signed the book, the closest last; the closest few have also written.
void seedCorrespondence(World& world, int user) {
    // Ascending intimacy makes the closest writer the last one inserted, so they get the highest
    // id and head the newest-first lists.
    const std::vector<int> writers =
        world.db.integers("SELECT other FROM relations WHERE user = ? AND intimacy > 0 ORDER BY intimacy", user);
    // `newer` starts at the number of writers and is lowered before use: with 12 writers it runs
    // from 11 down to 0.
    for (int newer = std::ssize(writers); const int writer : writers) {
        const std::string date = seededDate(world, --newer);
        // Adding the user's id makes the books start at different texts: for user 5, the post with
        // 3 newer ones takes index 8. Twelve posts in a row have different texts.
        const int post = world.db.insert("INSERT INTO posts (user, writer, content, written) VALUES (?, ?, ?, ?)", user,
                                         writer, kSeededPosts[(user + newer) % std::size(kSeededPosts)], date);
        // Answers go to the posts with 1, 5, 9 and so on after them, so the secret one, with 2,
        // has none.
        if (newer % 4 == 1) {
            world.db.run("UPDATE posts SET answer = ?, answer_date = ? WHERE id = ?", kSeededAnswer, date, post);
        }
        if (newer == kSecretPost) world.db.run("UPDATE posts SET secret = 1 WHERE id = ?", post);
        // True for the last three writers, the closest ones; the very closest sends the first
        // message of the table.
        if (newer < std::ssize(kSeededMessages)) {
            const auto [text, quoted] = kSeededMessages[newer];
            world.db.run("INSERT INTO messages (user, sender, content, written, quoted) VALUES (?, ?, ?, ?, ?)", user,
                         writer, text, date, quoted);
        }
    }
}

void seedGuestBooks(World& world) {
    // Users without any intimacy get an empty book, which is why relations have to be seeded
    // before this.
    for (const int user : world.db.integers("SELECT id FROM users")) seedCorrespondence(world, user);
}

}  // namespace

// Where a route names a request field, the handler reads that same field to learn who is asking,
// because call.user is then the owner of the book.
extern const Family kGuestBookFamily = {
    .schema = kSchema,
    .routes =
        {
            {130, listPosts, Sender::User, "visitor_userKey"},
            {131, writePost, Sender::User, "writerKey"},
            {132, deletePost, Sender::User, "writerKey"},
            {134, setWordOfTheDay},
            {163, listRecentVisitors, Sender::User, kAnyCaller},
            {218, readPost, Sender::User, "writerKey"},
            {219, listBestFriends, Sender::User, kAnyCaller},
            {281, listMessages},
            {282, sendMessage},
            {283, deleteMessage},
            {286, describeBalances},
            {289, deleteAllPosts},
        },
    .seed = seedGuestBooks,
};

}  // namespace backend
