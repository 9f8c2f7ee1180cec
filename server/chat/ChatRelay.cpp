/*
 * Takes chat records from one connection and passes them to the others across the loops of a
 * network stack. Impl accepts sockets through the stack's first loop and hands each to a Session
 * on the loop the stack picked, where its handshake, token, login and reads then run in turn. A
 * record that passes the checks goes to Relay, which numbers it, adds it to the history and posts
 * it to every loop; there Queue, ScheduleFlush and WriteNext send it out in batches. A loop's
 * Shard and its sessions' state are used without a lock on that loop alone, while what the loops
 * share sits behind Impl's mutex. Stop reverses the set-up: first the acceptor, then the sessions,
 * then the shards.
 */
#include "ChatRelay.h"

#include <algorithm>
#include <atomic>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "net/NetStack.h"
#include "net/Stream.h"
#include "wire/ChatWire.h"

namespace quillmere::chat {

using namespace ::quillmere::wire;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using net::error_code;

namespace {
using Clock = std::chrono::steady_clock;
// One buffer per record, shared by every reader it goes to.
using Frame = std::shared_ptr<const std::string>;

Frame MakeFrame(std::string_view prefix, const std::string& body) {
    std::string text;
    // The one extra byte is for the closing newline, so the text is built in a single allocation.
    text.reserve(prefix.size() + body.size() + 1);
    text.append(prefix).append(body).push_back('\n');
    return std::make_shared<const std::string>(std::move(text));
}
// A reader's waiting frames go out together, at most this many in one write.
constexpr std::size_t kFramesPerWrite = 64;
}  // namespace

class Session;

// Held by shared_ptr because sessions and posted handlers keep it alive through their own
// references, even past the RelayServer that made it.
struct RelayServer::Impl : std::enable_shared_from_this<RelayServer::Impl> {
    RelayConfig config;
    ChatSessions& sessions;
    std::unique_ptr<net::NetStack> ownStack;
    net::NetStack* stack = nullptr;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<asio::steady_timer> acceptRetry;
    std::uint16_t port = 0;
    // Atomic because every loop adds to it while Deliveries reads it from any thread.
    std::atomic<std::uint64_t> deliveries{0};

    // Each loop's members, and its readers with frames waiting to be written: touched only on
    // that loop's thread. The writes of a loop go out after whatever else the loop has queued
    // (a post), so a reader gets every record relayed meanwhile in one write.
    struct Shard {
        // Signed-in sessions only; a connection still in its handshake or login is not here and
        // gets no relayed records. These are strong references, and Close takes them out.
        std::vector<std::shared_ptr<Session>> members;
        std::vector<std::shared_ptr<Session>> toFlush;
        bool flushPosted = false;
        std::unique_ptr<asio::steady_timer> flushTimer;
    };
    std::vector<Shard> shards;
    void ScheduleFlush(std::size_t shard);

    std::mutex mutex;  // guards the five below
    // Weak, so this list does not keep a finished session alive. The raw pointer is the key by
    // which Forget erases the entry.
    std::map<Session*, std::weak_ptr<Session>> open;
    std::deque<Frame> history;
    std::uint64_t relayed = 0;             // records relayed so far: a newcomer takes the history up to its number
    std::map<std::string, int> perPlayer;  // signed-in connections of each player
    std::map<std::string, std::deque<Clock::time_point>> sent;  // each player's recent records

    std::mutex stopMutex;
    std::condition_variable stopped;
    bool running = false;
    std::mutex logMutex;

