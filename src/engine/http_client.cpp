/*
 * Runs HTTP transfers side by side on one worker thread that drives a curl multi handle. `send`
 * appends a transfer to a shared list and wakes the worker, which starts it, moves its bytes and
 * marks it finished under the mutex. `deliverCompletions` then takes the finished ones out of the
 * list and runs their callbacks on the calling thread, with the mutex released. Curl keeps
 * pointers to each transfer, so transfers sit in a `std::list`, where they never move. Two helpers
 * check and resolve addresses.
 */
#include "engine/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kSilenceSeconds = 60;  // a transfer that moves no byte for so long has failed
constexpr long kMaxRedirects = 5;
// 256 MiB, held in memory.
constexpr std::size_t kMaxBodyBytes = 256 << 20;
constexpr int kPollMillis = 1000;

template <auto Free>
struct Freeing {
    void operator()(auto* handle) const { Free(handle); }
};

// One exchange. The worker alone touches it from its start until it is finished.
class Transfer {
public:
    // Moves forward only. The worker makes each change under its mutex, apart from the worker's
    // destructor, which does so once the thread has ended.
    enum class State { Queued, Running, Finished };

    Transfer(HttpRequest request, HttpClient::Completion completion)
        : request_(std::move(request)), completion_(std::move(completion)) {}

    void start(CURLM* multi) {
        CURL* curl = curl_.get();
        curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
        curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps curl from using signals for its timeouts, which does not go together with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Less than 1 byte a second for `kSilenceSeconds` ends the transfer. There is no limit on
        // its whole duration, so a slow but steady download may go on.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        setMethod();
        setHeaders();
        curl_multi_add_handle(multi, curl);
        state = State::Running;
    }

    void finish(CURLM* multi, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // Wipes the status as well as a partial body, so it has to come after the status is
        // stored.
        if (result != CURLE_OK) response_ = {};
        curl_multi_remove_handle(multi, curl_.get());
        state = State::Finished;
    }

    void complete(const HttpClient::Inspector& inspector) {
        if (inspector) inspector(request_, response_);
        if (completion_) completion_(response_);
    }

