// The backend is killed at random moments while it answers, and starts again on the same database: what it had
// confirmed is there, and at most the request that was out when it died is added.

#include <gtest/gtest.h>
#include <json/json.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "backend/core/service.h"
#include "backend/families/wallet.h"
#include "support/backend_client.h"
#include "support/sandbox.h"

namespace backend {
namespace {

using support::Fields;

constexpr int kHeartPack = 90'000;
constexpr int kTooPoor = 2;
constexpr int kKills = 10;  // ZOLVARY_KILLS sets another number, as `make soak` does
constexpr int kLongestLifeMillis = 60;
constexpr char kWriter[] = "기록가";

// A text that is not a number counts as 0 kills, and the test then fails at its end because
// nothing was confirmed.
int killsToMake() {
    const char* chosen = std::getenv("ZOLVARY_KILLS");
    return chosen ? std::atoi(chosen) : kKills;
}

// A backend in a process of its own, as in `zolvary-backend`.
class BackendProcess {
public:
    // Returns once the child has sent its address through the pipe, which it does after its server
    // is constructed.
    explicit BackendProcess(const ServerOptions& options) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        // A fork copies only the calling thread. The test joins its killer thread in each round,
        // so none is running when the next backend starts.
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            const base::ManualClock clock(support::kStartMillis);
            const Server server(options, clock);
            const std::string url = server.url() + "\n";
            // `_exit` skips the exit handlers and buffered output that the child has inherited
            // from the test.
            if (write(ends[1], url.data(), url.size()) < 0) _exit(EXIT_FAILURE);
            // The child must never return from here, or it would go on running the tests as a
            // second copy. The loop also keeps the server and its clock alive, and is needed
            // because `pause` returns after a handled signal.
            for (;;) pause();
        }
        // With the parent's copy of the writing end closed, `read` meets the end of the pipe if
        // the child dies early. Otherwise it would wait forever.
        close(ends[1]);
        char byte = 0;
        while (read(ends[0], &byte, 1) == 1 && byte != '\n') url_ += byte;
        close(ends[0]);
    }

    ~BackendProcess() { kill(); }

    // Called by the killer thread and again by the destructor, so the second call must do nothing.
    // The thread has to be joined before the destructor runs, since `child_` is not guarded.
    void kill() {
        // A signal to process 0 would hit the test's own process group, and one to -1 every
        // process it may signal.
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        // Waits until the process is really gone, so that it no longer holds the database when the
        // test opens it.
        waitpid(child_, nullptr, 0);
        child_ = 0;
    }

    pid_t id() const { return child_; }
    const std::string& url() const { return url_; }

private:
    pid_t child_ = 0;
    std::string url_;
};

// What the backend must still have after a kill. `work` adds each confirmed answer, and
// `expectKept` adds a request that was stored although its answer never came.
struct Confirmed {
    Balances balances;
    std::vector<int> posts;  // the numbers in their texts
    // Equal to `posts.back()` exactly when the last post sent was also confirmed.
    int lastPost = -1;       // sent; perhaps answered
};

std::string postText(int number) { return "기록 " + std::to_string(number); }

Balances plus(const Balances& a, const Balances& b) {
    // The values are given by position, so they must follow the order in which `Balances` declares
    // its members.
    return {a.gold + b.gold, a.pop + b.pop, a.notes + b.notes, a.hearts + b.hearts, a.exp + b.exp};
}

class BackendKills : public ::testing::Test {
protected:
    // Makes the players and measures what one heart pack changes. This backend serves the setup
    // only and is killed when the function ends.
    void SetUp() override {
        BackendProcess backend(options);
        const support::BackendClient client(backend.url());
        owner = client.signIn("veteran");
        writer = client.newPlayer(kWriter);
        const Balances before = stored();
        ASSERT_EQ(buyHearts(client).json()["RESULT"], 0);
        confirmed.balances = stored();
        // This is a change and not a price: what is paid is negative and the hearts are positive,
        // so `plus` applies one purchase.
        packCost = {confirmed.balances.gold - before.gold, confirmed.balances.pop - before.pop,
                    confirmed.balances.notes - before.notes, confirmed.balances.hearts - before.hearts,
                    confirmed.balances.exp - before.exp};
        // If a purchase changed nothing, a lost one could not be noticed.
        ASSERT_NE(confirmed.balances, before);
    }

    // Returns the raw answer, because a status of 0 is how `work` learns that the backend is gone.
    support::HttpAnswer buyHearts(const support::BackendClient& client) const {
        return client.post("/game", requestText(144, owner, {{"Sales_Index", kHeartPack}}), owner.token);
    }