    Impl(RelayConfig c, ChatSessions& s) : config(std::move(c)), sessions(s) {}
    // A log function from the config is called without the lock, from whichever loop has something
    // to say, so it has to cope with calls from several threads at once.
    void Log(const std::string& line) {
        if (config.log) return config.log(line);
        std::lock_guard lock(logMutex);
        std::cerr << "chat relay: " << line << std::endl;
    }
    void Accept();
    // A shard's number is its loop's index in the stack, the same index that ScheduleFlush and
    // Relay pass to At.
    std::size_t ShardOf(asio::io_context& context) const {
        for (std::size_t i = 0; i < stack->Size(); ++i)
            if (&stack->At(i) == &context) return i;
        return 0;
    }
    bool AddPlayerConnection(const std::string& playerId);
    void Forget(Session* s, const std::string& playerId, bool member);
    // The copy and the count are taken under one lock, so they describe the same moment. Taken
    // apart, a record relayed in between could reach a newcomer twice or not at all. Only the
    // frame pointers are copied, not the texts.
    std::deque<Frame> History(std::uint64_t& upTo) {
        std::lock_guard lock(mutex);
        upTo = relayed;
        return history;
    }
    void Relay(Session* from, const Frame& frame);
    bool TakeRateToken(const std::string& playerId);
};

// One connection, kept alive by the handlers it has pending and, once signed in, by its shard's
// member list. Apart from its construction, it has to be used on its own loop.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::shared_ptr<RelayServer::Impl> hub, tcp::socket socket, net::ConnectionGate::Ticket ticket,
            std::string address, std::size_t shard)
        : hub_(std::move(hub)), stream_(std::move(socket), hub_->stack->tls()), idle_(stream_.get_executor()),
          recheck_(stream_.get_executor()), in_(hub_->config.maxFrameBytes), ticket_(std::move(ticket)),
          address_(std::move(address)), shard_(shard) {}

    net::Stream::executor_type Executor() { return stream_.get_executor(); }
    std::uint64_t JoinedAt() const { return joinedAt_; }
    void Begin() {
        // Not armed again until the login succeeds, so this one deadline covers the handshake, the
        // token and the login together. A client cannot stretch it by sending one frame just
        // before it runs out.
        Arm(std::min(hub_->config.loginTimeout, hub_->config.idleTimeout), "idle too long before the login");
        stream_.Handshake([self = shared_from_this()](const error_code& ec) {
            if (ec) return self->Close("TLS handshake failed: " + ec.message());
            self->Read();
        });
    }
    // On the connection's own loop. The write starts with the loop's next flush; a reader too
    // far behind is closed by a handler of its own, so the loop over a shard's members is never
    // changed under it.
    // `self` is a strong reference the caller holds already (a shard's member), which saves
    // making one.
    void Queue(const Frame& frame, const std::shared_ptr<Session>* self = nullptr) {
        if (closed_ || closePosted_) return;
        // Frames in the write now under way still count, as they leave out_ only when it
        // completes. With a limit of 256, the 257th frame closes the connection instead of being
        // queued.
        if (out_.size() >= hub_->config.maxQueuedFrames) {
            closePosted_ = true;
            asio::post(Executor(), [self = shared_from_this()] { self->Close("reader too far behind"); });
            return;
        }
        out_.push_back(frame);
        // A running write picks up the new frame when it completes, and a pending flush has this
        // session listed already. So a session stands in toFlush at most once and never has two
        // writes at the same time.
        if (writing_ || flushPending_) return;
        flushPending_ = true;
        hub_->shards[shard_].toFlush.push_back(self ? *self : shared_from_this());
        hub_->ScheduleFlush(shard_);
    }
    void Flush() {
        flushPending_ = false;
        // Checked again because the session may have closed between being listed and being
        // flushed.
        if (!closed_ && !writing_ && !out_.empty()) WriteNext();
    }
    void Close(const std::string& reason) {
        // Several handlers can come to a close for their own reasons; the first one wins and its
        // reason is the one logged.
        if (closed_) return;
        closed_ = true;
        hub_->Log("closed " + address_ + (who_ ? " (" + who_->playerId + ")" : std::string()) + ": " + reason);
        // Off the lists first, so the counts are down before the client sees the close.
        auto self = shared_from_this();
        if (member_) {
            auto& members = hub_->shards[shard_].members;
            members.erase(std::remove(members.begin(), members.end(), self), members.end());
        }
        // member_ tells Forget whether this connection was counted for its player. One that never
        // finished its login gives nothing back.
        hub_->Forget(this, who_ ? who_->playerId : std::string(), member_);
        member_ = false;
        stream_.Close();
        // Both waits hold a strong reference to the session; cancelling them lets go of it now
        // instead of when the timers would have run out.
        idle_.cancel();
        recheck_.cancel();
    }