    State state = State::Queued;
    bool stalled = false;

private:
    void setMethod() {
        CURL* curl = curl_.get();
        // Only a GET follows redirects; the answer to a POST or PUT that redirects is delivered as
        // it is.
        if (request_.method == HttpMethod::Get) {
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
            return;
        }
        // Curl does not copy the body, so `request_` must stay unchanged until the transfer ends.
        // The size is given apart, so zero bytes within the body do not cut it short.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // Setting the fields has made this a POST; only the verb is replaced.
        if (request_.method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    }

    void setHeaders() {
        // A name with nothing after the colon makes curl leave that header out.
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");  // saves a round trip before a long body
        for (const std::string& line : request_.headers) lines = curl_slist_append(lines, line.c_str());
        headers_.reset(lines);
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, lines);
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->response_.body;
        // Returning less than `count` makes curl fail the transfer, and `finish` then empties the
        // response. A body of exactly the limit still passes.
        if (body.size() + count > kMaxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    HttpResponse response_;
    HttpClient::Completion completion_;
    std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers_;
    // Declared after the request and the headers it points into, so that it is cleaned up before
    // them.
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> curl_{curl_easy_init()};
};

}  // namespace

class HttpClient::Worker {
public:
    Worker() : thread_([this] { run(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Cuts the worker's poll short, which could otherwise hold up the join for a second.
        curl_multi_wakeup(multi_.get());
        thread_.join();
        // Curl wants its easy handles removed before they are cleaned up. The thread has ended, so
        // no lock is needed, and no completion is called.
        for (Transfer& transfer : transfers_) {
            if (transfer.state == Transfer::State::Running) transfer.finish(multi_.get(), CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void add(HttpRequest request, Completion completion) {
        const std::lock_guard lock(mutex_);
        transfers_.emplace_back(std::move(request), std::move(completion));
        // A wakeup that comes while the worker is not polling makes its next poll return at once,
        // so it is not lost.
        curl_multi_wakeup(multi_.get());
    }

    std::list<Transfer> takeFinished() {
        std::list<Transfer> finished;
        const std::lock_guard lock(mutex_);
        for (auto next = transfers_.begin(); next != transfers_.end();) {
            // Steps on before the splice, since the spliced node then belongs to the other list
            // and would lead the loop there.
            const auto transfer = next++;
            if (transfer->state == Transfer::State::Finished) finished.splice(finished.end(), transfers_, transfer);
        }
        return finished;
    }

    void wait(std::chrono::milliseconds patience) {
        const auto settled = [](const Transfer& each) {
            return each.stalled || each.state == Transfer::State::Finished;
        };
        std::unique_lock lock(mutex_);
        // True at once for an empty list. If one transfer hangs with a patience of 5000, this call
        // takes five seconds, and later calls no longer wait for it.
        if (finishing_.wait_for(lock, patience, [&] { return std::ranges::all_of(transfers_, settled); })) return;
        for (Transfer& transfer : transfers_) transfer.stalled = true;
    }

    bool waitForEvery(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        return finishing_.wait_for(lock, patience, [&] {
            return std::ranges::all_of(transfers_,
                                       [](const Transfer& each) { return each.state == Transfer::State::Finished; });
        });
    }

    bool idle() {
        const std::lock_guard lock(mutex_);
        // A finished transfer still counts until `takeFinished` has removed it.
        return transfers_.empty();
    }

private:
    void run() {
        while (startQueued()) {
            int running = 0;
            // Runs without the lock, so that `send` need not wait for network work. The bodies it
            // fills belong to running transfers, which the other thread leaves alone.
            curl_multi_perform(multi_.get(), &running);
            collectFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMillis, nullptr);
        }
    }

    // False when the worker is to end.
    bool startQueued() {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : transfers_) {
            // This also happens in the last round, when the worker is stopping; the destructor
            // then takes those transfers off the multi handle.
            if (transfer.state == Transfer::State::Queued) transfer.start(multi_.get());
        }
        return !stopping_;
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const std::lock_guard lock(mutex_);
            // The result is passed by value, because removing the handle inside `finish` ends the
            // life of `message`.
            transfer->finish(multi_.get(), message->data.result);
            finishing_.notify_all();
        }
    }

    std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> multi_{curl_multi_init()};
    std::mutex mutex_;  // guards the list, each transfer's state, and stopping_
    std::condition_variable finishing_;
    std::list<Transfer> transfers_;
    bool stopping_ = false;
    // Last, so that everything `run` uses exists before the thread starts.
    std::thread thread_;
};

bool isWebUrl(std::string_view url) {
    // Rejects blanks and control characters. The byte is unsigned so that UTF-8 bytes from 0x80 up
    // do not turn negative and count as such.
    const bool printable = std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    return printable && (url.starts_with("http://") || url.starts_with("https://"));
}

std::string resolveUrl(const std::string& pageUrl, const std::string& address) {
    const std::unique_ptr<CURLU, Freeing<curl_url_cleanup>> url(curl_url());
    curl_url_set(url.get(), CURLUPART_URL, pageUrl.c_str(), 0);
    char* text = nullptr;
    // With a page address already set, curl resolves a relative one against it: `img/a.png` in
    // `/news/today.html` becomes `/news/img/a.png`. If the page address was not accepted, absolute
    // addresses still work and relative ones give an empty string.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
        curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    }
    const std::unique_ptr<char, Freeing<curl_free>> owned(text);
    return text ? text : "";
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() {
    // Must go before the global cleanup; left to the member's own destruction, it would come
    // after.
    worker_.reset();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest request, Completion completion) {
    worker_->add(std::move(request), std::move(completion));
}

void HttpClient::deliverCompletions(const std::function<void()>& first) {
    // Taken before `first` runs, and into a local list, so that completions may call `send`
    // without meeting a held mutex.
    std::list<Transfer> finished = worker_->takeFinished();
    first();
    for (Transfer& transfer : finished) transfer.complete(inspector_);
}

void HttpClient::waitForTransfers(int patienceMillis) { worker_->wait(std::chrono::milliseconds(patienceMillis)); }

bool HttpClient::waitForEveryTransfer(int patienceMillis) {
    return worker_->waitForEvery(std::chrono::milliseconds(patienceMillis));
}

bool HttpClient::idle() const { return worker_->idle(); }

}  // namespace engine
