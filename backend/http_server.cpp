#include "backend/http_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>  // before Asio, whose coroutines need it and do not include it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Address = asio::ip::address;
using Work = std::function<void()>;

constexpr int kWorkers = 6;
constexpr int kWorkersOfAnAddress = kWorkers / 2;  // never most of them
constexpr int kConnectionsOfAnAddress = 32;        // far more than a game opens at once
constexpr int kConnections = 512;

constexpr auto kRequestTime = std::chrono::seconds(5);  // for one whole request, or an idle connection's next one
constexpr auto kAnswerTime = std::chrono::seconds(10);  // and a second for each...
constexpr std::uint64_t kSlowestReader = 100'000;       // ...so many bytes of the answer
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);
constexpr std::size_t kLargestBody = 1 << 20;  // bytes; a photo is the largest

using TextMessage = http::response<http::string_body>;
using FileMessage = http::response<http::file_body>;
using Message = std::variant<TextMessage, FileMessage>;

// Who is connected, and whose requests are being handled, by address.
class Shares {
public:
    bool connect(const Address& address) {
        const std::lock_guard lock(mutex_);
        Share& share = shares_[address];
        if (connections_ == kConnections || share.connections == kConnectionsOfAnAddress) {
            forgetIfIdle(address);
            return false;
        }
        ++connections_;
        ++share.connections;
        return true;
    }

    void disconnect(const Address& address) {
        const std::lock_guard lock(mutex_);
        const auto found = shares_.find(address);
        if (found == shares_.end()) return;  // cleared at the end
        --connections_;
        --found->second.connections;
        forgetIfIdle(address);
    }

    // The work when a request of the address may be handled now; else it waits its turn.
    std::optional<Work> enter(const Address& address, Work work) {
        const std::lock_guard lock(mutex_);
        if (!hasRoom(address)) {
            waiting_.push_back({address, std::move(work)});
            return std::nullopt;
        }
        take(address);
        return work;
    }

    // A request of the address has been handled: the first waiting work that may go now, if any, to be started.
    std::optional<Work> leave(const Address& address) {
        const std::lock_guard lock(mutex_);
        const auto found = shares_.find(address);
        if (found == shares_.end()) return std::nullopt;  // cleared at the end
        --working_;
        --found->second.working;
        forgetIfIdle(address);
        const auto next = std::ranges::find_if(waiting_, [&](const Waiting& each) { return hasRoom(each.address); });
        if (next == waiting_.end()) return std::nullopt;
        take(next->address);
        Work work = std::move(next->work);
        waiting_.erase(next);
        return work;
    }

    // Drops the waiting requests, whose connections then end and disconnect.
    void clear() {
        std::deque<Waiting> dropped;
        {
            const std::lock_guard lock(mutex_);
            dropped.swap(waiting_);
            shares_.clear();
        }
    }

private:
    struct Share {
        int connections = 0;
        int working = 0;
    };

    struct Waiting {
        Address address;
        Work work;
    };

    bool hasRoom(const Address& address) {
        return working_ < kWorkers && shares_[address].working < kWorkersOfAnAddress;
    }

    void take(const Address& address) {
        ++working_;
        ++shares_[address].working;
    }

    void forgetIfIdle(const Address& address) {
        const Share& share = shares_.at(address);
        if (share.connections == 0 && share.working == 0) shares_.erase(address);
    }

    std::mutex mutex_;
    std::map<Address, Share> shares_;
    std::deque<Waiting> waiting_;
    int connections_ = 0;
    int working_ = 0;
};

std::string decodedPath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    const auto hex = [](char digit) {
        if (digit >= '0' && digit <= '9') return digit - '0';
        if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
        if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size() && hex(target[i + 1]) >= 0 && hex(target[i + 2]) >= 0) {
            path += static_cast<char>(hex(target[i + 1]) * 16 + hex(target[i + 2]));
            i += 2;
        } else {
            path += target[i];
        }
    }
    return path;
}

HttpRequest plain(http::request<http::string_body>&& request) {
    const beast::string_view target = request.target();
    return {std::string(request.method_string()), decodedPath({target.data(), target.size()}),
            std::string(request[http::field::authorization]), std::move(request.body())};
}

template <class Body>
http::response<Body> startOf(const HttpAnswer& answer, unsigned version, bool keepAlive) {
    http::response<Body> message(static_cast<http::status>(answer.status), version);
    if (!answer.type.empty()) message.set(http::field::content_type, answer.type);
    message.keep_alive(keepAlive);
    return message;
}

// A regular file only: a folder opens too, but cannot be read.
std::optional<http::file_body::value_type> openFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    beast::file file;
    file.native_handle(descriptor);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    http::file_body::value_type body;
    beast::error_code error;
    body.reset(std::move(file), error);
    if (error) return std::nullopt;
    return body;
}

Message messageOf(const HttpAnswer& answer, unsigned version, bool keepAlive) {
    if (!answer.file.empty()) {
        if (auto body = openFile(answer.file)) {
            FileMessage message = startOf<http::file_body>(answer, version, keepAlive);
            message.body() = std::move(*body);
            message.prepare_payload();
            return message;
        }
        return messageOf({.status = 404}, version, keepAlive);
    }
    TextMessage message = startOf<http::string_body>(answer, version, keepAlive);
    message.body() = answer.body;
    message.prepare_payload();
    return message;
}

bool isParseError(const beast::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category();
}

}  // namespace