private:
    // The stages only move forward, and each accepts its own prefixes: first the token, then the
    // login, then messages and mutes.
    enum class Stage { Auth, Login, Ready };

    void Arm(std::chrono::milliseconds wait, const char* why) {
        // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
        // nothing. That is how each frame pushes the idle deadline back.
        idle_.expires_after(wait);
        idle_.async_wait([self = shared_from_this(), why](const error_code& ec) {
            if (!ec) self->Close(why);
        });
    }
    // The games service is asked about the session again at least every recheckInterval, and
    // at the moment it expires.
    void ArmRecheck() {
        const auto now = std::chrono::system_clock::now();
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(hub_->config.recheckInterval);
        // The 5 ms put the check just after the expiry, when the session no longer counts as
        // valid; the cast to whole milliseconds could otherwise bring it slightly early. A session
        // with 12.7 s left is checked after 12,705 ms, one with an hour left after the usual
        // 60,000 ms.
        if (who_->expiresAt != std::chrono::system_clock::time_point::max())
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(who_->expiresAt - now) +
                                      std::chrono::milliseconds(5));
        // An expiry already past gives a zero or negative wait, which becomes 1 ms, so the check
        // still runs from the timer.
        recheck_.expires_after(std::max(wait, std::chrono::milliseconds(1)));
        recheck_.async_wait([self = shared_from_this()](const error_code& ec) {
            if (ec || self->closed_) return;
            auto again = self->hub_->sessions.FindSession(self->token_);
            // The player must also be the same one, because the connection is counted under that
            // identifier and Close gives it back under who_.
            if (!again || again->playerId != self->who_->playerId) return self->Close("the session has ended");
            // Taking the fresh identity means a changed display name or role shows in this
            // player's records from the next check on, without a new login.
            self->who_ = again;
            self->ArmRecheck();
        });
    }
    void Read() {
        asio::async_read_until(stream_, in_, '\n', [self = shared_from_this()](const error_code& ec, std::size_t n) {
            if (self->closed_ || self->closing_) return;
            // in_ holds at most maxFrameBytes; when it is full without a newline, the read ends
            // with not_found.
            if (ec == asio::error::not_found) return self->Close("frame longer than the limit");
            if (ec) return self->Close(ec == asio::error::eof ? "left" : "read failed: " + ec.message());
            // n counts the newline, which is left off here. The line is copied before consume,
            // which gives up those bytes; whatever arrived behind the newline stays in in_ for the
            // next read.
            std::string line(asio::buffers_begin(self->in_.data()), asio::buffers_begin(self->in_.data()) + n - 1);
            self->in_.consume(n);
            self->OnFrame(line);
            // OnFrame may have closed the connection or refused the login, and then no further
            // read may start.
            if (self->closed_ || self->closing_) return;
            if (self->stage_ == Stage::Ready) self->Arm(self->hub_->config.idleTimeout, "idle too long");
            self->Read();
        });
    }
    void OnFrame(std::string_view line) {
        if (!ValidUtf8(line)) return Close("frame is not UTF-8");
        if (HasControlCharacters(line)) return Close("control character in a frame");
        if (line.size() < PrefixSize) return Close("frame without a prefix");
        // Both views point into the line owned by Read's handler, so they are good for this call
        // only; what has to last, such as the token, is copied.
        const std::string_view prefix = line.substr(0, PrefixSize), body = line.substr(PrefixSize);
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
        // Kept for the connection's whole life, as ArmRecheck asks about the same token again.
        token_ = std::string(body);
        who_ = hub_->sessions.FindSession(token_);
        if (!who_) return Refuse("session token not valid");
        stage_ = Stage::Login;
    }
    void OnLogin(std::string_view prefix, std::string_view body) {
        if (prefix != LoginPrefix) return Refuse("the second frame is not the login");
        // Only the part before the first slash is compared, or the whole body when there is none.
        // For player p17, "p17/x" and "p17" pass and "p1/x" does not.
        if (body.substr(0, body.find('/')) != who_->playerId)
            return Refuse("login identifier is not the token's player");
        // Counted before the session becomes a member. From here on member_ and the player's count
        // go together, and Close undoes both.
        if (!hub_->AddPlayerConnection(who_->playerId)) {
            who_.reset();  // not counted: nothing to give back
            return Refuse("too many connections of this player");
        }
        stage_ = Stage::Ready;
        member_ = true;
        hub_->shards[shard_].members.push_back(shared_from_this());
        // The records up to joinedAt_ come from the history; the later ones as they are relayed.
        for (auto& frame : hub_->History(joinedAt_)) Queue(frame);
        Arm(hub_->config.idleTimeout, "idle too long");
        ArmRecheck();
    }
    void OnRecord(std::string_view body) {
        auto record = ParseRecord(body);
        if (!record) return Close("malformed record");
        // A System record is dropped and logged but the connection stays open, unlike the unknown
        // types below, which end it.
        if (record->type == static_cast<int>(RecordType::System)) {
            hub_->Log("dropped a System record from " + who_->playerId);
            return;
        }
        if (record->type != static_cast<int>(RecordType::Standart) &&
            record->type != static_cast<int>(RecordType::Fish))
            return Close("unknown record type");
        if (record->type == static_cast<int>(RecordType::Fish) && !FishPayloadValid(record->payload))
            return Close("malformed fish payload");
        // An empty message is ignored before the mute and rate checks, so it gets no notice and
        // uses up none of the player's allowance.
        if (record->payload.empty()) return;
        if (auto until = hub_->sessions.MutedUntil(who_->playerId);
            until && *until > std::chrono::system_clock::now()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::minutes>(*until - std::chrono::system_clock::now());
            // The minutes are cut to a whole number, so one is added to avoid promising too
            // little: 9 min 30 s left is told as 10, and 20 s as 1.
            return Notice(notice::Muted, std::to_string(left.count() + 1));
        }
        // Asked after the mute check, so what a muted player tries to send does not count. The
        // window is told in seconds: 10,000 ms becomes "10".
        if (!hub_->TakeRateToken(who_->playerId))
            return Notice(notice::RateLimited, std::to_string(hub_->config.rateWindow.count() / 1000));
        // Whatever identifier, name and role the client wrote are replaced with those of its
        // session. Level and vip remain the client's own figures and are only brought into range:
        // with a maxLevel of 46, level 0 becomes 1 and 99 becomes 46.
        record->id = who_->playerId;
        record->name = CleanName(who_->displayName);
        record->role = static_cast<int>(who_->role);
        record->level = std::clamp(record->level, 1, hub_->config.maxLevel);
        record->vip = record->vip >= 1 ? 1 : 0;
        Frame frame = MakeFrame(MessagePrefix, ComposeRecord(*record));
        // Measured again because the stamped name and identifier can make the record longer than
        // the one received.
        if (frame->size() > hub_->config.maxFrameBytes) return hub_->Log("dropped a stamped record over the limit");
        hub_->Relay(this, frame);
    }
    static bool FishPayloadValid(const std::string& payload) {
        const auto parts = SplitPayload(payload);
        return !parts.head.empty() && parts.tail && ParseSmallNumber(*parts.tail).has_value();
    }
    // "<F3>" identifier "/" minutes: a moderator mutes a player, an admin anyone but an admin.
    void OnMute(std::string_view body) {
        const size_t slash = body.find('/');
        const std::string target(body.substr(0, slash));
        // Without a slash there are no minutes, and the mute is refused below.
        auto minutes = slash == std::string_view::npos ? std::nullopt : ParseSmallNumber(body.substr(slash + 1));
        auto victim = hub_->sessions.FindPlayer(target);
        // Minutes and victim are tested before they are read. Only 10 or 60 minutes are accepted,
        // nobody mutes themselves or an admin, and a moderator reaches plain users only, so
        // "p17/60" from a moderator fails if p17 is a moderator too.
        const bool allowed = who_->role != ChatRole::User && minutes && (*minutes == 10 || *minutes == 60) && victim &&
                             victim->playerId != who_->playerId && victim->role != ChatRole::Admin &&
                             (who_->role == ChatRole::Admin || victim->role == ChatRole::User);
        if (!allowed) {
            hub_->Log("refused a mute of " + target + " by " + who_->playerId);
            return Notice(notice::MuteRefused, CleanName(target));
        }
        hub_->sessions.SetMute(target, std::chrono::system_clock::now() + std::chrono::minutes(*minutes));
        hub_->Log(who_->playerId + " muted " + target + " for " + std::to_string(*minutes) + " min");
        Notice(notice::MuteDone, CleanName(victim->displayName));
    }
    void Notice(std::string_view kind, const std::string& argument) {
        // Goes to this connection alone; it is neither relayed nor put in the history.
        Queue(MakeFrame(MessagePrefix, RelayNotice(kind, CleanName(argument))));
    }
    // Tells the client why, then closes once that frame is written.
    void Refuse(const std::string& reason) {
        // Stops Read from starting again, while the write's completion does the closing. The login
        // deadline still runs, so a client that does not take the frame is closed by that instead.
        closing_ = true;
        closeReason_ = "login refused: " + reason;
        Queue(MakeFrame(MessagePrefix, RelayNotice(notice::AuthRefused, "")));
    }
    void WriteNext() {
        writing_ = true;
        batch_.clear();
        // The buffers point into the frames' own strings, so the frames stay in out_ until the
        // write is done. With 150 waiting, the writes carry 64, 64 and 22.
        for (std::size_t i = 0; i < out_.size() && i < kFramesPerWrite; ++i)
            batch_.emplace_back(asio::buffer(*out_[i]));
        asio::async_write(stream_, batch_, [self = shared_from_this()](const error_code& ec, std::size_t) {
            if (self->closed_) return;
            if (ec) return self->Close("write failed: " + ec.message());
            // Drops just the frames of this batch; Queue may have added more behind them during
            // the write.
            self->out_.erase(self->out_.begin(), self->out_.begin() + static_cast<long>(self->batch_.size()));
            if (!self->out_.empty()) return self->WriteNext();
            self->writing_ = false;
            // Reached only with nothing left to write, so the refusal has gone out before the
            // connection closes.
            if (self->closing_) self->Close(self->closeReason_);
        });
    }

    // Declared first because members are built in this order and stream_ needs the stack it leads
    // to.
    std::shared_ptr<RelayServer::Impl> hub_;
    net::Stream stream_;
    asio::steady_timer idle_, recheck_;
    asio::streambuf in_;
    std::deque<Frame> out_;
    std::vector<asio::const_buffer> batch_;
    net::ConnectionGate::Ticket ticket_;
    bool writing_ = false, closed_ = false, closing_ = false, member_ = false, flushPending_ = false,
         closePosted_ = false;
    std::string closeReason_;
    Stage stage_ = Stage::Auth;
    std::string token_;
    // The number of the last record covered by the history this session got; Relay's hand-over
    // skips records up to it.
    std::uint64_t joinedAt_ = 0;
    std::optional<ChatIdentity> who_;
    std::string address_;
    std::size_t shard_;
};

