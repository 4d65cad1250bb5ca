#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend {

struct HttpRequest {
    std::string method;         // as sent: "GET", "POST", "PUT" ...
    std::string path;           // with its %-escapes decoded, and without the query
    std::string authorization;  // the header, or empty
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string type;  // of the content; none without a body
    std::string body;
    std::string file;  // when set, the body is this file's, sent from the disk as it is read; 404 if there is none
};

// Answers HTTP/1.1 on a thread of its own, and runs the handler on a few workers. A request has a few seconds to come
// in whole, however slowly its bytes trickle, and no one address has most of the workers or all of the connections:
// what one address asks beyond its share of workers waits for its own earlier requests, not for anybody else's.
class HttpServer {
public:
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    // Listens on `host`, at `port` or, for 0, at any free port. Throws std::runtime_error when it cannot.
    HttpServer(const std::string& host, int port, Handler handler);
    // Drops every connection, and waits for the requests that are being handled.
    ~HttpServer();

    int port() const;

    class Inside;  // of the implementation

private:
    std::unique_ptr<Inside> inside_;
};

}  // namespace backend
