// Slow and greedy clients on loopback: none of them keeps an honest player's request waiting.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "unit/backend/backend_fixture.h"

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kHonestWait = milliseconds(1000);

// A TCP connection from a chosen loopback address, spoken to byte by byte.
class RawConnection {
public:
    RawConnection(const char* from, int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &address.sin_addr);
        bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(socket_); }

    bool send(std::string_view bytes) const {
        return connected_ && ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    // Whether the server has closed the connection, or said anything, within `patience`.
    bool ended(milliseconds patience) const {
        pollfd polled{.fd = socket_, .events = POLLIN};
        return poll(&polled, 1, static_cast<int>(patience.count())) != 0;
    }

    // All that the server sends until it closes, or until `patience` runs out.
    std::string answer(milliseconds patience) const {
        std::string bytes;
        const auto end = Clock::now() + patience;
        for (char chunk[4096];;) {
            const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
            pollfd polled{.fd = socket_, .events = POLLIN};
            if (left <= 0 || poll(&polled, 1, static_cast<int>(left)) <= 0) return bytes;
            const ssize_t count = recv(socket_, chunk, sizeof chunk, 0);
            if (count <= 0) return bytes;
            bytes.append(chunk, count);
        }
    }

    bool connected() const { return connected_; }

private:
    int socket_;
    bool connected_ = false;
};

