#pragma once
// One connection's byte stream, plain TCP or TLS over it, behind the same two calls that Asio's
// and Beast's read and write routines use: the HTTP service and the chat relay read and write
// through it without caring which it is.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <optional>
#include <utility>

namespace quillmere::net {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

class Stream {
public:
    using executor_type = tcp::socket::executor_type;

    // With a TLS context the stream speaks TLS (as the server) after Handshake.
    Stream(tcp::socket socket, asio::ssl::context* tls) : plain_(socket.get_executor()) {
        if (tls) tls_.emplace(std::move(socket), *tls);
        else plain_ = std::move(socket);
    }

    executor_type get_executor() { return socket().get_executor(); }
    tcp::socket& socket() { return tls_ ? tls_->next_layer() : plain_; }
    bool Tls() const { return tls_.has_value(); }

    // Completes at once (on the stream's executor) for a plain stream.
    template <class Handler>
    void Handshake(Handler&& done) {
        if (tls_) return tls_->async_handshake(asio::ssl::stream_base::server, std::forward<Handler>(done));
        asio::post(get_executor(), [done = std::forward<Handler>(done)]() mutable { done(error_code()); });
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (tls_) tls_->async_read_some(buffers, std::forward<Handler>(handler));
        else plain_.async_read_some(buffers, std::forward<Handler>(handler));
    }
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (tls_) tls_->async_write_some(buffers, std::forward<Handler>(handler));
        else plain_.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // Ends the connection at once: every operation under way completes with an error.
    void Close() {
        error_code ignored;
        socket().shutdown(tcp::socket::shutdown_both, ignored);
        socket().close(ignored);
    }

private:
    tcp::socket plain_;
    std::optional<asio::ssl::stream<tcp::socket>> tls_;
};

}  // namespace quillmere::net
