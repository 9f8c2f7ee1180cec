#pragma once
// How the game reaches its games service: sign-in, one saved game by name, leaderboards. Every
// call returns at once; its answer is delivered as a callback from Poll(), which the game calls
// on its update thread, so nothing of the game is touched from another thread and nothing on
// the main thread waits on the network.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

enum class GpStatus { Success, AuthError, NotFound, NetworkError, Refused };

struct GpPlayer {
    std::string id, displayName, role;
};

// The figures of a saved record, written with it, so that two records can be compared (and
// shown) without decoding either.
struct SaveSummary {
    int level = 0;
    long long experience = 0, coins = 0;
    std::string firstStart;
};

struct CloudMeta {
    std::int64_t version = 0;
    std::string description;
    std::int64_t playedTimeMs = 0;
    std::int64_t savedAt = 0;  // seconds since 1970
    SaveSummary summary;
};

struct CommitUpdate {
    std::string description;
    std::int64_t playedTimeMs = 0;
    std::int64_t basedOn = 0;
    std::string data;
    SaveSummary summary;
};

struct BoardRow {
    std::int64_t rank = 0;
    std::string displayName;
    std::int64_t score = 0;
};

struct BoardPage {
    std::vector<BoardRow> top;
    std::optional<BoardRow> own;
};

class GamesClient {
public:
    using SignInDone = std::function<void(bool ok, const std::string& error)>;
    using MetaDone = std::function<void(GpStatus, std::optional<CloudMeta>)>;
    using DataDone = std::function<void(GpStatus, std::optional<CloudMeta>, const std::string& bytes)>;
    using BoardDone = std::function<void(GpStatus, const BoardPage&)>;

    virtual ~GamesClient() = default;
    virtual void SignIn(SignInDone done) = 0;
    virtual bool SignedIn() const = 0;
    virtual GpPlayer Player() const = 0;
    // The session token, for the chat relay's log-in; empty when signed out.
    virtual std::string Token() const = 0;
    virtual void Open(const std::string& name, MetaDone done) = 0;
    virtual void Read(const std::string& name, DataDone done) = 0;
    virtual void Commit(const std::string& name, const CommitUpdate& update, MetaDone done) = 0;
    virtual void ReportScore(const std::string& board, std::int64_t score, std::function<void(bool)> done) = 0;
    virtual void ReadBoard(const std::string& board, BoardDone done) = 0;
    // Delivers the answers that have arrived, on the calling thread.
    virtual void Poll() = 0;
};

// The client of quillmere-server at `baseUrl` ("http://127.0.0.1:7778", or "https://..." for a
// server with TLS), with the device key kept in `keyFile`. An https server's certificate is
// checked against the system's store, or against `certificateFile` when one is named (a
// self-signed server's own); a wrong one fails the sign-in with kCertificateRefused. Requests
// run on one worker thread, one after another.
std::unique_ptr<GamesClient> MakeHttpGamesClient(const std::string& baseUrl, const std::string& keyFile,
                                                 const std::string& certificateFile = {});
// The sign-in's error when the server's certificate is not the one trusted.
inline constexpr std::string_view kCertificateRefused = "the server's certificate is not trusted";
// A client that is never signed in: every sign-in fails and every call answers AuthError.
std::unique_ptr<GamesClient> MakeOfflineGamesClient();

}  // namespace quillmere