    // Buys heart packs and writes posts until the backend is gone.
    void work(const support::BackendClient& client) {
        for (int step = 0;; ++step) {
            if (step % 2 == 0) {
                const support::HttpAnswer answer = buyHearts(client);
                if (answer.status == 0) return;
                if (answer.json()["RESULT"] == kTooPoor) continue;  // and nothing changed
                ASSERT_EQ(answer.json()["RESULT"], 0) << answer.body;
                // Added up here and then compared with the reply, so the balances are also checked
                // while the backend lives.
                confirmed.balances = plus(confirmed.balances, packCost);
                ASSERT_EQ(reported(answer.json()), confirmed.balances);
                ++purchases;
            } else {
                // Noted before the request goes out, because the post may be stored even if its
                // answer is lost. Numbers are never used twice, so each text identifies one post.
                confirmed.lastPost = nextPost++;
                const Fields post{{"writerKey", writer.key},
                                  {"Content", postText(confirmed.lastPost)},
                                  {"secret", 0},
                                  {"type", 0},
                                  {"Visitorbook_Key", 0}};
                // The body names the owner, whose book it is, while the token is the writer's.
                const support::HttpAnswer answer = client.post("/game", requestText(131, owner, post), writer.token);
                if (answer.status == 0) return;
                ASSERT_EQ(answer.json()["RESULT"], 0) << answer.body;
                confirmed.posts.push_back(confirmed.lastPost);
            }
        }
    }

    static std::string requestText(int protocol, const support::Player& player, const Fields& fields) {
        Json::Value body(Json::objectValue);
        body["PROTOCOL"] = protocol;
        body["userKey"] = player.key;
        for (const auto& [key, value] : fields) body[key] = value;
        return Json::FastWriter().write(body);
    }

    // The reply has its own names: `total_balance` is the pop and `beat` the notes.
    static Balances reported(const Json::Value& reply) {
        return {reply["gold"].asInt(), reply["total_balance"].asInt(), reply["beat"].asInt(), reply["heart"].asInt(),
                reply["exp"].asInt()};
    }

    // Read from the side, while no backend runs.
    void inWorld(const std::function<void(World&)>& work) {
        // The service is a temporary that ends with this statement, so the database is free again
        // before the next backend starts.
        Service(folder.path() + "backend.db", options.contentFolder + "/server/DATA/" + kDataVersion, clock, 0)
            .transact(work);
    }

    Balances stored() {
        Balances balances;
        inWorld([&](World& world) { balances = findBalances(world, owner.key).value(); });
        return balances;
    }

    // What was confirmed is there, and at most the one request that was out is added.
    void expectKept() {
        inWorld([&](World& world) {
            const Balances now = findBalances(world, owner.key).value();
            // The last purchase may have been stored without its answer arriving. It is then taken
            // as confirmed, so that the next round starts from the true balances. Two extra
            // purchases, or one missing, fail below.
            if (now == plus(confirmed.balances, packCost)) confirmed.balances = now;
            EXPECT_EQ(now, confirmed.balances) << "gold " << now.gold << ", hearts " << now.hearts;

            std::set<std::string> texts;
            for (const Row& row :
                 world.db.rows("SELECT content FROM posts WHERE user = ? AND writer = ?", owner.key, writer.key)) {
                texts.insert(row.text("content"));
            }
            for (const int number : confirmed.posts) EXPECT_TRUE(texts.contains(postText(number))) << number;
            const std::size_t posts = texts.size();
            // One extra post is excused only if the last one sent was not confirmed. With 0, 1 and
            // 2 confirmed and 3 sent, four texts are fine and 3 is adopted; if 2 was the last one
            // sent, four texts fail.
            const bool lastAnswered = !confirmed.posts.empty() && confirmed.posts.back() == confirmed.lastPost;
            if (posts == confirmed.posts.size() + 1 && !lastAnswered) confirmed.posts.push_back(confirmed.lastPost);
            EXPECT_EQ(posts, confirmed.posts.size());
        });
    }

    support::TemporaryFolder folder;
    base::ManualClock clock{support::kStartMillis};
    // Must stay below `folder`, whose path it takes.
    ServerOptions options = support::backendOptions(folder.path());
    support::Player owner;
    support::Player writer;
    Confirmed confirmed;
    Balances packCost;
    int nextPost = 0;
    int purchases = 0;
};

TEST_F(BackendKills, KeepWhatTheyConfirmed) {
    // The fixed seed gives the same lifetimes in every run, though what the backend is doing when
    // it dies still varies.
    std::mt19937 random(13);
    const int kills = killsToMake();
    int answered = 0;
    // Stops at the first failure, since later rounds would compare with a state that is already
    // wrong.
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        BackendProcess backend(options);
        const support::BackendClient client(backend.url());
        // Tokens end with the backend.
        owner = client.signIn("veteran");
        writer = client.signIn(kWriter);
        const auto life =
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, kLongestLifeMillis * 1000)(random));
        // The thread uses `backend` and `life` by reference, so it must be joined before either
        // goes out of scope.
        std::thread killer([&] {
            std::this_thread::sleep_for(life);
            backend.kill();
        });
        const std::size_t postsBefore = confirmed.posts.size();
        work(client);
        // A failed assertion in `work` returns only from `work`, so the thread is joined in that
        // case too. Destroying it unjoined would end the whole program.
        killer.join();
        // Counted before `expectKept`, which may add a post that was never answered.
        answered += static_cast<int>(confirmed.posts.size() - postsBefore);
        expectKept();
    }
    std::printf("%d kills, %d posts and %d purchases confirmed\n", kills, answered, purchases);
    // If each backend died before its first answer, the rounds would have proved nothing.
    EXPECT_GT(answered, 0);
    EXPECT_GT(purchases, 0);
}
}  // namespace
}  // namespace backend
