// Load of the chat relay: N clients on loopback (1000 by default), each signed in and sending
// one message a second for S seconds (30); every client reads what the others send. Prints the
// relay's delivery latency (p50, p99: from the sender's write to a receiver's read) and the CPU
// the relay process used. The relay runs as its own process (quillmere-chat-relay), so its CPU
// is its own. Not a test: it never fails on a figure.
//   bench_chat_relay_load [--clients N] [--seconds S] [--threads T]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

long long NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> f;
    std::string cur;
    for (char c : text.substr(close + 2)) {
        if (c == ' ') f.push_back(cur), cur.clear();
        else cur += c;
    }
    if (f.size() < 13) return 0;
    return (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Stats {
    std::mutex mutex;
    std::vector<std::uint32_t> micros;
    std::atomic<long> sent{0}, received{0}, closed{0};
};

struct Client : std::enable_shared_from_this<Client> {
    Client(asio::io_context& io, int id, Stats& s) : socket(io), timer(io), id(id), stats(s) {}
    tcp::socket socket;
    asio::steady_timer timer;
    asio::streambuf in{4096};
    std::vector<std::uint32_t> local;
    int id;
    Stats& stats;
    Clock::time_point stopAt;
    bool dead = false;

    void Start(std::uint16_t port, Clock::time_point begin, Clock::time_point end) {
        stopAt = end;
        socket.connect({asio::ip::make_address("127.0.0.1"), port});
        socket.set_option(tcp::no_delay(true));
        const std::string hello = "<F0>tok" + std::to_string(id) + "\n<F1>p" + std::to_string(id) + "/p\n";
        asio::write(socket, asio::buffer(hello));
        Read();
        timer.expires_at(begin + std::chrono::milliseconds(id * 997 % 1000));
        timer.async_wait([self = shared_from_this()](const asio::error_code& ec) { self->Tick(ec); });
    }
    void Tick(const asio::error_code& ec) {
        if (ec || dead || Clock::now() >= stopAt) return;
        auto frame = std::make_shared<std::string>("<F2>1|m|p|m|p|m|5|m|0|m|0|m|T" + std::to_string(NowNs()) + "\n");
        asio::async_write(socket, asio::buffer(*frame), [frame](const asio::error_code&, std::size_t) {});
        ++stats.sent;
        timer.expires_at(timer.expiry() + std::chrono::seconds(1));
        timer.async_wait([self = shared_from_this()](const asio::error_code& e) { self->Tick(e); });
    }
    void Read() {
        asio::async_read_until(socket, in, '\n', [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
            if (ec) {
                if (!self->dead) ++self->stats.closed;
                self->dead = true;
                return self->Flush();
            }
            std::string line(asio::buffers_begin(self->in.data()), asio::buffers_begin(self->in.data()) + n - 1);
            self->in.consume(n);
            const size_t t = line.rfind("|m|T");
            if (t != std::string::npos) {
                const long long sentNs = std::stoll(line.substr(t + 4));
                self->local.push_back(static_cast<std::uint32_t>(std::max(0LL, (NowNs() - sentNs) / 1000)));
                ++self->stats.received;
            }
            self->Read();
        });
    }
    void Flush() {
        std::lock_guard lock(stats.mutex);
        stats.micros.insert(stats.micros.end(), local.begin(), local.end());
        local.clear();
    }
};

pid_t StartRelay(int clients, int threads, std::uint16_t& port) {
    std::vector<std::string> args = {QUILLMERE_RELAY_BINARY, "--port", "0", "--quiet", "--per-address", std::to_string(clients + 10),
                                     "--queue", "100000", "--idle-seconds", "600",
                                     // the game's limit (5 in 10 s) would hold back every other message
                                     "--rate-count", "20"};
    if (threads > 0) args.insert(args.end(), {"--threads", std::to_string(threads)});
    for (int i = 0; i < clients; ++i) args.insert(args.end(), {"--session", "tok" + std::to_string(i) + ":p" + std::to_string(i) + ":p" + std::to_string(i)});
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    std::string line;
    char c;
    while (read(pipefd[0], &c, 1) == 1 && c != '\n') line += c;
    close(pipefd[0]);
    const size_t colon = line.rfind(':');
    port = colon == std::string::npos ? 0 : static_cast<std::uint16_t>(std::atoi(line.c_str() + colon + 1));
    return pid;
}
}  // namespace

int main(int argc, char** argv) {
    int clients = 1000, seconds = 30, relayThreads = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--clients") clients = std::max(2, std::atoi(argv[i + 1]));
        else if (a == "--seconds") seconds = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--threads") relayThreads = std::max(0, std::atoi(argv[i + 1]));
    }
    std::uint16_t port = 0;
    const pid_t relay = StartRelay(clients, relayThreads, port);
    if (relay <= 0 || port == 0) {
        std::cerr << "chat relay load: the relay did not start\n";
        return 1;
    }
    Stats stats;
    asio::io_context io;
    auto guard = asio::make_work_guard(io);
    std::vector<std::thread> pool;
    for (int i = 0; i < 4; ++i) pool.emplace_back([&io] { io.run(); });
    const auto begin = Clock::now() + std::chrono::seconds(2), end = begin + std::chrono::seconds(seconds);
    std::vector<std::shared_ptr<Client>> all;
    for (int i = 0; i < clients; ++i) {
        all.push_back(std::make_shared<Client>(io, i, stats));
        asio::post(io, [c = all.back(), port, begin, end] { c->Start(port, begin, end); });
    }
    std::this_thread::sleep_until(begin);
    const double cpu0 = CpuSeconds(relay);
    std::this_thread::sleep_until(end + std::chrono::seconds(2));
    const double cpu1 = CpuSeconds(relay);
    for (auto& c : all) asio::post(io, [c] { c->dead = true; asio::error_code e; c->socket.close(e); c->timer.cancel(); });
    guard.reset();
    for (auto& t : pool) t.join();
    kill(relay, SIGTERM);
    waitpid(relay, nullptr, 0);

    auto& m = stats.micros;
    const long expected = stats.sent.load() * (clients - 1);
    std::printf("chat relay load: %d clients, %d s, one message a second each\n", clients, seconds);
    std::printf("  sent %ld, delivered %ld of %ld (%.2f%%), connections closed by the relay %ld\n", stats.sent.load(),
                stats.received.load(), expected, expected ? 100.0 * stats.received.load() / expected : 0.0, stats.closed.load());
    if (!m.empty()) {
        std::sort(m.begin(), m.end());
        std::printf("  delivery latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", m[m.size() / 2] / 1000.0,
                    m[m.size() * 99 / 100] / 1000.0, m.back() / 1000.0);
    }
    std::printf("  relay CPU %.2f s over %d s (%.2f cores)\n", cpu1 - cpu0, seconds + 2, (cpu1 - cpu0) / (seconds + 2));
    std::printf("  (no side-by-side IRC figure: ngircd is not in this machine's package lists)\n");
    return 0;
}
