#pragma once
// The games service over HTTP/1.1 with JSON bodies: sign-in with a device key, saved games by
// name with their versions, leaderboards. Handlers reach the data only through Store.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "store/Store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace quillmere::server {

struct ServiceLimits {
    std::int64_t sessionTtlSeconds = 30 * 24 * 3600;
    double ratePerSecond = 20;              // requests a token may make per second, on average
    double rateBurst = 60;                  // and at once
    double signInPerSecond = 5;             // sign-ins one address may make per second, on average
    double signInBurst = 300;               // and at once
    std::size_t bodyCap = 16 * 1024;        // any request but a saved game
    std::size_t saveCap = 3 * 1024 * 1024;  // the bytes of one saved game
    // The commit's JSON body carries the bytes in Base64 (4/3 of them) and a few fields more.
    std::size_t CommitBodyCap() const { return saveCap / 3 * 4 + 8 + bodyCap; }
};

class GamesService {
public:
    GamesService(Store& store, ServiceLimits limits);
    void Register(httplib::Server& http);

    // A token bucket per session (and one per address for sign-ins): true when the request may go on.
    bool Allow(const std::string& key, double perSecond, double burst);

private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    void SignIn(const httplib::Request&, httplib::Response&);
    void Me(const httplib::Request&, httplib::Response&);
    void Rename(const httplib::Request&, httplib::Response&);
    void OpenSave(const httplib::Request&, httplib::Response&);
    void ReadSave(const httplib::Request&, httplib::Response&);
    void CommitSave(const httplib::Request&, httplib::Response&);
    void ReportScore(const httplib::Request&, httplib::Response&);
    void ReadBoard(const httplib::Request&, httplib::Response&);
    // The session of the request's bearer token; answers 401 or 429 itself when there is none.
    std::optional<SessionInfo> Authorise(const httplib::Request&, httplib::Response&);

    Store& store_;
    ServiceLimits limits_;
    std::mutex bucketsMutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace quillmere::server