// Waits for one connection at a time and calls itself again after each. The new socket belongs to
// the target loop, which is why the session's start is posted there instead of being run here.
void RelayServer::Impl::Accept() {
    asio::io_context& target = stack->Next();
    acceptor->async_accept(target, [self = shared_from_this(), &target](const error_code& ec, tcp::socket socket) {
        // Stop closes the acceptor, which ends the waiting accept with this error, and the chain
        // of accepts stops here.
        if (ec == asio::error::operation_aborted || !self->acceptor || !self->acceptor->is_open()) return;
        if (ec) {
            // Out of descriptors and the like: wait a little instead of spinning.
            self->Log("accept failed: " + ec.message());
            self->acceptRetry->expires_after(std::chrono::milliseconds(100));
            self->acceptRetry->async_wait([self](const error_code& e) {
                if (!e) self->Accept();
            });
            return;
        }
        error_code e;
        const auto peer = socket.remote_endpoint(e).address();
        socket.set_option(tcp::no_delay(true), e);
        std::string why;
        auto ticket = e ? nullptr : self->stack->gate().Admit(peer, why);
        if (!ticket) {
            self->Log("refused a connection from " + peer.to_string() + ": " + why);
            socket.close(e);
        } else {
            auto session = std::make_shared<Session>(self, std::move(socket), std::move(ticket), peer.to_string(),
                                                     self->ShardOf(target));
            {
                // Listed before Begin is posted, so Close always comes after the entry it has to
                // remove.
                std::lock_guard lock(self->mutex);
                self->open[session.get()] = session;
            }
            asio::post(session->Executor(), [session] { session->Begin(); });
        }
        self->Accept();
    });
}

