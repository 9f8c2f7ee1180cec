#pragma once
// The HTTP/1.1 listener of the games service (Boost.Beast over the network stack): every
// connection is read asynchronously under hard bounds (header bytes and count, a body cap per
// route, a deadline for a whole request, an idle time between requests), the handlers run on a
// pool of their own so that a slow store never holds up the reading of other connections, and
// a stop ends within a few seconds whatever the clients do.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Http.h"
#include "NetStack.h"

namespace quillmere::net {

struct HttpLimits {
    std::size_t headerBytes = 16 * 1024;  // the request line and every header together
    std::size_t headerCount = 100;
    std::chrono::milliseconds requestTimeout{10'000};  // from the first byte to the last of a request
    std::chrono::milliseconds idleTimeout{30'000};     // a kept-open connection between requests
    std::chrono::milliseconds stopGrace{3'000};        // requests under way at a stop may finish
};

struct HttpHandlers {
    // The largest body this method and path may carry (413 above it).
    std::function<std::size_t(const std::string& method, const std::string& path)> bodyCap;
    std::function<HttpResponse(const HttpRequest&)> handle;
    // After every answer, with the time from the request's last byte to its answer.
    std::function<void(const HttpRequest&, const HttpResponse&, double seconds)> done;
    // When an answer is written without a handler (431, 413, 400, 503).
    std::function<void(const std::string& address, int status, const std::string& why)> refused;
};

class HttpServer {
public:
    HttpServer(NetStack& stack, HttpLimits limits, HttpHandlers handlers, int workerThreads, bool tls);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and accepts; throws with the reason when the address cannot be bound.
    std::uint16_t Listen(const std::string& host, std::uint16_t port);
    // Stops accepting, closes idle connections, lets requests under way finish for the grace
    // time, then closes the rest. Returns when every handler is done.
    void Stop();
    std::size_t OpenConnections() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace quillmere::net
