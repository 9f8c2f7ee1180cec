/*
 * Serves HTTP/1.1 by running each connection as a chain of asynchronous steps on one network
 * context, with the handlers on a separate worker pool. An accepted socket needs a ticket from the
 * connection gate and then becomes a session, which handshakes, reads a request, hands it to a
 * worker and writes the answer the worker posts back. Steps that change a session run on its
 * context, which takes the place of a lock; the table of open sessions and the stop flag are
 * shared and sit behind a mutex. Stop must finish before the network stack is stopped.
 */
#include "HttpServer.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <future>
#include <map>
#include <random>

#include "Stream.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace quillmere::net {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// Spells 64 random bits as 16 hex digits, lowest four bits first: a value ending in 0x2f gives an
// id that starts with "f2". The generator is per thread, so callers need no lock.
std::string NewRequestId() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::uint64_t v = random();
    std::string id(16, '0');
    for (auto& c : id) c = digits[v & 15], v >>= 4;
    return id;
}

// A request id the client (or the proxy) chose is kept when it is short and plain.
std::string RequestIdOf(std::string_view given) {
    if (given.empty() || given.size() > 64) return NewRequestId();
    // The cast matters because isalnum is undefined for negative char values. One bad character
    // replaces the whole id: "job-7" stays, "job 7" does not.
    for (char c : given)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return NewRequestId();
    return std::string(given);
}

// The last address of X-Forwarded-For: the one the trusted proxy itself saw.
std::string ForwardedAddress(std::string_view header) {
    const auto comma = header.rfind(',');
    std::string last(comma == std::string_view::npos ? header : header.substr(comma + 1));
    last.erase(0, last.find_first_not_of(' '));
    // On an empty or all-space header the search gives npos, which plus one wraps to 0, so the
    // string ends up empty. That fails to parse, as a host name does, and the caller keeps the
    // peer's address.
    last.erase(last.find_last_not_of(' ') + 1);
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(last, ec);
    return ec ? std::string() : address.to_string();
}

}  // namespace

class HttpSession;

// Each session and each pending accept shares ownership of this state, so it can outlive the
// HttpServer object. The network stack is only referenced and has to outlive them all.
struct HttpServer::Impl {
    NetStack& stack;
    HttpLimits limits;
    // bodyCap and refused run on network threads, handle and done on the workers, possibly several
    // at once. bodyCap is called without a test and must be set; refused and done may be empty.
    HttpHandlers handlers;
    bool tls;
    asio::thread_pool workers;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::mutex mutex;  // guards the three below
    std::condition_variable changed;
    std::map<HttpSession*, std::weak_ptr<HttpSession>> open;
    bool stopping = false;

    Impl(NetStack& s, HttpLimits l, HttpHandlers h, int threads, bool t)
        : stack(s), limits(l), handlers(std::move(h)), tls(t), workers(static_cast<std::size_t>(std::max(threads, 1))) {
    }
    void Accept(const std::shared_ptr<Impl>& self);
    void Refuse(tcp::socket socket, const std::string& address, const std::string& why);
    void Forget(HttpSession* s) {
        std::lock_guard lock(mutex);
        open.erase(s);
        changed.notify_all();
    }
};

// Apart from Executor, the methods run on the stream's executor: Accept, Stop and the workers post
// to it. Each asynchronous operation captures a shared pointer, so the session, and with it the
// gate ticket, lasts until the final completion has run, not just until Close.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(std::shared_ptr<HttpServer::Impl> server, tcp::socket socket, ConnectionGate::Ticket ticket,
                asio::ip::address peer)
        : server_(std::move(server)), stream_(std::move(socket), server_->tls ? server_->stack.tls() : nullptr),
          timer_(stream_.get_executor()), buffer_(64 * 1024), ticket_(std::move(ticket)), peer_(std::move(peer)) {}

    Stream::executor_type Executor() { return stream_.get_executor(); }
    void Begin() {
        phase_ = Phase::Handshake;
        Arm(server_->limits.requestTimeout);
        stream_.Handshake([self = shared_from_this()](const error_code& ec) {
            if (ec) return self->Close();
            self->WaitForRequest();
        });
    }
    // A stop: an idle connection closes now, one with a request under way after its answer.
    void Shutdown() {
        stopping_ = true;
        if (phase_ == Phase::Idle || phase_ == Phase::Handshake) Close();
    }
    // Closing the stream makes a pending read or write complete with an error that calls this
    // again; the phase check lets only the first call through.
    void Close() {
        if (phase_ == Phase::Closed) return;
        phase_ = Phase::Closed;
        timer_.cancel();
        stream_.Close();
        server_->Forget(this);
    }

