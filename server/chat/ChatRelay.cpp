#include "ChatRelay.h"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "wire/ChatWire.h"

namespace quillmere::chat {

using namespace ::quillmere::wire;

namespace {
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Frame = std::shared_ptr<const std::string>;

Frame MakeFrame(std::string_view prefix, const std::string& body) {
    return std::make_shared<const std::string>(std::string(prefix) + body + "\n");
}
}  // namespace

class Session;

struct RelayServer::Impl {
    RelayConfig config;
    ChatSessions& sessions;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::vector<std::thread> threads;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<asio::steady_timer> acceptRetry;
    std::size_t next = 0;
    std::uint16_t port = 0;

    std::mutex mutex;  // guards the four below
    std::set<std::shared_ptr<Session>> open;
    std::set<Session*> members;  // signed in: they receive the records
    std::deque<Frame> history;
    std::map<std::string, int> perAddress;

    std::mutex stopMutex;
    std::condition_variable stopped;
    bool running = false;

    std::mutex logMutex;

    Impl(RelayConfig c, ChatSessions& s) : config(std::move(c)), sessions(s) {}
    void Log(const std::string& line) {
        if (config.log) return config.log(line);
        std::lock_guard lock(logMutex);
        std::cerr << "chat relay: " << line << std::endl;
    }
    void Accept();
    void Remove(Session* s, const std::string& address);
    std::deque<Frame> Join(Session* s);
    void Relay(Session* from, const Frame& frame);
};

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(RelayServer::Impl& hub, tcp::socket socket, std::string address)
        : hub_(hub), socket_(std::move(socket)), idle_(socket_.get_executor()), in_(hub.config.maxFrameBytes),
          address_(std::move(address)) {}

    // Starts reading on the connection's own thread.
    void Begin() {
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            self->ArmIdle();
            self->Read();
        });
    }
    void CloseSoon(const std::string& reason) {
        asio::post(socket_.get_executor(), [self = shared_from_this(), reason] { self->Close(reason); });
    }
    // From any thread: the frame is queued on this connection's own thread.
    void Deliver(const Frame& frame) {
        asio::post(socket_.get_executor(), [self = shared_from_this(), frame] { self->Queue(frame); });
    }
    void Close(const std::string& reason) {
        if (closed_) return;
        closed_ = true;
        hub_.Log("closed " + address_ + (who_ ? " (" + who_->playerId + ")" : std::string()) + ": " + reason);
        // Off the lists first, so the address's count is down before the client sees the close.
        auto self = shared_from_this();
        hub_.Remove(this, address_);
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        idle_.cancel();
    }

