/*
 * Limits how many connections may be open and runs the network threads that serve them. The gate
 * hands out a ticket per admitted connection and counts it back through the ticket's deleter, so
 * its numbers follow the tickets' lifetimes. The stack gives each io_context a single thread, so
 * handlers of one context never overlap. Whatever keeps a context busy must be closed before Stop.
 */
#include "NetStack.h"

#include <openssl/ssl.h>

#include <stdexcept>

namespace quillmere::net {

ConnectionGate::ConnectionGate(GateLimits limits) : limits_(std::move(limits)) {
    for (const auto& text : limits_.trustedProxies) {
        boost::system::error_code ec;
        auto address = asio::ip::make_address(text, ec);
        if (ec) throw std::runtime_error("not an address: " + text);
        trusted_.push_back(address);
    }
}

bool ConnectionGate::Trusted(const asio::ip::address& peer) const {
    for (const auto& t : trusted_)
        if (t == peer) return true;
    return false;
}

ConnectionGate::Ticket ConnectionGate::Admit(const asio::ip::address& peer, std::string& why) {
    const std::string address = peer.to_string();
    // A proxy brings many clients from one address, so only the total binds it. It is still
    // counted per address, which lets Release treat every ticket alike.
    const bool proxy = Trusted(peer);
    std::lock_guard lock(mutex_);
    if (open_.load() >= limits_.total) {
        why = "the server holds as many connections as it may";
        return nullptr;
    }
    std::size_t& mine = perAddress_[address];
    if (!proxy && mine >= limits_.perAddress) {
        why = "too many connections from " + address;
        // The count is zero here only when the limit is 0 and the lookup above has just created
        // the entry; erasing it keeps the map to addresses with live tickets.
        if (mine == 0) perAddress_.erase(address);
        return nullptr;
    }
    ++mine;
    ++open_;
    // The pointer only makes the ticket non-null; nothing is deleted. The deleter calls back into
    // the gate, which must outlive its tickets.
    return Ticket(static_cast<void*>(this), [this, address](void*) { Release(address); });
}

void ConnectionGate::Release(const std::string& address) {
    std::lock_guard lock(mutex_);
    auto it = perAddress_.find(address);
    if (it != perAddress_.end() && --it->second == 0) perAddress_.erase(it);
    --open_;
}

NetStack::NetStack(int threads, GateLimits limits) : gate_(std::move(limits)) {
    int n = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    n = std::max(n, 1);
    for (int i = 0; i < n; ++i) {
        contexts_.push_back(std::make_unique<asio::io_context>(1));
        // The guard keeps run from returning while a context has no work.
        guards_.emplace_back(asio::make_work_guard(*contexts_.back()));
    }
}

NetStack::~NetStack() { Stop(); }

void NetStack::UseTls(const std::string& certificateFile, const std::string& keyFile) {
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    context->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1 |
                         asio::ssl::context::single_dh_use);
    boost::system::error_code ec;
    context->use_certificate_chain_file(certificateFile, ec);
    if (ec) throw std::runtime_error("cannot use the certificate " + certificateFile + ": " + ec.message());
    context->use_private_key_file(keyFile, asio::ssl::context::pem, ec);
    if (ec) throw std::runtime_error("cannot use the key " + keyFile + ": " + ec.message());
    if (SSL_CTX_check_private_key(context->native_handle()) != 1)
        throw std::runtime_error("the key " + keyFile + " does not belong to the certificate " + certificateFile);
    tls_ = std::move(context);
}

asio::io_context& NetStack::Next() { return *contexts_[next_++ % contexts_.size()]; }

void NetStack::Start() {
    for (auto& c : contexts_) threads_.emplace_back([ctx = c.get()] { ctx->run(); });
}

// Cancels nothing: each join waits until the context's pending operations are done, so an acceptor
// still open would hold it. A second call finds no threads to join.
void NetStack::Stop() {
    for (auto& g : guards_) g.reset();
    for (auto& t : threads_) t.join();
    threads_.clear();
}

// The last colon splits, so "[h]:80" gives "h" and 80. Five digits at most keep stoi in range, and
// 70000 then fails the final test. On false, host and port may already have changed.
bool SplitHostPort(const std::string& text, std::string& host, int& port) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::stoi(digits);
    return !host.empty() && port <= 65535;
}

}  // namespace quillmere::net