private:
    // A request moves through Idle, Reading, Handling, Writing and back to Idle; Fail jumps from
    // Reading to Writing. Closed is final, and the later steps test for it because a completion
    // may already be queued when Close runs.
    enum class Phase { Handshake, Idle, Reading, Handling, Writing, Closed };

    // Replaces the running deadline. A new expiry time cannot recall a completion that is already
    // queued, so each wait remembers its generation: if the idle wait was number 2 and ReadHeader
    // has armed number 3, a late expiry of 2 does nothing.
    void Arm(std::chrono::milliseconds wait) {
        const unsigned generation = ++generation_;
        timer_.expires_after(wait);
        timer_.async_wait([self = shared_from_this(), generation](const error_code& ec) {
            if (!ec && generation == self->generation_) self->Close();
        });
    }
    // The idle time runs until the next request's first bytes; then its own deadline.
    void WaitForRequest() {
        if (phase_ == Phase::Closed) return;
        if (stopping_) return Close();
        phase_ = Phase::Idle;
        // Bytes left in the buffer mean the next request has already begun to arrive, and waiting
        // for more could stall on data that is here.
        if (buffer_.size() > 0) return ReadHeader();
        Arm(server_->limits.idleTimeout);
        stream_.async_read_some(buffer_.prepare(8192),
                                [self = shared_from_this()](const error_code& ec, std::size_t n) {
                                    if (ec || self->phase_ == Phase::Closed) return self->Close();
                                    self->buffer_.commit(n);
                                    self->ReadHeader();
                                });
    }
    void ReadHeader() {
        phase_ = Phase::Reading;
        // This one deadline covers header and body together: ReadBody does not renew it, so
        // sending slowly cannot stretch it.
        Arm(server_->limits.requestTimeout);
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(server_->limits.headerBytes));
        // The parser checks Content-Length against its body limit while reading the header, when
        // the route's cap is not known yet. Lifting the limit here leaves the decision to
        // OnHeader.
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](const error_code& ec, std::size_t) { self->OnHeader(ec); });
    }
    void OnHeader(const error_code& ec) {
        if (phase_ == Phase::Closed) return;
        if (ec == http::error::header_limit) return Fail(431, "the request's header is too large");
        if (ec == http::error::end_of_stream || ec == asio::error::eof) return Close();
        if (ec == http::error::buffer_overflow) return Fail(431, "the request's header is too large");
        if (ec) return parser_->got_some() ? Fail(400, "not an HTTP request") : Close();
        const auto& req = parser_->get();
        if (static_cast<std::size_t>(std::distance(req.begin(), req.end())) > server_->limits.headerCount)
            return Fail(431, "the request has too many header lines");
        const std::string target(req.target());
        const std::string path = target.substr(0, target.find('?'));
        const std::size_t cap = server_->handlers.bodyCap(std::string(req.method_string()), path);
        const auto length = parser_->content_length();
        // A declared length is refused before the body is waited for: with a cap of 1000, 1001
        // gets a 413 and 1000 passes. A chunked body declares none, so the limit set on the parser
        // catches it during the read, and OnBody answers.
        if (length && *length > cap) return Fail(413, "body too large (at most " + std::to_string(cap) + " bytes)");
        parser_->body_limit(cap);
        if (parser_->is_done()) return OnBody({});
        // The client holds its body back until told to go on, so asking after the checks above
        // spares it a body that would be refused. The text is static because the write does not
        // copy it.
        if (beast::iequals(req[http::field::expect], "100-continue")) {
            static const std::string proceed = "HTTP/1.1 100 Continue\r\n\r\n";
            return asio::async_write(stream_, asio::buffer(proceed),
                                     [self = shared_from_this()](const error_code& e, std::size_t) {
                                         if (e) return self->Close();
                                         self->ReadBody();
                                     });
        }
        ReadBody();
    }
    void ReadBody() {
        // A client that writes its header and its body apart (Nagle on) holds the body until the
        // header is acknowledged, and the kernel would wait 40 ms to do that: acknowledge now.
#ifdef TCP_QUICKACK
        int on = 1;
        ::setsockopt(stream_.socket().native_handle(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](const error_code& ec, std::size_t) { self->OnBody(ec); });
    }
    void OnBody(const error_code& ec) {
        if (phase_ == Phase::Closed) return;
        if (ec == http::error::body_limit) return Fail(413, "body too large");
        if (ec) return Close();
        phase_ = Phase::Handling;
        // No deadline runs while the handler works. The new generation also disarms an expiry
        // already queued, which cancel cannot take back.
        timer_.cancel();
        ++generation_;
        auto& req = parser_->get();
        HttpRequest request;
        request.method = std::string(req.method_string());
        const std::string target(req.target());
        const auto question = target.find('?');
        request.path = target.substr(0, question);
        if (question != std::string::npos) request.query = target.substr(question + 1);
        request.authorization = std::string(req[http::field::authorization]);
        request.body = std::move(req.body());
        request.clientAddress = peer_.to_string();
        if (server_->stack.gate().Trusted(peer_)) {
            const std::string forwarded = ForwardedAddress(req["X-Forwarded-For"]);
            if (!forwarded.empty()) request.clientAddress = forwarded;
        }
        request.requestId = RequestIdOf(req["X-Request-Id"]);
        keepAlive_ = req.keep_alive();
        asio::post(server_->workers, [self = shared_from_this(), request = std::move(request)]() mutable {
            const auto start = std::chrono::steady_clock::now();
            HttpResponse response;
            try {
                // When handle throws, the assignment does not happen, so the answer keeps its
                // default JSON type and an empty route and player id.
                response = self->server_->handlers.handle(request);
            } catch (const std::exception&) {
                response.status = 500;
                response.body = R"({"error":"internal error"})";
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (self->server_->handlers.done) self->server_->handlers.done(request, response, seconds);
            // Phase and timer may change only on the session's executor, so the answer goes back
            // there; Write drops it if the connection has closed meanwhile.
            asio::post(self->stream_.get_executor(),
                       [self, id = request.requestId, response = std::move(response)]() mutable {
                           self->Write(id, std::move(response));
                       });
        });
    }
    // An answer without a handler; the connection closes after it.
    void Fail(int status, const std::string& why) {
        if (server_->handlers.refused) server_->handlers.refused(peer_.to_string(), status, why);
        // The rest of the refused request may still be on its way and would be read as the start
        // of the next one.
        keepAlive_ = false;
        HttpResponse response;
        response.status = status;
        response.body = R"({"error":")" + why + R"("})";
        Write(NewRequestId(), std::move(response));
    }
    void Write(const std::string& requestId, HttpResponse response) {
        if (phase_ == Phase::Closed) return;
        phase_ = Phase::Writing;
        Arm(server_->limits.requestTimeout);
        auto message =
            std::make_shared<http::response<http::string_body>>(static_cast<http::status>(response.status), 11);
        message->set(http::field::content_type, response.contentType);
        message->set("X-Request-Id", requestId);
        for (auto& [name, value] : response.headers) message->set(name, value);
        message->keep_alive(keepAlive_ && !stopping_);
        message->body() = std::move(response.body);
        message->prepare_payload();
        // The write refers to the message without copying it, so the completion holds it alive. A
        // stop that comes during the write is caught by WaitForRequest.
        http::async_write(stream_, *message, [self = shared_from_this(), message](const error_code& ec, std::size_t) {
            if (ec || !message->keep_alive()) return self->Close();
            self->WaitForRequest();
        });
    }

    // The order of these members matters: stream_ is built from server_, and timer_ from the
    // executor of stream_.
    std::shared_ptr<HttpServer::Impl> server_;
    Stream stream_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    ConnectionGate::Ticket ticket_;
    asio::ip::address peer_;
    Phase phase_ = Phase::Handshake;
    unsigned generation_ = 0;
    bool keepAlive_ = true, stopping_ = false;
};

