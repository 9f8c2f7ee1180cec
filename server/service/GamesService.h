#pragma once
// The games service over HTTP/1.1 with JSON bodies: sign-in with a device key, saved games by
// name with their versions, leaderboards. Handlers reach the data only through Store.
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/Http.h"
#include "store/Store.h"

namespace quillmere::server {

struct ServiceLimits {
    std::int64_t sessionTtlSeconds = 30 * 24 * 3600;
    double ratePerSecond = 20;                               // requests a token may make per second, on average
    double rateBurst = 60;                                   // and at once
    double signInPerSecond = 5;                              // sign-ins one address may make per second, on average
    double signInBurst = 300;                                // and at once
    double unknownTokenPerSecond = 1;                        // requests with an unknown token one address may make
    double unknownTokenBurst = 30;                           // and at once; more answer 429
    int sessionsPerPlayer = 5;                               // a player's live sessions (devices) at most
    std::vector<std::string> saveNames{"UserProgressData"};  // the saved games a player may keep
    std::vector<std::string> boards{"leaderboard_level", "leaderboard_trophy_fish", "leaderboard_monsters",
                                    "leaderboard_valuable_finds"};  // the leaderboards there are
    std::int64_t storageCap = 64LL * 1024 * 1024;                   // bytes of all of a player's kept versions
    std::size_t bodyCap = 16 * 1024;                                // any request but a saved game
    std::size_t saveCap = 3 * 1024 * 1024;                          // the bytes of one saved game
    // The commit's JSON body carries the bytes in Base64 (4/3 of them) and a few fields more.
    std::size_t CommitBodyCap() const { return saveCap / 3 * 4 + 8 + bodyCap; }
};

class GamesService {
public:
    GamesService(Store& store, ServiceLimits limits);
    // One request in, its answer out; safe from several threads at once.
    net::HttpResponse Handle(const net::HttpRequest& request);
    // The largest body a request of this method and path may carry.
    std::size_t BodyCap(const std::string& method, const std::string& path) const;

    // A token bucket per player (and per address for sign-ins and unknown tokens): true when
    // the request may go on.
    bool Allow(const std::string& key, double perSecond, double burst);
    // Drops the buckets idle long enough to be full again; the server calls it on a timer, so no
    // request pays for it. Answers how many are left.
    std::size_t Sweep();

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    using Handler = void (GamesService::*)(const net::HttpRequest&, net::HttpResponse&, const std::string& name);
    struct Route {
        const char* name;  // the path pattern, for the log and the metrics
        Handler handler;   // nothing: no such path (or no such method on it)
        std::size_t bodyCap;
    };
    Route Find(const std::string& method, const std::string& path, std::string& name) const;
    void SignIn(const net::HttpRequest&, net::HttpResponse&, const std::string&);
    void SignOut(const net::HttpRequest&, net::HttpResponse&, const std::string&);
    void Me(const net::HttpRequest&, net::HttpResponse&, const std::string&);
    void Rename(const net::HttpRequest&, net::HttpResponse&, const std::string&);
    void OpenSave(const net::HttpRequest&, net::HttpResponse&, const std::string& name);
    void ReadSave(const net::HttpRequest&, net::HttpResponse&, const std::string& name);
    void CommitSave(const net::HttpRequest&, net::HttpResponse&, const std::string& name);
    void ReportScore(const net::HttpRequest&, net::HttpResponse&, const std::string& board);
    void ReadBoard(const net::HttpRequest&, net::HttpResponse&, const std::string& board);
    // The session of the request's bearer token; answers 401 or 429 itself when there is none.
    std::optional<SessionInfo> Authorise(const net::HttpRequest&, net::HttpResponse&);

    nlohmann::json TopEntries(const std::string& board);

    Store& store_;
    ServiceLimits limits_;
    struct CachedTop {
        nlohmann::json entries;
        std::chrono::steady_clock::time_point at;
    };
    std::mutex topMutex_;
    std::map<std::string, CachedTop> top_;
    std::mutex bucketsMutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace quillmere::server
