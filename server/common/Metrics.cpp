/*
 * Counts and times requests and store operations, and writes the totals as a Prometheus text page.
 * Request and Store update maps of counters and histograms under one mutex, and Page reads the
 * same maps under it, so a page shows one consistent moment of them. A histogram keeps separate
 * counts per bucket and only adds them up when written. Figures from the caller are appended after
 * the lock is released.
 */
#include "common/Metrics.h"

#include <cstdio>

namespace quillmere::server {

namespace {
std::string Number(double v) {
    // Nine significant digits with sign, point and exponent stay well under 32 characters. Bounds
    // come out short: 0.0005 as "0.0005", 1 as "1".
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}
}  // namespace

void Histogram::Add(double seconds) {
    // Bounds are inclusive upper limits. 0.003 passes 0.0005, 0.001 and 0.0025 and stops at 0.005,
    // so i is 3. Anything above 2.5 runs to i = 12, the extra slot at the end of counts_.
    std::size_t i = 0;
    while (i < Bounds.size() && seconds > Bounds[i]) ++i;
    ++counts_[i];
    sum_ += seconds;
    ++count_;
}

void Histogram::Write(std::string& out, const std::string& name, const std::string& labels) const {
    std::uint64_t running = 0;
    const std::string sep = labels.empty() ? "" : ",";
    for (std::size_t i = 0; i < Bounds.size(); ++i) {
        // Prometheus buckets are cumulative: each line counts all values up to its bound, not only
        // those since the previous one.
        running += counts_[i];
        out += name + "_bucket{" + labels + sep + "le=\"" + Number(Bounds[i]) + "\"} " + std::to_string(running) + "\n";
    }
    // The last bucket has to equal the total, so it is written from count_; the extra slot of
    // counts_ is not needed here.
    out += name + "_bucket{" + labels + sep + "le=\"+Inf\"} " + std::to_string(count_) + "\n";
    out += name + "_sum{" + labels + "} " + Number(sum_) + "\n";
    out += name + "_count{" + labels + "} " + std::to_string(count_) + "\n";
}

void Metrics::Request(const std::string& route, int status, double seconds) {
    std::lock_guard lock(mutex_);
    // A route and status seen for the first time start at zero, as operator[] makes the entry.
    ++requests_[{route, status}];
    latency_[route].Add(seconds);
}

void Metrics::Store(const char* operation, double seconds) {
    std::lock_guard lock(mutex_);
    store_[operation].Add(seconds);
}

std::string Metrics::Page(const std::function<void(std::string&)>& extra) const {
    std::string out;
    {
        std::lock_guard lock(mutex_);
        out += "# HELP quillmere_http_requests_total Requests answered, by route and status.\n";
        out += "# TYPE quillmere_http_requests_total counter\n";
        for (const auto& [key, n] : requests_)
            out += "quillmere_http_requests_total{route=\"" + key.first + "\",status=\"" + std::to_string(key.second) +
                   "\"} " + std::to_string(n) + "\n";
        out += "# HELP quillmere_http_request_seconds Time from a request's last byte to its answer, by route.\n";
        out += "# TYPE quillmere_http_request_seconds histogram\n";
        for (const auto& [route, h] : latency_)
            h.Write(out, "quillmere_http_request_seconds", "route=\"" + route + "\"");
        out += "# HELP quillmere_store_seconds Time spent in the store, by operation.\n";
        out += "# TYPE quillmere_store_seconds histogram\n";
        for (const auto& [op, h] : store_) h.Write(out, "quillmere_store_seconds", "operation=\"" + op + "\"");
    }
    // Called without the lock, so the callback may take its time, or record a figure here, without
    // blocking requests or itself.
    if (extra) extra(out);
    return out;
}

}  // namespace quillmere::server