std::string postedGame(const Player& player, int protocol) {
    const std::string body =
        R"({"PROTOCOL": )" + std::to_string(protocol) + R"(, "userKey": )" + std::to_string(player.key) + "}";
    return "POST /game HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/json\r\n"
           "Authorization: Bearer " +
           player.token + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A zolvary-backend in a process of its own, started as a shared one is, on a free loopback port.
class BackendProgram {
public:
    explicit BackendProgram(const std::string& dataFolder) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zolvary-backend");
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const char* arguments[] = {program.c_str(), "--data", dataFolder.c_str(), "--host", "127.0.0.1",
                                   "--port",        "0",      "--seed",           "1",      nullptr};
        const int spawned =
            posix_spawn(&process_, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (spawned != 0) throw std::runtime_error("cannot start " + program);

        std::string line;
        for (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != '\n';) line += byte;
        close(ends[0]);
        url_ = line.substr(line.find("http://"));
        port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
    }
    BackendProgram(const BackendProgram&) = delete;
    BackendProgram& operator=(const BackendProgram&) = delete;
    ~BackendProgram() { stop(); }

    // The milliseconds that it takes to end after it is told to.
    std::int64_t stop() {
        if (process_ == 0) return 0;
        const auto start = Clock::now();
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
        process_ = 0;
        return std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
    }

    const std::string& url() const { return url_; }
    int port() const { return port_; }

private:
    pid_t process_ = 0;
    std::string url_;
    int port_ = 0;
};

// Sends a header line every half second on each of its connections, and opens a new one whenever the server drops one.
void trickle(int port, Clock::time_point end, std::atomic<int>& drops) {
    while (Clock::now() < end) {
        const RawConnection connection("127.0.0.1", port);
        if (!connection.send("POST /game HTTP/1.1\r\nHost: 127.0.0.1\r\n")) return;
        for (int line = 0; Clock::now() < end; ++line) {
            if (connection.ended(milliseconds(500))) {
                ++drops;
                break;
            }
            if (!connection.send("X-Slow-" + std::to_string(line) + ": a\r\n")) {
                ++drops;
                break;
            }
        }
    }
}

TEST(BackendConnections, SixteenTricklingConnectionsAreDroppedWhileAnHonestRequestIsAnswered) {
    constexpr int kTricklers = 16;
    constexpr auto kTrickling = std::chrono::seconds(10);
    const support::TemporaryFolder folder;
    BackendProgram backend(folder.path());
    const support::BackendClient client(backend.url());
    const Player player = client.signIn("veteran");

    std::atomic<int> drops = 0;
    const auto end = Clock::now() + kTrickling;
    std::vector<std::jthread> tricklers;
    for (int i = 0; i < kTricklers; ++i) tricklers.emplace_back([&] { trickle(backend.port(), end, drops); });

    int answered = 0;
    while (Clock::now() < end) {
        const auto start = Clock::now();
        const Json::Value reply = client.send(player, 157);
        EXPECT_EQ(reply["RESULT"], 0);
        EXPECT_LT(Clock::now() - start, kHonestWait);
        ++answered;
        std::this_thread::sleep_for(milliseconds(250));
    }
    tricklers.clear();

    EXPECT_GE(answered, 20);
    // Each was dropped within a few seconds, however it went on trickling.
    EXPECT_GE(drops, kTricklers);
    EXPECT_LT(backend.stop(), 2000);
}

using BackendHttp = BackendTest;

TEST_F(BackendHttp, OneAddressHoldsNoMoreThanHalfTheWorkersAndItsOtherRequestsWait) {
    constexpr int kGreedy = 6;
    const Player player = client.signIn("veteran");
    const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    server->stall(111);
    std::vector<std::unique_ptr<RawConnection>> greedy;
    for (int i = 0; i < kGreedy; ++i) {
        greedy.push_back(std::make_unique<RawConnection>("127.0.0.2", port));
        ASSERT_TRUE(greedy.back()->send(postedGame(player, 111)));
    }
    const auto start = Clock::now();
    while (server->stalledRequests() < kGreedy / 2 && Clock::now() - start < kHonestWait) std::this_thread::yield();
    std::this_thread::sleep_for(milliseconds(200));  // time for a fourth, were it let in
    EXPECT_EQ(server->stalledRequests(), kGreedy / 2);

    const auto asked = Clock::now();
    EXPECT_EQ(client.send(player, 157)["RESULT"], 0);
    EXPECT_LT(Clock::now() - asked, kHonestWait);

    server->resume();
    for (const auto& connection : greedy) {
        EXPECT_THAT(connection->answer(kHonestWait), ::testing::HasSubstr(R"("RESULT":0)"));
    }
}

struct Exchange {
    const char* name;
    std::string sent;
    std::vector<std::string> answers;  // what the server sends, in this order, before it closes
};

TEST_F(BackendHttp, AnswersWhatCurlSendsAndRefusesWhatIsNotHttp) {
    const std::string get = "GET /content/DATA/114/initfile.dat HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string upload =
        "PUT /photos/profile1_0.png HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
        "Connection: close\r\nContent-Length: 3\r\n\r\n";
    const Exchange exchanges[] = {
        {"two requests on one connection",
         get + get + "GET /none HTTP/1.1\r\nConnection: close\r\n\r\n",
         {"HTTP/1.1 200", "HTTP/1.1 200", "HTTP/1.1 404"}},
        {"a body after a go-ahead", upload + "abc", {"HTTP/1.1 100 Continue", "HTTP/1.1 401"}},
        {"not HTTP", "hello\r\n\r\n", {"HTTP/1.1 400"}},
        {"a body too large",
         "PUT /photos/profile1_0.png HTTP/1.1\r\nContent-Length: 9999999\r\n\r\n",
         {"HTTP/1.1 413"}},
    };
    const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    for (const Exchange& exchange : exchanges) {
        const RawConnection connection("127.0.0.1", port);
        ASSERT_TRUE(connection.send(exchange.sent)) << exchange.name;
        const std::string answer = connection.answer(kHonestWait);
        std::size_t from = 0;
        for (const std::string& expected : exchange.answers) {
            from = answer.find(expected, from);
            ASSERT_NE(from, std::string::npos) << exchange.name << ": " << expected << " in\n" << answer;
            ++from;
        }
        EXPECT_TRUE(connection.ended(milliseconds(0))) << exchange.name;
    }
}

}  // namespace
}  // namespace backend
