#include "chat/ChatConnection.h"

#include <asio.hpp>
#include <deque>

#include "wire/ChatWire.h"

namespace quillmere {

using tcp = asio::ip::tcp;

struct ChatConnection::Worker : std::enable_shared_from_this<ChatConnection::Worker> {
    asio::io_context io{1};
    tcp::socket socket{io};
    tcp::resolver resolver{io};
    asio::steady_timer timer{io};
    asio::streambuf in{wire::MaxFrameBytes};
    std::deque<std::pair<std::string, std::uint64_t>> out;
    bool writing = false, connected = false, done = false;
    ChatConnectionOptions options;

    std::mutex mutex;
    std::vector<ChatConnectionEvent> events;

    void Push(ChatConnectionEvent e) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(e));
    }
    void Finish(ChatConnectionEvent::Kind kind, const std::string& reason) {
        if (done) return;
        done = true;
        asio::error_code ignored;
        timer.cancel();
        resolver.cancel();
        socket.close(ignored);
        Push({kind, reason});
    }
    void Start() {
        timer.expires_after(options.connectTimeout);
        timer.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec && !self->connected) self->Finish(ChatConnectionEvent::Kind::ConnectFailed, "timed out");
        });
        resolver.async_resolve(
            options.host, std::to_string(options.port),
            [self = shared_from_this()](const asio::error_code& ec, tcp::resolver::results_type found) {
                if (self->done) return;
                if (ec) return self->Finish(ChatConnectionEvent::Kind::ConnectFailed, ec.message());
                asio::async_connect(self->socket, found,
                                    [self](const asio::error_code& e, const tcp::endpoint&) { self->OnConnected(e); });
            });
    }
    void OnConnected(const asio::error_code& ec) {
        if (done) return;
        if (ec) return Finish(ChatConnectionEvent::Kind::ConnectFailed, ec.message());
        connected = true;
        timer.cancel();
        out.emplace_front(wire::LoginFrame(options.userId, options.userName) + "\n", 0);
        out.emplace_front(wire::AuthFrame(options.token) + "\n", 0);
        Push({ChatConnectionEvent::Kind::Connected, {}});
        WriteNext();
        Read();
    }
    void Queue(std::string frame, std::uint64_t ticket) {
        if (done) return;
        out.emplace_back(std::move(frame), ticket);
        if (connected && !writing) WriteNext();
    }
    void WriteNext() {
        if (out.empty() || done) return;
        writing = true;
        asio::async_write(socket, asio::buffer(out.front().first),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                              if (self->done) return;
                              if (ec) return self->Finish(ChatConnectionEvent::Kind::Lost, ec.message());
                              if (self->out.front().second)
                                  self->Push({ChatConnectionEvent::Kind::Written, {}, self->out.front().second});
                              self->out.pop_front();
                              self->writing = false;
                              self->WriteNext();
                          });
    }
    void Read() {
        asio::async_read_until(
            socket, in, '\n', [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                if (self->done) return;
                if (ec == asio::error::not_found)
                    return self->Finish(ChatConnectionEvent::Kind::Lost, "frame over the limit");
                if (ec)
                    return self->Finish(ChatConnectionEvent::Kind::Lost,
                                        ec == asio::error::eof ? "closed by the relay" : ec.message());
                std::string frame(asio::buffers_begin(self->in.data()), asio::buffers_begin(self->in.data()) + n - 1);
                self->in.consume(n);
                self->Push({ChatConnectionEvent::Kind::Frame, std::move(frame)});
                self->Read();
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
    worker_->Start();
    thread_ = std::thread([w = worker_] { w->io.run(); });
}

void ChatConnection::Close() {
    if (!worker_) return;
    asio::post(worker_->io, [w = worker_] {
        w->done = true;
        asio::error_code ignored;
        w->timer.cancel();
        w->resolver.cancel();
        w->socket.close(ignored);
    });
    if (thread_.joinable()) thread_.join();
    worker_.reset();
}

std::uint64_t ChatConnection::Write(const std::string& frame) {
    if (!worker_ || frame.size() + 1 > wire::MaxFrameBytes) return 0;
    const std::uint64_t ticket = nextTicket_++;
    asio::post(worker_->io, [w = worker_, f = frame + "\n", ticket]() mutable { w->Queue(std::move(f), ticket); });
    return ticket;
}

std::vector<ChatConnectionEvent> ChatConnection::TakeEvents() {
    if (!worker_) return {};
    std::lock_guard lock(worker_->mutex);
    return std::exchange(worker_->events, {});
}

}  // namespace quillmere
