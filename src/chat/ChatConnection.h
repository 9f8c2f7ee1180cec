#pragma once
// The chat's connection to the relay, on a thread of its own: connecting (with a time limit, so
// a dead address never holds up the game), the session-token and login frames, a writer that
// sends frames in order and says when each one is out, and a reader that splits the stream at
// "\n" into frames. The game's thread takes what happened with TakeEvents once a frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillmere {

struct ChatConnectionOptions {
    std::string host;
    std::uint16_t port = 0;
    std::string token, userId, userName;  // the name already cleaned for a frame
    std::chrono::milliseconds connectTimeout{5000};
    // TLS: the relay's certificate is checked against the system's store, or against this one
    // file (a self-signed server's own), and must name the host.
    bool tls = false;
    std::string certificateFile;
};

// The ConnectFailed reason when the relay's certificate is not the trusted one.
inline constexpr const char* kChatCertificateRefused = "the relay's certificate is not trusted";

struct ChatConnectionEvent {
    enum class Kind { Connected, ConnectFailed, Lost, Frame, Written };
    Kind kind;
    std::string text;          // Frame: the frame without "\n"; ConnectFailed, Lost: the reason
    std::uint64_t ticket = 0;  // Written: the ticket Write gave
};

class ChatConnection {
public:
    ChatConnection();
    ~ChatConnection();
    ChatConnection(const ChatConnection&) = delete;
    ChatConnection& operator=(const ChatConnection&) = delete;

    // Closes any earlier connection, then connects in the background.
    void Open(ChatConnectionOptions options);
    void Close();
    // Queues one frame (without its "\n"); a frame over the limit is refused with ticket 0.
    std::uint64_t Write(const std::string& frame);
    std::vector<ChatConnectionEvent> TakeEvents();

    struct Worker;

private:
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
    std::uint64_t nextTicket_ = 1;
};

}  // namespace quillmere
