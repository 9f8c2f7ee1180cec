/*
 * Runs each connection as a chain of Asio handlers on one thread. Open starts the chain, which
 * goes through name lookup, connect, optional TLS handshake and the login frames, then keeps one
 * read pending and writes whenever frames are queued. The game's thread reaches a running
 * connection by posting to its loop in Write and Close, and gets results back as events in a
 * vector under a mutex. A connection ends once: Finish sets done and pushes the closing event, or
 * Close sets done without an event, and handlers that run later do nothing.
 */
#include "chat/ChatConnection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <optional>

#include "engine/core/Log.h"
#include "wire/ChatWire.h"

namespace quillmere {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {
// The category is tested first because the same number means something else in another category.
// OpenSSL packs several parts into one code, and ERR_GET_REASON takes out the reason, which tells
// a refused certificate from other handshake failures.
bool IsCertificateFailure(const error_code& ec) {
    return ec.category() == asio::error::get_ssl_category() &&
           ERR_GET_REASON(static_cast<unsigned long>(ec.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED;
}
}  // namespace

// The state of one connection; Open makes a new one each time. Handlers hold a shared pointer to
// it, so it outlives every operation still pending. The order of the members matters: io comes
// first because the socket, resolver and timer use it, and tls comes after the socket it refers
// to, so it is destroyed before it.
struct ChatConnection::Worker : std::enable_shared_from_this<ChatConnection::Worker> {
    asio::io_context io{1};
    tcp::socket socket{io};
    std::optional<asio::ssl::context> tlsContext;
    std::optional<asio::ssl::stream<tcp::socket&>> tls;
    tcp::resolver resolver{io};
    asio::steady_timer timer{io};
    asio::streambuf in{wire::MaxFrameBytes};
    // Frames with their newline, each with its ticket; ticket 0 marks the login frames, which are
    // not reported as written. The front entry stays in place during a write, because the write
    // reads from its memory, and adding at the back of a deque does not move it.
    std::deque<std::pair<std::string, std::uint64_t>> out;
    bool writing = false, connected = false, done = false;
    ChatConnectionOptions options;

    // Guards events only. The other members are touched by the worker's thread alone once it runs.
    std::mutex mutex;
    std::vector<ChatConnectionEvent> events;

    // Runs f on the stream in use: the TLS one over the socket, or the socket itself.
    template <class F>
    void Use(F&& f) {
        if (tls) f(*tls);
        else f(socket);
    }
    void Push(ChatConnectionEvent e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
    }
    // The first cause wins. After a timeout, for example, closing the socket makes the pending
    // connect handler run with an error, but it finds done set, so no second event follows. The
    // closing event is therefore the last one a connection gives.
    void Finish(ChatConnectionEvent::Kind kind, const std::string& reason) {
        if (done) return;
        done = true;
        error_code ignored;
        timer.cancel();
        resolver.cancel();
        socket.close(ignored);
        Push({kind, reason});
    }
    // Nothing when the settings' certificate file cannot be read: then no connection is tried.
    bool PrepareTls() {
        // Without TLS the tls member stays empty, and that is what Use and OnConnected go by.
        if (!options.tls) return true;
        tlsContext.emplace(asio::ssl::context::tls_client);
        error_code ec;
        if (options.certificateFile.empty()) tlsContext->set_default_verify_paths(ec);
        else tlsContext->load_verify_file(options.certificateFile, ec);
        if (ec) {
            Log::Line("[CHAT] cannot read the certificate file " + options.certificateFile + ": " + ec.message());
            return false;
        }
        tlsContext->set_verify_mode(asio::ssl::verify_peer);
        tls.emplace(socket, *tlsContext);
        tls->set_verify_callback(asio::ssl::host_name_verification(options.host));
        // The host's name travels in the handshake, as a server with several names needs it.
        SSL_set_tlsext_host_name(tls->native_handle(), options.host.c_str());
        return true;
    }
    void Start() {
        // Gives the same reason as a refused certificate, which ChatManager::OnLost takes as a
        // sign not to try again.
        if (!PrepareTls()) return Finish(ChatConnectionEvent::Kind::ConnectFailed, kChatCertificateRefused);
        // One limit covers lookup, connect and handshake together, because connected is set only
        // in OnReady. The handler tests connected as well as the error, since the timer may have
        // run out just before it was cancelled.
        timer.expires_after(options.connectTimeout);
        timer.async_wait([self = shared_from_this()](const error_code& ec) {
            if (!ec && !self->connected) self->Finish(ChatConnectionEvent::Kind::ConnectFailed, "timed out");
        });
        resolver.async_resolve(
            options.host, std::to_string(options.port),
            [self = shared_from_this()](const error_code& ec, const tcp::resolver::results_type& found) {
                if (self->done) return;
                if (ec) return self->Finish(ChatConnectionEvent::Kind::ConnectFailed, ec.message());
                asio::async_connect(self->socket, found,
                                    [self](const error_code& e, const tcp::endpoint&) { self->OnConnected(e); });
            });
    }
    void OnConnected(const error_code& ec) {
        if (done) return;
        if (ec) return Finish(ChatConnectionEvent::Kind::ConnectFailed, ec.message());
        error_code ignored;
        // Lets small frames leave at once instead of waiting to be joined with later data. A
        // failure here costs only delay, so it is ignored.
        socket.set_option(tcp::no_delay(true), ignored);
        if (!tls) return OnReady();
        tls->async_handshake(asio::ssl::stream_base::client, [self = shared_from_this()](const error_code& e) {
            if (self->done) return;
            if (IsCertificateFailure(e)) {
                Log::Line("[CHAT] refused the relay's certificate at " + self->options.host +
                          ": it is not the one "
                          "the settings trust");
                return self->Finish(ChatConnectionEvent::Kind::ConnectFailed, kChatCertificateRefused);
            }
            if (e) return self->Finish(ChatConnectionEvent::Kind::ConnectFailed, "TLS: " + e.message());
            self->OnReady();
        });
    }
    void OnReady() {
        connected = true;
        timer.cancel();
        // Both go to the front, the later one ahead of the earlier: a queue holding X becomes
        // auth, login, X. Frames queued before the connection was ready thus follow the sign-in.
        out.emplace_front(wire::LoginFrame(options.userId, options.userName) + "\n", 0);
        out.emplace_front(wire::AuthFrame(options.token) + "\n", 0);
        // Pushed before the first read starts, so it comes ahead of every frame. ChatManager
        // clears its kept messages on this event and would otherwise lose records that had arrived
        // earlier.
        Push({ChatConnectionEvent::Kind::Connected, {}});
        WriteNext();
        Read();
    }
    void Queue(std::string frame, std::uint64_t ticket) {
        if (done) return;
        out.emplace_back(std::move(frame), ticket);
        // Before the connection is ready the frame just waits for OnReady. During a write it waits
        // for that write's handler, which calls WriteNext again.
        if (connected && !writing) WriteNext();
    }
    void WriteNext() {
        if (out.empty() || done) return;
        writing = true;
        Use([this](auto& stream) {
            // One write at a time: async_write may send a frame in several pieces, and a second
            // one started meanwhile could mix its bytes in.
            asio::async_write(stream, asio::buffer(out.front().first),
                              [self = shared_from_this()](const error_code& ec, std::size_t) {
                                  if (self->done) return;
                                  if (ec) return self->Finish(ChatConnectionEvent::Kind::Lost, ec.message());
                                  if (self->out.front().second)
                                      self->Push({ChatConnectionEvent::Kind::Written, {}, self->out.front().second});
                                  self->out.pop_front();
                                  self->writing = false;
                                  self->WriteNext();
                              });
        });
    }
    void Read() {
        Use([this](auto& stream) {
            asio::async_read_until(stream, in, '\n', [self = shared_from_this()](const error_code& ec, std::size_t n) {
                if (self->done) return;
                // The buffer is capped at MaxFrameBytes, and not_found means it filled up without
                // a newline.
                if (ec == asio::error::not_found)
                    return self->Finish(ChatConnectionEvent::Kind::Lost, "frame over the limit");
                if (ec)
                    return self->Finish(ChatConnectionEvent::Kind::Lost,
                                        ec == asio::error::eof || ec == asio::ssl::error::stream_truncated
                                            ? "closed by the relay"
                                            : ec.message());
                // n counts the newline: for "abc\n" it is 4, and the frame is the first 3 bytes.
                // Bytes after it stay in the buffer for the next read.
                std::string frame(asio::buffers_begin(self->in.data()), asio::buffers_begin(self->in.data()) + n - 1);
                self->in.consume(n);
                self->Push({ChatConnectionEvent::Kind::Frame, std::move(frame)});
                self->Read();
            });
        });
    }
};

ChatConnection::ChatConnection() = default;
ChatConnection::~ChatConnection() { Close(); }

void ChatConnection::Open(ChatConnectionOptions options) {
    Close();
    // Nothing of these may end a frame early or start another.
    // (the token keeps its own characters, only control characters go).
    std::erase_if(options.token, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    options.userId = wire::CleanName(options.userId);
    options.userName = wire::CleanName(options.userName);
    worker_ = std::make_shared<Worker>();
    worker_->options = std::move(options);
    // Runs on the caller's thread before the loop starts, so nothing else touches the worker yet.
    // It also gives the loop its first work; run() returns at once when it has none.
    worker_->Start();
    thread_ = std::thread([w = worker_] { w->io.run(); });
}

// Posts the shutdown so that the socket is closed on the thread that uses it, then waits for that
// thread. The cancelled handlers find done set and start nothing new, so run() ends. Frames not
// yet written and events not yet taken are dropped with the worker.
void ChatConnection::Close() {
    if (!worker_) return;
    asio::post(worker_->io, [w = worker_] {
        w->done = true;
        error_code ignored;
        w->timer.cancel();
        w->resolver.cancel();
        w->socket.close(ignored);
    });
    if (thread_.joinable()) thread_.join();
    worker_.reset();
}

// The 1 is for the newline added below. A ticket means the frame was handed to the worker, not
// that it went out; that is told by a Written event with the same ticket.
std::uint64_t ChatConnection::Write(const std::string& frame) {
    if (!worker_ || frame.size() + 1 > wire::MaxFrameBytes) return 0;
    // Open does not reset the counter, so a ticket from an earlier connection cannot match a later
    // frame.
    const std::uint64_t ticket = nextTicket_++;
    asio::post(worker_->io, [w = worker_, f = frame + "\n", ticket]() mutable { w->Queue(std::move(f), ticket); });
    return ticket;
}

std::vector<ChatConnectionEvent> ChatConnection::TakeEvents() {
    if (!worker_) return {};
    std::lock_guard lock(worker_->mutex);
    // Swaps the whole list out under the lock, so the worker is held up only for a moment and each
    // event is delivered once.
    return std::exchange(worker_->events, {});
}

}  // namespace quillmere
