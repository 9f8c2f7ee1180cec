#pragma once
// A blocking loopback client for the relay tests: sends raw bytes, reads whole frames with a
// deadline, and tells whether the relay closed the connection.
#include <poll.h>
#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <optional>
#include <string>

namespace quillmere::chat::testing {

namespace asio = boost::asio;

class RelayTestClient {
public:
    explicit RelayTestClient(std::uint16_t port) : socket_(io_) {
        socket_.connect({asio::ip::make_address("127.0.0.1"), port});
    }
    void Send(const std::string& bytes) {
        boost::system::error_code ignored;
        asio::write(socket_, asio::buffer(bytes), ignored);
    }
    void SendFrame(const std::string& frame) { Send(frame + "\n"); }
    // Token, then login: the usual opening of a game's connection.
    void SignIn(const std::string& token, const std::string& id, const std::string& name) {
        SendFrame("<F0>" + token);
        SendFrame("<F1>" + id + "/" + name);
    }
    // The next frame without its "\n", or nothing when none came in time or the relay closed.
    std::optional<std::string> ReadFrame(std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string frame = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return frame;
            }
            if (closed_ || !Fill(deadline)) return std::nullopt;
        }
    }
    // True when the relay closes the connection within the wait (frames before it are skipped).
    bool ClosedByRelay(std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!closed_ && Fill(deadline)) buffer_.clear();
        return closed_;
    }

private:
    bool Fill(std::chrono::steady_clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{socket_.native_handle(), POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[4096];
        const ssize_t n = ::recv(socket_.native_handle(), chunk, sizeof chunk, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
        return true;
    }

    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    std::string buffer_;
    bool closed_ = false;
};

}  // namespace quillmere::chat::testing
