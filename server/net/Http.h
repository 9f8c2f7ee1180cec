#pragma once
// A request as the games service's handlers see it and the answer they give, free of the HTTP
// library: the network stack fills one and sends the other.
#include <string>
#include <utility>
#include <vector>

namespace quillmere::net {

struct HttpRequest {
    std::string method;         // "GET", "POST", ...
    std::string path;           // without the query
    std::string query;          // after "?", undecoded
    std::string authorization;  // the Authorization header
    std::string body;
    std::string clientAddress;  // the peer, or the address a trusted proxy forwarded
    std::string requestId;      // for the log lines of this request
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Filled by the handler for the log and the metrics.
    std::string route;
    std::string playerId;
};

// The value of name in a query ("a=1&b=2"), undecoded; nothing when absent.
inline bool QueryValue(const std::string& query, const std::string& name, std::string& value) {
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        if (pair.substr(0, eq) == name) {
            value = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace quillmere::net
