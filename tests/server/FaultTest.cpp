// The games service attacked as a hostile client would, against the real quillmere-server: each
// case here once took the whole process down, held its memory or its threads, or slowed every
// player. Bounds are generous; a case that fails shows the fault, not a slow machine.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/ServerProcess.h"

using json = nlohmann::json;
using quillmere::testing::ServerProcess;
using Clock = std::chrono::steady_clock;

namespace {

// A raw loopback connection: what is sent is sent as it stands.
class Raw {
public:
    explicit Raw(int port, bool noDelay = true) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        int yes = 1;
        if (noDelay) ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    ~Raw() { ::close(fd_); }
    bool connected() const { return connected_; }
    // False once the server has closed the connection.
    bool Send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const auto n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
    // One whole answer (status line, headers, Content-Length body), or what came before a close.
    std::string ReadAnswer(std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) {
        const auto deadline = Clock::now() + wait;
        for (;;) {
            const auto end = buffer_.find("\r\n\r\n");
            if (end != std::string::npos) {
                std::size_t length = 0;
                const auto at = buffer_.find("Content-Length: ");
                if (at != std::string::npos && at < end) length = std::stoul(buffer_.substr(at + 16));
                if (buffer_.size() >= end + 4 + length) {
                    std::string answer = buffer_.substr(0, end + 4 + length);
                    buffer_.erase(0, end + 4 + length);
                    return answer;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return buffer_;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) return buffer_;
            char chunk[65536];
            const auto n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return std::exchange(buffer_, {});
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::string buffer_;
};

std::string Request(const std::string& method, const std::string& path, const std::string& body = {},
                    const std::string& token = {}) {
    std::string r = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!token.empty()) r += "Authorization: Bearer " + token + "\r\n";
    if (!body.empty() || method != "GET")
        r += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

int StatusOf(const std::string& answer) {
    return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(answer.substr(9, 3)) : 0;
}

std::string BodyOf(const std::string& answer) {
    const auto end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

std::string SignIn(int port, int key) {
    Raw c(port);
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", key & 0xff);
    std::string k;
    for (int i = 0; i < 32; ++i) k += hex;
    c.Send(Request("POST", "/v1/signin", json{{"device_key", k}}.dump()));
    return json::parse(BodyOf(c.ReadAnswer()), nullptr, false).value("token", "");
}

long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

bool Alive(const ServerProcess& server) {
    Raw c(server.port());
    c.Send(Request("GET", "/v1/me"));
    return StatusOf(c.ReadAnswer()) == 401;
}

}  // namespace

TEST(ServerFaults, ASummaryNestedDeepIsRefusedAndTheServerLivesOn) {
    ServerProcess server;
    const std::string token = SignIn(server.port(), 1);
    ASSERT_FALSE(token.empty());
    const std::string deep = std::string(80000, '[') + std::string(80000, ']');
    const std::string body =
        R"({"description":"x","played_time_ms":1,"based_on":0,"data":"djE=","summary":{"level":)" + deep + "}}";
    Raw c(server.port());
    c.Send(Request("POST", "/v1/saves/UserProgressData", body, token));
    const std::string answer = c.ReadAnswer();
    EXPECT_EQ(StatusOf(answer), 400) << answer.substr(0, 200);
    EXPECT_NE(BodyOf(answer).find("nests too deep"), std::string::npos);
    // A summary is a flat object of the game's own fields.
    struct Case {
        const char* summary;
        const char* field;
    } cases[] = {{R"({"level":{"a":1}})", "summary.level"},
                 {R"({"level":"7"})", "summary.level"},
                 {R"({"coins":-1})", "summary.coins"},
                 {R"({"secret":"x"})", "summary.secret"}};
    for (const auto& k : cases) {
        Raw one(server.port());
        one.Send(Request("POST", "/v1/saves/UserProgressData",
                         R"({"description":"x","played_time_ms":1,"based_on":0,"data":"djE=","summary":)" +
                             std::string(k.summary) + "}",
                         token));
        const std::string a = one.ReadAnswer();
        EXPECT_EQ(StatusOf(a), 400) << k.summary;
        EXPECT_EQ(json::parse(BodyOf(a), nullptr, false).value("field", ""), k.field) << k.summary;
    }
    EXPECT_TRUE(Alive(server));
}

TEST(ServerFaults, HeadersWithoutEndAreRefusedAndTheMemoryStaysSmall) {
    ServerProcess server;
    // The sanitizers' build starts near 60 MB on its own: the bound is on what the attack adds
    // (it once took the process to 1.9 GB and kept it).
    const long before = ResidentKb(server.pid());
    struct Case {
        const char* what;
        std::string head;
    };
    std::string many = "GET /v1/me HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 10000; ++i) many += "X-" + std::to_string(i) + ": 1\r\n";
    std::string huge = "GET /v1/me HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(1 << 20, 'a') + "\r\n";
    const Case cases[] = {{"10,000 headers", many}, {"1 MB of headers", huge}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Raw c(server.port());
        c.Send(k.head);  // the server may close before all of it is read
        const int status = StatusOf(c.ReadAnswer());
        EXPECT_TRUE(status == 431 || status == 400) << status;
    }
    // A header that never ends, sent as fast as the server takes it, for a second.
    {
        Raw c(server.port());
        c.Send("GET /v1/me HTTP/1.1\r\nHost: x\r\n");
        const std::string line = "X-More: " + std::string(1000, 'b') + "\r\n";
        const auto until = Clock::now() + std::chrono::seconds(1);
        while (Clock::now() < until && c.Send(line)) {
        }
    }
    EXPECT_LT(ResidentKb(server.pid()) - before, 48 * 1024);
    EXPECT_TRUE(Alive(server));
}

TEST(ServerFaults, TricklingConnectionsHoldUpNobodyAndAStopEndsInSeconds) {
    ServerProcess server({"--threads", "2"});
    const std::string token = SignIn(server.port(), 1);
    std::vector<std::unique_ptr<Raw>> tricklers;
    for (int i = 0; i < 2 + 10; ++i) {
        tricklers.push_back(std::make_unique<Raw>(server.port()));
        tricklers.back()->Send("GET /v1/me HTTP/1.1\r\nHost: x\r\n");
    }
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        for (int round = 0; round < 40 && trickling; ++round) {
            for (auto& t : tricklers) t->Send("X-Slow: 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto start = Clock::now();
    Raw c(server.port());
    c.Send(Request("GET", "/v1/me", {}, token));
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    const auto stop = Clock::now();
    const int status = server.Stop(SIGTERM);
    EXPECT_LT(Clock::now() - stop, std::chrono::seconds(5));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    trickling = false;
    trickle.join();
}

// A kept-open connection once answered in 43 ms instead of 0.3 ms (Nagle against the delayed
// acknowledgement): the 20 ms bound shows that fault and leaves room for the sanitizers' build
// on a busy machine (the release figures are in bench/server_bench.md).
TEST(ServerFaults, RequestsOnAKeptOpenConnectionAreAnsweredAtOnce) {
    ServerProcess server;
    const std::string token = SignIn(server.port(), 1);
    Raw c(server.port());
    for (int i = 0; i < 10; ++i) {
        const auto start = Clock::now();
        ASSERT_TRUE(c.Send(Request("GET", "/v1/me", {}, token)));
        EXPECT_EQ(StatusOf(c.ReadAnswer()), 200) << i;
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(20)) << i;
    }
    // A client that writes the header and then the body, with Nagle's algorithm on: the body
    // once waited 40 ms for the server to acknowledge the header.
    Raw nagle(server.port(), false);
    const std::string body = R"({"display_name":"Quick Angler"})";
    for (int i = 0; i < 5; ++i) {
        const std::string request = Request("PUT", "/v1/me/name", body, token);
        const auto start = Clock::now();
        ASSERT_TRUE(nagle.Send(request.substr(0, request.size() - body.size())));
        ASSERT_TRUE(nagle.Send(body));
        EXPECT_EQ(StatusOf(nagle.ReadAnswer()), 200) << i;
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(20)) << i;
    }
}

TEST(ServerFaults, AnAddressBeyondLoopbackIsServedOnlyWithTls) {
    const std::string server = QUILLMERE_SERVER_BINARY;
    struct Case {
        std::string args, says;
    } cases[] = {
        {"--listen 0.0.0.0:0", "not a loopback address"},
        {"--listen 0.0.0.0:0 --allow-remote", "--allow-remote needs --tls-cert and --tls-key"},
        {"--listen 127.0.0.1:0 --chat-listen 0.0.0.0:0 --allow-remote", "--allow-remote needs --tls-cert"},
        {"--listen 127.0.0.1:0 --tls-cert /nonexistent.crt", "--tls-cert and --tls-key go together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        FILE* p = ::popen((server + " " + c.args + " --db /nonexistent-dir/x.db 2>&1").c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        const int status = ::pclose(p);
        EXPECT_EQ(WEXITSTATUS(status), 2) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
}
