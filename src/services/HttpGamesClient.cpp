// The client of quillmere-server: one worker thread runs the requests in order; each answer is
// queued and handed to its callback by Poll() on the game's update thread.
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "services/DeviceKey.h"
#include "services/GamesClient.h"
#include "services/ServiceAnswers.h"

namespace quillmere {

namespace {

using json = nlohmann::json;

// The defaults describe a request without an answer; Send returns them unchanged when no response
// came.
struct Reply {
    int status = 0;  // 0: no answer (no server, broken connection, a refused certificate)
    std::string body;
    bool certificateRefused = false;  // the server's certificate did not verify
};

// Codes not named here, such as 403 or 500, become Refused. Status 0 is Reply's own mark for no
// answer, not an HTTP code.
GpStatus StatusOf(const Reply& r) {
    if (r.status == 200 || r.status == 201) return GpStatus::Success;
    if (r.status == 401) return GpStatus::AuthError;
    if (r.status == 404) return GpStatus::NotFound;
    if (r.status == 0) return GpStatus::NetworkError;
    return GpStatus::Refused;
}

// A successful answer whose body cannot be read is a refused request, with a line in the log.
template <class T>
std::optional<T> Accepted(const Answered<T>& read, const std::string& what, GpStatus& status) {
    // The status goes in and out. A 404 stays NotFound and its parsed body is ignored without a
    // log line, while a 200 with an unreadable body turns into Refused. Callers must therefore use
    // their status variable after this call, not the reply's code.
    if (status != GpStatus::Success) return std::nullopt;
    if (!read) {
        Log::Line("[GP] " + what + ": refused an answer that cannot be read (" + read.why + ")");
        status = GpStatus::Refused;
    }
    return read.value;
}

// Two threads meet here. The game thread queues jobs and runs answers, the worker runs jobs and
// queues answers, and mutex_ guards what both touch. It is not held during a network request or
// while a callback runs, so the game does not wait for the service.
class HttpGamesClient : public GamesClient {
public:
    HttpGamesClient(std::string baseUrl, std::string keyFile, std::string certificateFile)
        : baseUrl_(std::move(baseUrl)), keyFile_(std::move(keyFile)), certificateFile_(std::move(certificateFile)) {
        // Started in the body, when every member that Work uses has been constructed.
        worker_ = std::thread([this] { Work(); });
    }
    ~HttpGamesClient() override {
        {
            // Changed under the lock so that the worker cannot miss it between testing its
            // condition and going to sleep. The lock is released before the join, because a job
            // under way still needs it to queue its answer.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }

    void SignIn(SignInDone done) override {
        // The key file is read or made inside the job too, so the disk work stays off the game
        // thread.
        Submit([this, done] {
            std::string key = DeviceKey::LoadOrCreate(keyFile_);
            if (key.empty()) return Answer([done] { done(false, "the device key cannot be kept"); });
            const json body{{"device_key", key}, {"device", DeviceKey::DeviceLabel(keyFile_)}};
            const Reply r = Send("POST", "/v1/signin", body.dump(), {});
            GpStatus status = StatusOf(r);
            // Accepted may change status to Refused, while StatusOf(r) still gives the reply's own
            // result. The error texts below compare the two to tell an unreadable answer from a
            // refusal.
            const auto read = Accepted(answers::SignIn(r.body), "POST /v1/signin", status);
            const bool ok = status == GpStatus::Success;
            std::string error;
            // Tested before the status, because a refused certificate also leaves status at 0 and
            // would otherwise be reported as no answer.
            if (!ok && r.certificateRefused) error = std::string(kCertificateRefused);
            else if (!ok && r.status == 0) error = "no answer from " + baseUrl_;
            else if (!ok && StatusOf(r) == GpStatus::Success) error = "the games service's answer cannot be read";
            else if (!ok) error = answers::Error(r.body).value_or("refused");
            GpPlayer player;
            std::string token;
            if (ok) player = read->player, token = read->token;
            // The session is stored when Poll runs this, on the game thread and before done, so a
            // callback that asks SignedIn or reports scores already finds the token. The lock ends
            // before done is called: such a callback locks mutex_ again, and a std::mutex must not
            // be locked twice by one thread.
            Answer([this, done, ok, error, player, token] {
                if (ok) {
                    std::lock_guard lock(mutex_);
                    player_ = player;
                    token_ = token;
                }
                done(ok, error);
            });
        });
    }

    // Being signed in means holding a token; it says nothing about whether the service still
    // accepts it.
    bool SignedIn() const override {
        std::lock_guard lock(mutex_);
        return !token_.empty();
    }
    GpPlayer Player() const override {
        std::lock_guard lock(mutex_);
        return player_;
    }
    std::string Token() const override {
        std::lock_guard lock(mutex_);
        return token_;
    }

    // A 404 reaches the callback as NotFound without a record, which GPServices::WriteSaveData
    // takes as a first save.
    void Open(const std::string& name, MetaDone done) override {
        Authorised(done, [this, name, done](const std::string& token) {
            const Reply r = Send("GET", "/v1/saves/" + name, {}, token);
            GpStatus status = StatusOf(r);
            auto meta = Accepted(answers::Meta(r.body), "GET /v1/saves/" + name, status);
            Answer([done, status, meta] { done(status, meta); });
        });
    }

    void Read(const std::string& name, DataDone done) override {
        Authorised(done, [this, name, done](const std::string& token) {
            const Reply r = Send("GET", "/v1/saves/" + name + "/data", {}, token);
            GpStatus status = StatusOf(r);
            const auto read = Accepted(answers::SaveData(r.body), "GET /v1/saves/" + name + "/data", status);
            std::string bytes;
            std::optional<CloudMeta> meta;
            if (read) {
                meta = read->meta;
                // If the text does not decode, the status becomes Refused and the bytes stay
                // empty, but the record is still passed on. A caller must test the status before
                // it uses either.
                auto decoded = Crypto::Base64Decode(read->data64);
                if (decoded) bytes = Crypto::ToString(*decoded);
                else status = GpStatus::Refused, Log::Line("[GP] the saved game's data is not Base64");
            }
            Answer([done, status, meta, bytes] { done(status, meta, bytes); });
        });
    }

    void Commit(const std::string& name, const CommitUpdate& u, MetaDone done) override {
        // The update is copied into the job, since the caller's object may be gone by the time the
        // worker sends it.
        Authorised(done, [this, name, u, done](const std::string& token) {
            // The data is Base64 text because a JSON string must be valid UTF-8, which arbitrary
            // bytes need not be.
            const json body{{"description", u.description},
                            {"played_time_ms", u.playedTimeMs},
                            {"based_on", u.basedOn},
                            {"data", Crypto::Base64Encode(Crypto::AsBytes(u.data))},
                            {"summary",
                             {{"level", u.summary.level},
                              {"experience", u.summary.experience},
                              {"coins", u.summary.coins},
                              {"first_start", u.summary.firstStart}}}};
            const Reply r = Send("POST", "/v1/saves/" + name, body.dump(), token);
            GpStatus status = StatusOf(r);
            const auto read = Accepted(answers::Commit(r.body), "POST /v1/saves/" + name, status);
            if (read && read->conflict) Log::Line("[GP] the cloud kept the version with the longer played time");
            std::optional<CloudMeta> meta;
            if (read) meta = read->meta;
            Answer([done, status, meta] { done(status, meta); });
        });
    }

    void ReportScore(const std::string& board, std::int64_t score, std::function<void(bool)> done) override {
        // Authorised answers a signed-out caller with two arguments, so the one-argument callback
        // is wrapped in that form. An empty done is allowed here and is tested on both paths.
        auto answer = [done](GpStatus s, std::optional<CloudMeta>) {
            if (done) done(s == GpStatus::Success);
        };
        Authorised(MetaDone(answer), [this, board, score, done](const std::string& token) {
            const Reply r = Send("POST", "/v1/leaderboards/" + board + "/scores", json{{"score", score}}.dump(), token);
            // The status code alone decides; the body is not read.
            Answer([done, ok = StatusOf(r) == GpStatus::Success] {
                if (done) done(ok);
            });
        });
    }

    void ReadBoard(const std::string& board, BoardDone done) override {
        // Gives a signed-out caller an empty page, in the two-argument form that Authorised calls.
        auto refused = [done](GpStatus s, std::optional<CloudMeta>) { done(s, BoardPage{}); };
        Authorised(MetaDone(refused), [this, board, done](const std::string& token) {
            const Reply r = Send("GET", "/v1/leaderboards/" + board, {}, token);
            GpStatus status = StatusOf(r);
            const auto page = Accepted(answers::Board(r.body), "GET /v1/leaderboards/" + board, status);
            // A failed read hands over an empty page as well, so the callback can go through the
            // rows without a test.
            Answer([done, status, page = page.value_or(BoardPage{})] { done(status, page); });
        });
    }

    void Poll() override {
        // The queue is swapped out and its callbacks run without the lock, because they may call
        // back into this client. An answer queued meanwhile waits for the next Poll.
        std::deque<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(answers_);
        }
        for (auto& a : ready) a();
    }

private:
    // A request that needs the session: answers AuthError at once (through Poll) when signed out.
    template <class Done, class Job>
    void Authorised(const Done& done, Job job) {
        // The token is copied at the time of the call. A job that waits in the queue is sent with
        // this one, even if a new sign-in replaces it first.
        const std::string token = Token();
        if (token.empty()) {
            // The choice must be made at compile time: DataDone takes three arguments and MetaDone
            // two, so an ordinary if would not compile for either.
            if constexpr (std::is_same_v<Done, DataDone>)
                Answer([done] { done(GpStatus::AuthError, std::nullopt, std::string()); });
            else Answer([done] { done(GpStatus::AuthError, std::nullopt); });
            return;
        }
        Submit([job, token] { job(token); });
    }

    // Called from jobs only, so it blocks the worker and not the game. Each request makes its own
    // client and shares no connection with the one before.
    Reply Send(const std::string& method, const std::string& path, const std::string& body, const std::string& token) {
        httplib::Client client(baseUrl_);
        // An https address is verified against the system's certificates, or against the one
        // certificate file the settings name (a self-signed server's own).
        client.enable_server_certificate_verification(true);
        if (!certificateFile_.empty()) client.set_ca_cert_path(certificateFile_.c_str());
        // The header and the body leave at once, not 40 ms apart behind Nagle's algorithm.
        client.set_tcp_nodelay(true);
        // Short limits: the game's exit waits for the request under way.
        client.set_connection_timeout(2);
        // In seconds. This limits each wait for data, not the whole request, so a slow but steady
        // answer may take longer.
        client.set_read_timeout(5);
        client.set_write_timeout(5);
        httplib::Headers headers;
        // A sign-in passes an empty token and goes out without this header.
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto result = method == "GET" ? client.Get(path.c_str(), headers)
                                      : client.Post(path.c_str(), headers, body, "application/json");
        Reply r;
        // No response at all. The reply keeps status 0, which StatusOf turns into NetworkError,
        // and only a failed certificate check sets the flag as well.
        if (!result) {
            if (result.error() == httplib::Error::SSLServerVerification) {
                r.certificateRefused = true;
                Log::Line("[GP] refused the certificate of " + baseUrl_ + ": it is not the one the settings trust (" +
                          (certificateFile_.empty() ? std::string("the system's certificates") : certificateFile_) +
                          ")");
            } else if (result.error() == httplib::Error::SSLConnection ||
                       result.error() == httplib::Error::SSLLoadingCerts) {
                Log::Line("[GP] no TLS connection to " + baseUrl_ + ": " + httplib::to_string(result.error()));
            }
            return r;
        }
        r.status = result->status;
        r.body = std::move(result->body);
        // 404 is left out of the log because it is an ordinary answer for a save that does not
        // exist yet.
        if (r.status >= 400 && r.status != 404)
            Log::Line("[GP] " + method + " " + path + " answered " + std::to_string(r.status));
        return r;
    }

    // Jobs are added at the back and taken from the front, so requests leave in the order of the
    // calls.
    void Submit(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // Called by the worker, and by the game thread for a signed-out caller. It wakes nobody, since
    // Poll looks at the queue by itself.
    void Answer(std::function<void()> answer) {
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answer));
    }
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                // The condition is tested before sleeping and after each wake, so a job queued
                // before the worker got here is not missed and a wake without cause does no harm.
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;  // requests not yet sent are dropped at exit
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Run after the lock is released: the job calls Answer, which takes the same mutex,
            // and the game thread must be able to queue and poll meanwhile.
            job();
        }
    }