private:
    enum class Stage { Auth, Login, Ready };

    void ArmIdle() {
        idle_.expires_after(hub_.config.idleTimeout);
        idle_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
            if (!ec) self->Close("idle too long");
        });
    }
    void Read() {
        asio::async_read_until(
            socket_, in_, '\n', [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
                if (self->closed_ || self->closing_) return;
                if (ec == asio::error::not_found) return self->Close("frame longer than the limit");
                if (ec) return self->Close(ec == asio::error::eof ? "left" : "read failed: " + ec.message());
                std::string line(asio::buffers_begin(self->in_.data()), asio::buffers_begin(self->in_.data()) + n - 1);
                self->in_.consume(n);
                self->OnFrame(line);
                if (self->closed_ || self->closing_) return;
                self->ArmIdle();
                self->Read();
            });
    }
    void OnFrame(std::string_view line) {
        if (!ValidUtf8(line)) return Close("frame is not UTF-8");
        if (HasControlCharacters(line)) return Close("control character in a frame");
        if (line.size() < 4) return Close("frame without a prefix");
        const std::string_view prefix = line.substr(0, 4), body = line.substr(4);
        switch (stage_) {
            case Stage::Auth: return OnAuth(prefix, body);
            case Stage::Login: return OnLogin(prefix, body);
            case Stage::Ready:
                if (prefix == MessagePrefix) return OnRecord(body);
                if (prefix == MutePrefix) return OnMute(body);
                return Close("unexpected frame after the login");
        }
    }
    void OnAuth(std::string_view prefix, std::string_view body) {
        if (prefix != AuthPrefix) return Refuse("the first frame is not a session token");
        who_ = hub_.sessions.FindSession(std::string(body));
        if (!who_) return Refuse("session token not valid");
        stage_ = Stage::Login;
    }
    void OnLogin(std::string_view prefix, std::string_view body) {
        if (prefix != LoginPrefix) return Refuse("the second frame is not the login");
        if (body.substr(0, body.find('/')) != who_->playerId)
            return Refuse("login identifier is not the token's player");
        stage_ = Stage::Ready;
        for (auto& frame : hub_.Join(this)) Queue(frame);
    }
    void OnRecord(std::string_view body) {
        auto record = ParseRecord(body);
        if (!record) return Close("malformed record");
        if (record->type == static_cast<int>(RecordType::System)) {
            hub_.Log("dropped a System record from " + who_->playerId);
            return;
        }
        if (record->type != static_cast<int>(RecordType::Standart) &&
            record->type != static_cast<int>(RecordType::Fish))
            return Close("unknown record type");
        if (record->type == static_cast<int>(RecordType::Fish) && !FishPayloadValid(record->payload))
            return Close("malformed fish payload");
        if (record->payload.empty()) return;
        if (auto until = hub_.sessions.MutedUntil(who_->playerId); until && *until > std::chrono::system_clock::now()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::minutes>(*until - std::chrono::system_clock::now());
            return Notice(notice::Muted, std::to_string(left.count() + 1));
        }
        if (!TakeRateToken()) return Notice(notice::RateLimited, std::to_string(hub_.config.rateWindow.count() / 1000));
        record->id = who_->playerId;
        record->name = CleanName(who_->displayName);
        record->role = static_cast<int>(who_->role);
        record->level = std::clamp(record->level, 1, hub_.config.maxLevel);
        record->vip = record->vip >= 1 ? 1 : 0;
        Frame frame = MakeFrame(MessagePrefix, ComposeRecord(*record));
        if (frame->size() > hub_.config.maxFrameBytes) return hub_.Log("dropped a stamped record over the limit");
        hub_.Relay(this, frame);
    }
    static bool FishPayloadValid(const std::string& payload) {
        const size_t at = payload.find(PartSeparator);
        if (at == 0 || at == std::string::npos) return false;
        return ParseSmallNumber(std::string_view(payload).substr(at + PartSeparator.size())).has_value();
    }
    bool TakeRateToken() {
        const auto now = Clock::now();
        while (!sent_.empty() && now - sent_.front() >= hub_.config.rateWindow) sent_.pop_front();
        if (static_cast<int>(sent_.size()) >= hub_.config.rateCount) return false;
        sent_.push_back(now);
        return true;
    }
    // "<F3>" identifier "/" minutes: a moderator mutes a player, an admin anyone but an admin.
    void OnMute(std::string_view body) {
        const size_t slash = body.find('/');
        const std::string target(body.substr(0, slash));
        auto minutes = slash == std::string_view::npos ? std::nullopt : ParseSmallNumber(body.substr(slash + 1));
        auto victim = hub_.sessions.FindPlayer(target);
        const bool allowed = who_->role != ChatRole::User && minutes && (*minutes == 10 || *minutes == 60) && victim &&
                             victim->playerId != who_->playerId && victim->role != ChatRole::Admin &&
                             (who_->role == ChatRole::Admin || victim->role == ChatRole::User);
        if (!allowed) {
            hub_.Log("refused a mute of " + target + " by " + who_->playerId);
            return Notice(notice::MuteRefused, CleanName(target));
        }
        hub_.sessions.SetMute(target, std::chrono::system_clock::now() + std::chrono::minutes(*minutes));
        hub_.Log(who_->playerId + " muted " + target + " for " + std::to_string(*minutes) + " min");
        Notice(notice::MuteDone, CleanName(victim->displayName));
    }
    void Notice(std::string_view kind, const std::string& argument) {
        Queue(MakeFrame(MessagePrefix, RelayNotice(kind, CleanName(argument))));
    }
    // Tells the client why, then closes once that frame is written.
    void Refuse(const std::string& reason) {
        closing_ = true;
        closeReason_ = "login refused: " + reason;
        Queue(MakeFrame(MessagePrefix, RelayNotice(notice::AuthRefused, "")));
    }
    void Queue(const Frame& frame) {
        if (closed_) return;
        if (out_.size() >= hub_.config.maxQueuedFrames) return Close("reader too far behind");
        out_.push_back(frame);
        if (!writing_) WriteNext();
    }
    void WriteNext() {
        writing_ = true;
        asio::async_write(socket_, asio::buffer(*out_.front()),
                          [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                              if (self->closed_) return;
                              if (ec) return self->Close("write failed: " + ec.message());
                              self->out_.pop_front();
                              if (!self->out_.empty()) return self->WriteNext();
                              self->writing_ = false;
                              if (self->closing_) self->Close(self->closeReason_);
                          });
    }

    RelayServer::Impl& hub_;
    tcp::socket socket_;
    asio::steady_timer idle_;
    asio::streambuf in_;
    std::deque<Frame> out_;
    bool writing_ = false, closed_ = false, closing_ = false;
    std::string closeReason_;
    Stage stage_ = Stage::Auth;
    std::optional<ChatIdentity> who_;
    std::deque<Clock::time_point> sent_;
    std::string address_;
};