bool RelayServer::Impl::AddPlayerConnection(const std::string& playerId) {
    std::lock_guard lock(mutex);
    // A player's first connection creates the entry at 0. Testing and counting under one lock
    // keeps two logins on different loops from both taking the last place.
    int& count = perPlayer[playerId];
    if (count >= config.maxConnectionsPerPlayer) return false;
    ++count;
    return true;
}

void RelayServer::Impl::Forget(Session* s, const std::string& playerId, bool member) {
    std::lock_guard lock(mutex);
    open.erase(s);
    if (member && !playerId.empty()) {
        auto it = perPlayer.find(playerId);
        // The entry goes with the last connection, so the map does not grow with every player who
        // ever signed in.
        if (it != perPlayer.end() && --it->second <= 0) perPlayer.erase(it);
    }
}

// Remembers when each accepted record was sent and counts those still inside the window. With 5
// per 10 s and records at 0, 1, 2, 3 and 4 s, one at 9 s is refused and one at 10 s passes, as the
// first has then dropped out. Refused tries are not remembered, so they do not lengthen the wait.
bool RelayServer::Impl::TakeRateToken(const std::string& playerId) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex);
    // Players who sent nothing for a window have nothing to remember: they go now and then.
    if (sent.size() > 4096) {
        // The newest time is at the back, so when that one is outside the window, the whole entry
        // is.
        for (auto it = sent.begin(); it != sent.end();)
            it = it->second.empty() || now - it->second.back() >= config.rateWindow ? sent.erase(it) : std::next(it);
    }
    auto& times = sent[playerId];
    while (!times.empty() && now - times.front() >= config.rateWindow) times.pop_front();
    if (static_cast<int>(times.size()) >= config.rateCount) return false;
    times.push_back(now);
    return true;
}

