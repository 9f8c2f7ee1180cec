#pragma once
// The one network stack of quillmere-server: the event loops (one io_context per thread, a
// connection lives on one of them), the gate that caps open connections in total and per
// address across every listener, the TLS context both listeners share, and the proxies whose
// forwarded addresses are believed. The HTTP service and the chat relay both run on it.
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl/context.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quillmere::net {

namespace asio = boost::asio;

struct GateLimits {
    std::size_t total = 20000;                // open connections of every listener together
    std::size_t perAddress = 64;              // from one address (a trusted proxy has only the total)
    std::vector<std::string> trustedProxies;  // addresses whose X-Forwarded-For is believed
};

// Counts open connections. Admit hands out a ticket that gives the place back when it goes.
class ConnectionGate {
public:
    explicit ConnectionGate(GateLimits limits);
    using Ticket = std::shared_ptr<void>;
    // Nothing (and why) when the total or the address's share is full.
    Ticket Admit(const asio::ip::address& peer, std::string& why);
    bool Trusted(const asio::ip::address& peer) const;
    std::size_t Open() const { return open_.load(); }
    const GateLimits& limits() const { return limits_; }

private:
    void Release(const std::string& address);
    GateLimits limits_;
    std::vector<asio::ip::address> trusted_;
    std::mutex mutex_;
    std::map<std::string, std::size_t> perAddress_;
    std::atomic<std::size_t> open_{0};
};

class NetStack {
public:
    // threads 0: one per core.
    NetStack(int threads, GateLimits limits);
    ~NetStack();
    NetStack(const NetStack&) = delete;
    NetStack& operator=(const NetStack&) = delete;

    // Loads the certificate chain and its key; throws with the reason when either is unusable.
    void UseTls(const std::string& certificateFile, const std::string& keyFile);
    asio::ssl::context* tls() { return tls_.get(); }

    // The loop the next connection lives on (round robin), and every loop.
    asio::io_context& Next();
    asio::io_context& First() { return *contexts_.front(); }
    std::size_t Size() const { return contexts_.size(); }
    asio::io_context& At(std::size_t i) { return *contexts_[i]; }
    ConnectionGate& gate() { return gate_; }

    // Runs every loop on a thread of its own; Stop lets them run out and joins them.
    void Start();
    void Stop();

private:
    // Declared before the loops: a connection still queued in a loop when it goes gives its
    // place back to the gate and drops its TLS state as the loop is destroyed.
    ConnectionGate gate_;
    std::unique_ptr<asio::ssl::context> tls_;
    std::vector<std::unique_ptr<asio::io_context>> contexts_;
    std::vector<std::optional<asio::executor_work_guard<asio::io_context::executor_type>>> guards_;
    std::vector<std::thread> threads_;
    std::atomic<std::size_t> next_{0};
};

// "HOST:PORT" (an IPv6 host in brackets or not); false when it is not one.
bool SplitHostPort(const std::string& text, std::string& host, int& port);

}  // namespace quillmere::net