class HttpServer::Inside {
public:
    Inside(const std::string& host, int port, Handler handler) : handler_(std::move(handler)) {
        listen(host, port);
        accept();
        network_ = std::thread([this] { io_.run(); });
    }

    ~Inside() {
        io_.stop();
        network_.join();
        workers_.stop();
        workers_.join();
        shares.clear();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    HttpAnswer answer(const HttpRequest& request) {
        try {
            return handler_(request);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "backend: %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                         error.what());
            return {.status = 500};
        }
    }

    // Runs the work on a worker once the address has its turn.
    void handle(const Address& address, Work work) {
        if (auto now = shares.enter(address, std::move(work))) asio::post(workers_, std::move(*now));
    }

    void handled(const Address& address) {
        if (auto next = shares.leave(address)) asio::post(workers_, std::move(*next));
    }

    Shares shares;  // before all that holds connections, which tell it when they end

private:
    void listen(const std::string& host, int port) {
        beast::error_code error;
        const auto endpoints = tcp::resolver(io_).resolve(host, std::to_string(port), error);
        for (const auto& entry : endpoints) {
            acceptor_.open(entry.endpoint().protocol(), error);
            // Only SO_REUSEADDR: a second server on a port that is taken fails to bind.
            if (!error) acceptor_.set_option(asio::socket_base::reuse_address(true), error);
            if (!error) acceptor_.bind(entry.endpoint(), error);
            if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
            if (!error) return;
            beast::error_code ignored;
            acceptor_.close(ignored);
        }
        char where[300];
        std::snprintf(where, sizeof where, "cannot listen on %s:%d", host.c_str(), port);
        throw std::runtime_error(where);
    }

    void accept();
    void admit(tcp::socket socket);

    Handler handler_;
    asio::io_context io_{1};
    tcp::acceptor acceptor_{io_};
    asio::steady_timer retry_{io_};
    asio::thread_pool workers_{kWorkers};
    std::thread network_;
};

namespace {

// One client's connection, from its first byte to its last. It is read and written on the network thread, and the
// worker that handles its request leaves it as soon as it has started the answer.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const Address& address, HttpServer::Inside& server)
        : stream_(std::move(socket)), address_(address), server_(server) {}

    ~Connection() { server_.shares.disconnect(address_); }

    void readRequest() {
        parser_.emplace();
        parser_->body_limit(kLargestBody);
        stream_.expires_after(kRequestTime);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    error ? self->fail(error) : self->readBody();
                                });
    }

private:
    void readBody() {
        const auto read = [self = shared_from_this()] {
            http::async_read(
                self->stream_, self->buffer_, *self->parser_,
                [self](beast::error_code error, std::size_t) { error ? self->fail(error) : self->enter(); });
        };
        if (!beast::iequals(parser_->get()[http::field::expect], "100-continue")) return read();
        auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        http::async_write(stream_, *goOn,
                          [self = shared_from_this(), goOn, read](beast::error_code error, std::size_t) {
                              error ? self->fail(error) : read();
                          });
    }

    // Waits, without a thread, while the address or the server has no worker to spare.
    void enter() {
        stream_.expires_never();
        server_.handle(address_, [self = shared_from_this()] { self->handle(); });
    }

    // On a worker. Nothing else touches the connection until the answer's write has started, and after that
    // nothing here does: the first bytes go out at once, from this thread.
    void handle() {
        const unsigned version = parser_->get().version();
        const bool keepAlive = parser_->get().keep_alive();
        const HttpAnswer answer = server_.answer(plain(parser_->release()));
        write(std::make_shared<Message>(messageOf(answer, version, keepAlive)));
        server_.handled(address_);
    }

    void write(const std::shared_ptr<Message>& message) {
        std::visit(
            [&](auto& chosen) {
                const std::uint64_t bytes = chosen.payload_size().value_or(0);
                stream_.expires_after(kAnswerTime + std::chrono::seconds(bytes / kSlowestReader));
                http::async_write(
                    stream_, chosen, [self = shared_from_this(), message](beast::error_code error, std::size_t) {
                        self->written(error, std::visit([](auto& m) { return m.keep_alive(); }, *message));
                    });
            },
            *message);
    }

    void written(beast::error_code error, bool keepAlive) {
        if (error) return;
        if (keepAlive) return readRequest();
        stream_.socket().shutdown(tcp::socket::shutdown_send, error);
    }

    // A request that cannot be read as HTTP is answered once; one that stops or runs out of time is only dropped.
    void fail(beast::error_code error) {
        if (!isParseError(error) || error == http::error::end_of_stream) return;
        const int status = error == http::error::body_limit ? 413 : 400;
        write(std::make_shared<Message>(messageOf({.status = status}, 11, false)));
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    const Address address_;
    HttpServer::Inside& server_;
};

}  // namespace

void HttpServer::Inside::accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            admit(std::move(socket));
            return accept();
        }
        // Out of descriptors, most likely: one of the connections will end.
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](beast::error_code waited) {
            if (!waited) accept();
        });
    });
}

void HttpServer::Inside::admit(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    if (error || !shares.connect(remote.address())) return;
    socket.set_option(tcp::no_delay(true), error);
    std::make_shared<Connection>(std::move(socket), remote.address(), *this)->readRequest();
}

HttpServer::HttpServer(const std::string& host, int port, Handler handler)
    : inside_(std::make_unique<Inside>(host, port, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const { return inside_->port(); }

}  // namespace backend
