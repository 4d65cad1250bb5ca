#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;  // whole lines: "Content-Type: application/json"
    std::string body;
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came; the body is then empty
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

// Whether `url` is an http or https address. The client fetches no others.
bool isWebUrl(std::string_view url);

// The absolute form of an address met in the page at `pageUrl`; empty when it has none.
std::string resolveUrl(const std::string& pageUrl, const std::string& address);

// Transfers side by side on a worker thread. Everything here is called on the main thread, and so are the completions.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    // Sees each finished exchange on the main thread just before its completion, and may change the response.
    using Inspector = std::function<void(const HttpRequest&, HttpResponse&)>;

    HttpClient();
    ~HttpClient();  // abandons what is in flight

    void send(HttpRequest request, Completion completion);

    // Calls the completions of the finished transfers, in the order of their sending. Once a frame.
    // `first` runs before them; what finishes meanwhile waits for the next call, however quick it was.
    void deliverCompletions(const std::function<void()>& first = [] {});

    // Blocks until every transfer has finished, so that a test's replies arrive in the same frame on every run.
    // A transfer that outlasts `patienceMillis` of real time counts as stalled: it goes on, but is not waited for
    // again.
    void waitForTransfers(int patienceMillis);

    // Blocks until every transfer has finished, stalled ones too, for a test that has let go what it held.
    // False when `patienceMillis` of real time passed first.
    bool waitForEveryTransfer(int patienceMillis);

    // Whether every transfer, stalled or not, has been delivered.
    bool idle() const;

    // For tests that look at, or tamper with, what the other side answered.
    void inspect(Inspector inspector) { inspector_ = std::move(inspector); }

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
    Inspector inspector_;
};

}  // namespace engine