void HttpServer::Impl::Refuse(tcp::socket socket, const std::string& address, const std::string& why) {
    if (handlers.refused) handlers.refused(address, 503, why);
    static const std::string answer =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: 33\r\n"
        "Connection: close\r\nRetry-After: 5\r\n\r\n{\"error\":\"too many connections\"}";
    auto s = std::make_shared<tcp::socket>(std::move(socket));
    asio::async_write(*s, asio::buffer(answer), [s](const error_code&, std::size_t) {
        error_code ignored;
        s->shutdown(tcp::socket::shutdown_both, ignored);
        s->close(ignored);
    });
}

void HttpServer::Impl::Accept(const std::shared_ptr<Impl>& self) {
    // The new socket belongs to the next context in turn while this handler runs on the
    // acceptor's, which is why the session is started by a post.
    acceptor->async_accept(stack.Next(), [this, self](const error_code& ec, tcp::socket socket) {
        if (!acceptor || !acceptor->is_open() || ec == asio::error::operation_aborted) return;
        if (!ec) {
            error_code e;
            const auto peer = socket.remote_endpoint(e).address();
            socket.set_option(tcp::no_delay(true), e);
            std::string why;
            auto ticket = stack.gate().Admit(peer, why);
            if (!ticket) {
                Refuse(std::move(socket), peer.to_string(), why);
            } else {
                auto session = std::make_shared<HttpSession>(self, std::move(socket), std::move(ticket), peer);
                bool begin = false;
                {
                    std::lock_guard lock(mutex);
                    // Once the flag is set, Stop has taken its list of sessions and would miss a
                    // newcomer. Such a session is never started, and dropping it closes the socket
                    // and returns the ticket.
                    if (!stopping) open[session.get()] = session, begin = true;
                }
                if (begin) asio::post(session->Executor(), [session] { session->Begin(); });
            }
        }
        Accept(self);
    });
}