void RelayServer::Impl::ScheduleFlush(std::size_t shard) {
    Shard& s = shards[shard];
    // Frames queued after the first join the flush already planned and do not restart its timer,
    // so a busy chat cannot keep putting it off.
    if (s.flushPosted) return;
    s.flushPosted = true;
    auto flush = [self = shared_from_this(), shard] {
        Shard& here = self->shards[shard];
        // Cleared, and the list moved away, before any session is flushed: whatever is queued from
        // then on lands in a fresh list with a flush of its own.
        here.flushPosted = false;
        auto ready = std::move(here.toFlush);
        here.toFlush.clear();
        for (auto& session : ready) session->Flush();
    };
    if (config.flushDelay.count() <= 0) return asio::post(stack->At(shard), flush);
    s.flushTimer->expires_after(config.flushDelay);
    // The error is ignored on purpose: even a cancelled wait must run the flush, or flushPosted
    // would stay set and nothing on this loop would be flushed again.
    s.flushTimer->async_wait([flush](const error_code&) { flush(); });
}

void RelayServer::Impl::Relay(Session* from, const Frame& frame) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex);
        history.push_back(frame);
        while (history.size() > config.historySize) history.pop_front();
        // Numbered under the same lock as the history entry, so the count a newcomer reads always
        // matches the records it copies.
        number = ++relayed;
    }
    // One hand-over per loop, not per reader.
    for (std::size_t i = 0; i < stack->Size(); ++i) {
        // `from` is only compared, never followed, since the sender may be gone by the time a loop
        // gets to this.
        asio::post(stack->At(i), [self = shared_from_this(), i, from, frame, number] {
            // The loop's own copy of the record: its count of readers is then changed by this
            // thread alone, not fought over by every loop at once.
            const Frame mine = self->stack->Size() > 1 ? std::make_shared<const std::string>(*frame) : frame;
            std::uint64_t n = 0;
            // Skips the sender and anyone who has the record from the history. A reader who joined
            // when 7 records had been relayed does not get number 7 again if its hand-over runs
            // late, but does get number 8.
            for (auto& s : self->shards[i].members)
                if (s.get() != from && s->JoinedAt() < number) s->Queue(mine, &s), ++n;
            // Added once per loop and record, not once per reader, to spare the shared counter.
            self->deliveries += n;
        });
    }
}

// The sessions object is kept by reference and has to outlive the relay.
RelayServer::RelayServer(RelayConfig config, ChatSessions& sessions, net::NetStack* stack)
    : impl_(std::make_shared<Impl>(std::move(config), sessions)) {
    impl_->stack = stack;
}

RelayServer::~RelayServer() { Stop(); }