void RelayServer::Impl::Accept() {
    asio::io_context& target = *contexts[next++ % contexts.size()];
    acceptor->async_accept(target, [this](const asio::error_code& ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
        if (ec) {
            // Out of descriptors and the like: wait a little instead of spinning.
            Log("accept failed: " + ec.message());
            acceptRetry->expires_after(std::chrono::milliseconds(100));
            acceptRetry->async_wait([this](const asio::error_code& e) {
                if (!e) Accept();
            });
            return;
        }
        asio::error_code e;
        const std::string address = socket.remote_endpoint(e).address().to_string();
        std::shared_ptr<Session> session;
        {
            std::lock_guard lock(mutex);
            if (!e && perAddress[address] < config.maxConnectionsPerAddress) {
                ++perAddress[address];
                session = std::make_shared<Session>(*this, std::move(socket), address);
                open.insert(session);
            }
        }
        if (session) session->Begin();
        else Log("refused a connection from " + address + ": too many from that address");
        Accept();
    });
}

void RelayServer::Impl::Remove(Session* s, const std::string& address) {
    std::shared_ptr<Session> keep;  // released after the lock
    std::lock_guard lock(mutex);
    members.erase(s);
    for (auto it = open.begin(); it != open.end(); ++it)
        if (it->get() == s) {
            keep = *it;
            open.erase(it);
            if (--perAddress[address] <= 0) perAddress.erase(address);
            break;
        }
}

std::deque<Frame> RelayServer::Impl::Join(Session* s) {
    std::lock_guard lock(mutex);
    members.insert(s);
    return history;
}

void RelayServer::Impl::Relay(Session* from, const Frame& frame) {
    std::vector<std::shared_ptr<Session>> to;
    {
        std::lock_guard lock(mutex);
        history.push_back(frame);
        while (history.size() > config.historySize) history.pop_front();
        for (auto& s : open)
            if (s.get() != from && members.count(s.get())) to.push_back(s);
    }
    for (auto& s : to) s->Deliver(frame);
}

RelayServer::RelayServer(RelayConfig config, ChatSessions& sessions)
    : impl_(std::make_unique<Impl>(std::move(config), sessions)) {}

RelayServer::~RelayServer() { Stop(); }

bool RelayServer::Start() {
    Impl& m = *impl_;
    asio::error_code ec;
    const auto address = asio::ip::make_address(m.config.address, ec);
    if (ec || !address.is_loopback()) {
        m.Log("refusing to listen on " + m.config.address + ": the relay listens on loopback only");
        return false;
    }
    int n = m.config.threads > 0 ? m.config.threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::max(n, 1);
    for (int i = 0; i < n; ++i) {
        m.contexts.push_back(std::make_unique<asio::io_context>(1));
        m.guards.push_back(asio::make_work_guard(*m.contexts.back()));
    }
    try {
        m.acceptor = std::make_unique<tcp::acceptor>(*m.contexts[0]);
        const tcp::endpoint endpoint(address, m.config.port);
        m.acceptor->open(endpoint.protocol());
        m.acceptor->set_option(tcp::acceptor::reuse_address(true));
        m.acceptor->bind(endpoint);
        m.acceptor->listen(asio::socket_base::max_listen_connections);
        m.port = m.acceptor->local_endpoint().port();
    } catch (const std::system_error& e) {
        m.Log("cannot listen on " + m.config.address + ":" + std::to_string(m.config.port) + ": " + e.what());
        m.guards.clear();
        m.acceptor.reset();
        m.contexts.clear();
        return false;
    }
    m.acceptRetry = std::make_unique<asio::steady_timer>(*m.contexts[0]);
    m.Accept();
    for (auto& c : m.contexts) m.threads.emplace_back([ctx = c.get()] { ctx->run(); });
    std::lock_guard lock(m.stopMutex);
    m.running = true;
    m.Log("listening on " + m.config.address + ":" + std::to_string(m.port));
    return true;
}

std::uint16_t RelayServer::Port() const { return impl_->port; }

void RelayServer::Stop() {
    Impl& m = *impl_;
    {
        std::lock_guard lock(m.stopMutex);
        if (!m.running) return;
        m.running = false;
    }
    asio::post(*m.contexts[0], [&m] {
        asio::error_code ignored;
        m.acceptor->close(ignored);
        m.acceptRetry->cancel();
    });
    std::vector<std::shared_ptr<Session>> open;
    {
        std::lock_guard lock(m.mutex);
        open.assign(m.open.begin(), m.open.end());
    }
    for (auto& s : open) s->CloseSoon("relay stopping");
    open.clear();
    m.guards.clear();
    for (auto& t : m.threads) t.join();
    m.threads.clear();
    {
        std::lock_guard lock(m.mutex);
        m.open.clear();
        m.members.clear();
    }
    m.acceptor.reset();
    m.acceptRetry.reset();
    m.contexts.clear();
    m.stopped.notify_all();
}

void RelayServer::Wait() {
    std::unique_lock lock(impl_->stopMutex);
    impl_->stopped.wait(lock, [this] { return !impl_->running; });
}

int RunRelay(RelayConfig config, ChatSessions& sessions, const std::function<bool()>& stop) {
    RelayServer relay(std::move(config), sessions);
    if (!relay.Start()) return 1;
    while (!stop()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    relay.Stop();
    return 0;
}

}  // namespace quillmere::chat
