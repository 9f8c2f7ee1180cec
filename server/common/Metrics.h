#pragma once
// The server's figures in the Prometheus text format (GET /metrics on the admin listener):
// requests by route and status, their latency by route, store time by operation, and what the
// caller adds when the page is written (open connections, chat deliveries). Safe from any
// thread; a request costs one short lock.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace quillmere::server {

class Histogram {
public:
    static constexpr std::array<double, 12> Bounds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                      0.05,   0.1,   0.25,   0.5,   1,    2.5};
    void Add(double seconds);
    // The lines of one histogram: NAME_bucket{LABELS,le=...}, NAME_sum, NAME_count.
    void Write(std::string& out, const std::string& name, const std::string& labels) const;

private:
    std::array<std::uint64_t, Bounds.size() + 1> counts_{};
    double sum_ = 0;
    std::uint64_t count_ = 0;
};

class Metrics {
public:
    void Request(const std::string& route, int status, double seconds);
    void Store(const char* operation, double seconds);
    // The page; `extra` adds gauges and counters the server reads at that moment.
    std::string Page(const std::function<void(std::string&)>& extra = {}) const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::map<std::string, Histogram> latency_;
    std::map<std::string, Histogram> store_;
};

}  // namespace quillmere::server