    // Not changed after construction, so the worker reads them without the lock.
    std::string baseUrl_, keyFile_, certificateFile_;
    // Guards jobs_, answers_, stopping_, player_ and token_; mutable so that the const getters can
    // lock it.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_, answers_;
    bool stopping_ = false;
    GpPlayer player_;
    std::string token_;
    std::thread worker_;
};

// Has no worker and no lock, so it must be used from one thread. Its answers still wait for Poll,
// so callers meet the same order of events as with the HTTP client: the call returns first, the
// callback comes later.
class OfflineGamesClient : public GamesClient {
public:
    void SignIn(SignInDone done) override {
        // GPServices::SignInUnreachable compares this text as a whole, so the two must stay equal.
        answers_.push_back([done] { done(false, "no games service"); });
    }
    bool SignedIn() const override { return false; }
    GpPlayer Player() const override { return {}; }
    std::string Token() const override { return {}; }
    void Open(const std::string&, MetaDone done) override {
        answers_.push_back([done] { done(GpStatus::AuthError, std::nullopt); });
    }
    void Read(const std::string&, DataDone done) override {
        answers_.push_back([done] { done(GpStatus::AuthError, std::nullopt, std::string()); });
    }
    void Commit(const std::string&, const CommitUpdate&, MetaDone done) override {
        answers_.push_back([done] { done(GpStatus::AuthError, std::nullopt); });
    }
    void ReportScore(const std::string&, std::int64_t, std::function<void(bool)> done) override {
        answers_.push_back([done] {
            if (done) done(false);
        });
    }
    void ReadBoard(const std::string&, BoardDone done) override {
        answers_.push_back([done] { done(GpStatus::AuthError, BoardPage{}); });
    }
    void Poll() override {
        // The callbacks may queue new answers, which would disturb a loop over answers_ itself.
        // The clear is needed because a moved-from deque is valid but not guaranteed to be empty.
        auto ready = std::move(answers_);
        answers_.clear();
        for (auto& a : ready) a();
    }

private:
    std::deque<std::function<void()>> answers_;
};

}  // namespace

std::unique_ptr<GamesClient> MakeHttpGamesClient(const std::string& baseUrl, const std::string& keyFile,
                                                 const std::string& certificateFile) {
    return std::make_unique<HttpGamesClient>(baseUrl, keyFile, certificateFile);
}

std::unique_ptr<GamesClient> MakeOfflineGamesClient() { return std::make_unique<OfflineGamesClient>(); }

}  // namespace quillmere