bool RelayServer::Start() {
    Impl& m = *impl_;
    error_code ec;
    const auto address = asio::ip::make_address(m.config.address, ec);
    // Set up before the address is judged, because that check asks the stack whether it speaks
    // TLS.
    if (!m.stack) {
        net::GateLimits limits;
        limits.perAddress = static_cast<std::size_t>(m.config.maxConnectionsPerAddress);
        m.ownStack = std::make_unique<net::NetStack>(m.config.threads, limits);
        m.stack = m.ownStack.get();
    }
    // Loopback is always allowed; any other address needs both allowRemote and a stack with TLS.
    // An address that could not be parsed ends here too.
    if (ec || (!address.is_loopback() && !(m.config.allowRemote && m.stack->tls()))) {
        m.Log("refusing to listen on " + m.config.address + ": the relay listens on loopback unless it speaks TLS");
        return false;
    }
    // One shard per loop, in place before the first accept, as sessions find theirs by index.
    m.shards.clear();
    m.shards.resize(m.stack->Size());
    for (std::size_t i = 0; i < m.shards.size(); ++i)
        m.shards[i].flushTimer = std::make_unique<asio::steady_timer>(m.stack->At(i));
    try {
        m.acceptor = std::make_unique<tcp::acceptor>(m.stack->First());
        const tcp::endpoint endpoint(address, m.config.port);
        m.acceptor->open(endpoint.protocol());
        m.acceptor->set_option(tcp::acceptor::reuse_address(true));
        m.acceptor->bind(endpoint);
        m.acceptor->listen(asio::socket_base::max_listen_connections);
        // Read back from the socket because a configured port of 0 lets the system choose one.
        m.port = m.acceptor->local_endpoint().port();
    } catch (const std::system_error& e) {
        m.Log("cannot listen on " + m.config.address + ":" + std::to_string(m.config.port) + ": " + e.what());
        m.acceptor.reset();
        return false;
    }
    m.acceptRetry = std::make_unique<asio::steady_timer>(m.stack->First());
    // On a stack of its own, the first accept is waiting before the threads start, so they have
    // work from the beginning.
    m.Accept();
    if (m.ownStack) m.ownStack->Start();
    std::lock_guard lock(m.stopMutex);
    m.running = true;
    m.Log("listening on " + m.config.address + ":" + std::to_string(m.port));
    return true;
}

std::uint16_t RelayServer::Port() const { return impl_->port; }
std::uint64_t RelayServer::Deliveries() const { return impl_->deliveries.load(); }
std::size_t RelayServer::OpenConnections() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->open.size();
}

void RelayServer::Stop() {
    Impl& m = *impl_;
    {
        std::lock_guard lock(m.stopMutex);
        // Makes a second call, or the destructor after an explicit Stop, return at once. The same
        // goes for a relay that never started.
        if (!m.running) return;
        m.running = false;
    }
    std::promise<void> closed;
    // Closed on the first loop, where the accept handlers use the acceptor and its retry timer, so
    // the two cannot collide.
    asio::post(m.stack->First(), [&m, &closed] {
        error_code ignored;
        m.acceptor->close(ignored);
        m.acceptRetry->cancel();
        closed.set_value();
    });
    closed.get_future().wait_for(std::chrono::seconds(2));
    std::vector<std::shared_ptr<Session>> open;
    {
        // The lock covers only the collecting. The closes run on each session's own loop and take
        // this same mutex in Forget.
        std::lock_guard lock(m.mutex);
        for (auto& [raw, weak] : m.open)
            if (auto s = weak.lock()) open.push_back(s);
    }
    for (auto& s : open) asio::post(s->Executor(), [s] { s->Close("relay stopping"); });
    open.clear();
    // Every loop runs the closes before the stop returns.
    for (std::size_t i = 0; i < m.stack->Size(); ++i) {
        std::promise<void> drained;
        // A loop runs its tasks in the order they were posted, so the closes above come before
        // this one.
        asio::post(m.stack->At(i), [&m, i, &drained] {
            // Sessions hold the hub and the hub's shards hold sessions; emptying both lists breaks
            // that circle so that all of them can be freed.
            m.shards[i].members.clear();
            m.shards[i].toFlush.clear();
            drained.set_value();
        });
        drained.get_future().wait_for(std::chrono::seconds(2));
    }
    if (m.ownStack) m.ownStack->Stop();
    m.stopped.notify_all();
}

void RelayServer::Wait() {
    std::unique_lock lock(impl_->stopMutex);
    // Returns at once when the relay is not running, so it is of use only after a successful
    // Start.
    impl_->stopped.wait(lock, [this] { return !impl_->running; });
}

int RunRelay(RelayConfig config, ChatSessions& sessions, const std::function<bool()>& stop) {
    RelayServer relay(std::move(config), sessions);
    // The result serves as an exit status: 1 when the relay could not start, 0 after a normal
    // stop.
    if (!relay.Start()) return 1;
    while (!stop()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    relay.Stop();
    return 0;
}

}  // namespace quillmere::chat