HttpServer::HttpServer(NetStack& stack, HttpLimits limits, HttpHandlers handlers, int workerThreads, bool tls)
    : impl_(std::make_shared<Impl>(stack, limits, std::move(handlers), workerThreads, tls)) {}

HttpServer::~HttpServer() { Stop(); }

// With port 0 the system picks one, and the return value tells which. "localhost" is translated
// because make_address takes only numeric addresses.
std::uint16_t HttpServer::Listen(const std::string& host, std::uint16_t port) {
    const auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host);
    impl_->acceptor = std::make_unique<tcp::acceptor>(impl_->stack.First());
    const tcp::endpoint endpoint(address, port);
    impl_->acceptor->open(endpoint.protocol());
    impl_->acceptor->set_option(tcp::acceptor::reuse_address(true));
    impl_->acceptor->bind(endpoint);
    impl_->acceptor->listen(asio::socket_base::max_listen_connections);
    const auto bound = impl_->acceptor->local_endpoint().port();
    impl_->Accept(impl_);
    return bound;
}

std::size_t HttpServer::OpenConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->open.size();
}

// Works in two rounds: Shutdown lets each session finish, and after the grace time Close ends
// those left. Both are posted, so each wait is for Forget to empty the table. Only the first call
// does this; a later one, such as the destructor's, returns at once.
void HttpServer::Stop() {
    Impl& m = *impl_;
    std::vector<std::shared_ptr<HttpSession>> sessions;
    {
        std::lock_guard lock(m.mutex);
        if (m.stopping) return;
        m.stopping = true;
        for (auto& [raw, weak] : m.open)
            if (auto s = weak.lock()) sessions.push_back(s);
    }
    if (m.acceptor) {
        std::promise<void> closed;
        // The accept handler uses the acceptor on this context, so closing it there keeps the two
        // from overlapping.
        asio::post(m.stack.First(), [&m, &closed] {
            error_code ignored;
            m.acceptor->close(ignored);
            closed.set_value();
        });
        closed.get_future().wait_for(std::chrono::seconds(1));
    }
    for (auto& s : sessions) asio::post(s->Executor(), [s] { s->Shutdown(); });
    {
        std::unique_lock lock(m.mutex);
        m.changed.wait_for(lock, m.limits.stopGrace, [&m] { return m.open.empty(); });
    }
    for (auto& s : sessions) asio::post(s->Executor(), [s] { s->Close(); });
    sessions.clear();
    {
        std::unique_lock lock(m.mutex);
        m.changed.wait_for(lock, std::chrono::seconds(1), [&m] { return m.open.empty(); });
    }
    // A running handler cannot be interrupted, so this wait has no limit. An answer that comes
    // this late meets a closed session and is dropped.
    m.workers.join();
}

}  // namespace quillmere::net
