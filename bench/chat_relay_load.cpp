// Load of the chat relay beside an IRC server: N clients on loopback (1000), each signed in and
// sending one message a second for S seconds (30); every client reads what the others send.
// Both servers run on the same --cores (2) cores, as taskset would pin them. A last round holds
// --hold (10,000) signed-in clients of which ten send, against the relay alone. The same load runs first against the
// relay (quillmere-chat-relay), then against ngircd, each as its own process started here on a free loopback port and
// stopped at the end. Prints delivery latency (p50, p99: from the sender's write to a receiver's read, the time stamp
// travels in the message text), the share of deliveries that arrived, and the server's CPU (from
// /proc/PID/stat), with the ratios relay / ngircd. Not a test: it never fails on a figure.
//   bench_chat_relay_load [--clients N] [--seconds S] [--threads T] [--ngircd PATH|none]
//                         [--cores N] [--senders N] [--hold N]
//                         [--irc-penalty N]   (ngircd's MaxPenaltyTime; -1, as it ships, by default)
// ngircd comes from scripts/bench-deps; when it is missing the relay rows are printed alone.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>
#include <algorithm>

#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kDriverThreads = 4;
// The servers run on this many cores (the first ones this process may use), both the same.
int g_serverCores = 2;
// Only the first this many clients send (all when 0); the others only read.
int g_senders = 0;
// The relay's --flush-ms (its own default when negative).
int g_flushMs = -1;
constexpr int kConnectingAtOnce = 8;
constexpr auto kDrain = std::chrono::seconds(2);  // reading goes on this long after the last send
const char* const kChannel = "#bench";

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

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

double LoadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0;
    in >> one;
    return one;
}

// The two wires the same client speaks: the relay's frames after its sign-in, or IRC after
// NICK/USER and a JOIN of one channel.
enum class Wire { Relay, Irc };

struct Stats {
    std::mutex mutex;
    std::vector<std::uint32_t> micros;
    std::atomic<long> sent{0}, received{0}, closed{0};
    std::atomic<int> ready{0}, connecting{0};
};

struct Client : std::enable_shared_from_this<Client> {
    // Each driving thread runs its own io_context, so one client's handlers never run at once.
    Client(asio::io_context& io, Wire wire, int id, Stats& s)
        : io(io), socket(io), timer(io), wire(wire), id(id), nick("q" + std::to_string(id)), stats(s) {}
    asio::io_context& io;
    tcp::socket socket;
    asio::steady_timer timer;
    asio::streambuf in{8192};
    std::deque<std::string> out;
    bool writing = false;
    std::vector<std::uint32_t> local;
    Wire wire;
    int id;
    std::string nick;
    Stats& stats;
    Clock::time_point stopAt;
    bool dead = false, ready = false;

    // Runs on the client's thread, like every handler below.
    void Start(std::uint16_t port) {
        socket.async_connect({asio::ip::make_address("127.0.0.1"), port},
                             [self = shared_from_this()](const boost::system::error_code& ec) {
                                 --self->stats.connecting;
                                 if (ec) return self->Die();
                                 self->SignIn();
                             });
    }
    void SignIn() {
        boost::system::error_code ec;
        socket.set_option(tcp::no_delay(true), ec);
        if (wire == Wire::Relay) {
            Send("<F0>tok" + std::to_string(id) + "\n<F1>p" + std::to_string(id) + "/p\n");
            MarkReady();
        } else {
            Send("NICK " + nick + "\r\nUSER " + nick + " 0 * :bench\r\n");
        }
        Read();
    }
    void Go(Clock::time_point begin, Clock::time_point end) {
        stopAt = end;
        if (dead || (g_senders > 0 && id >= g_senders)) return;
        timer.expires_at(begin + std::chrono::milliseconds(id * 997 % 1000));
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& ec) { self->Tick(ec); });
    }
    void Stop() {
        dead = true;
        boost::system::error_code e;
        socket.close(e);
        timer.cancel();
    }

private:
    void MarkReady() {
        if (!ready) ready = true, ++stats.ready;
    }
    void Tick(const boost::system::error_code& ec) {
        if (ec || dead || Clock::now() >= stopAt) return;
        const std::string stamp = "T" + std::to_string(NowNs());
        if (wire == Wire::Relay) Send("<F2>1|m|p|m|p|m|5|m|0|m|0|m|" + stamp + "\n");
        else Send("PRIVMSG " + std::string(kChannel) + " :" + stamp + "\r\n");
        ++stats.sent;
        timer.expires_at(timer.expiry() + std::chrono::seconds(1));
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& e) { self->Tick(e); });
    }
    void Send(std::string text) {
        out.push_back(std::move(text));
        if (!writing) WriteNext();
    }
    void WriteNext() {
        writing = true;
        asio::async_write(socket, asio::buffer(out.front()),
                          [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                              self->out.pop_front();
                              self->writing = false;
                              if (!ec && !self->out.empty()) self->WriteNext();
                          });
    }
    void Read() {
        asio::async_read_until(
            socket, in, '\n', [self = shared_from_this()](const boost::system::error_code& ec, std::size_t n) {
                if (ec) return self->Die();
                std::string line(asio::buffers_begin(self->in.data()), asio::buffers_begin(self->in.data()) + n - 1);
                self->in.consume(n);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                self->OnLine(line);
                self->Read();
            });
    }
    void OnLine(const std::string& line) {
        if (wire == Wire::Irc && !Irc(line)) return;
        static const std::string relayMarker = "|m|T", ircMarker = " PRIVMSG " + std::string(kChannel) + " :T";
        const std::string& marker = wire == Wire::Relay ? relayMarker : ircMarker;
        const size_t t = line.rfind(marker);
        if (t == std::string::npos) return;
        const long long sentNs = std::atoll(line.c_str() + t + marker.size());
        local.push_back(static_cast<std::uint32_t>(std::clamp((NowNs() - sentNs) / 1000, 0LL, 0xffffffffLL)));
        ++stats.received;
    }
    // The IRC side of a line: answers PING, joins the channel once signed in (001) and is
    // ready when its own JOIN comes back. False when the line is not a message to count.
    bool Irc(const std::string& line) {
        if (line.rfind("PING", 0) == 0) {
            Send("PONG" + line.substr(4) + "\r\n");
            return false;
        }
        if (ready) return true;
        const size_t space = line.find(' ');
        const std::string command =
            space == std::string::npos ? "" : line.substr(space + 1, line.find(' ', space + 1) - space - 1);
        if (command == "001") Send("JOIN " + std::string(kChannel) + "\r\n");
        if (command == "JOIN" && line.rfind(":" + nick + "!", 0) == 0) MarkReady();
        return true;
    }
    void Die() {
        if (!dead) ++stats.closed;
        dead = true;
        std::lock_guard lock(stats.mutex);
        stats.micros.insert(stats.micros.end(), local.begin(), local.end());
        local.clear();
    }
};

// A server process started here; killed when this goes, whatever happens.
struct Server {
    std::string name;
    pid_t pid = -1;
    std::uint16_t port = 0;
    std::string dir;  // a temporary folder to remove, if any
    Server() = default;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() { Stop(); }
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            bool gone = false;
            for (int i = 0; i < 50 && !gone; ++i) {
                gone = waitpid(pid, nullptr, WNOHANG) == pid;
                if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!gone) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (!dir.empty()) {
            std::error_code ec;
            fs::remove_all(dir, ec);
            dir.clear();
        }
    }
    bool Exited() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid; }
};

// Starts args[0] with standard error on errFd (and its output too when outFd is not -1); the
// child dies with this process.
pid_t Spawn(std::vector<std::string> args, int errFd, int outFd) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        if (g_serverCores > 0) {
            // As taskset would: the server sees only the first cores this process may use.
            cpu_set_t allowed, pinned;
            CPU_ZERO(&pinned);
            sched_getaffinity(0, sizeof allowed, &allowed);
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < g_serverCores; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &pinned), ++taken;
            sched_setaffinity(0, sizeof pinned, &pinned);
        }
        if (outFd >= 0) dup2(outFd, 1);
        dup2(errFd, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

void StartRelay(Server& server, int clients, int threads) {
    std::vector<std::string> args = {QUILLMERE_RELAY_BINARY, "--port", "0", "--quiet", "--per-address",
                                     std::to_string(clients + 10), "--queue", "100000", "--idle-seconds", "600",
                                     // the game's limit (5 in 10 s) would hold back every other message
                                     "--rate-count", "20"};
    if (threads <= 0 && g_serverCores > 0) threads = g_serverCores;  // one loop per core it has
    if (g_flushMs >= 0) args.insert(args.end(), {"--flush-ms", std::to_string(g_flushMs)});
    if (threads > 0) args.insert(args.end(), {"--threads", std::to_string(threads)});
    for (int i = 0; i < clients; ++i)
        args.insert(args.end(),
                    {"--session", "tok" + std::to_string(i) + ":p" + std::to_string(i) + ":p" + std::to_string(i)});
    int pipefd[2];
    if (pipe(pipefd) != 0) return;
    server.name = "quillmere relay";
    server.pid = Spawn(args, pipefd[1], -1);
    close(pipefd[1]);
    std::string line;
    char c;
    while (read(pipefd[0], &c, 1) == 1 && c != '\n') line += c;
    close(pipefd[0]);
    const size_t colon = line.rfind(':');
    server.port = colon == std::string::npos ? 0 : static_cast<std::uint16_t>(std::atoi(line.c_str() + colon + 1));
}

std::uint16_t FreeLoopbackPort() {
    asio::io_context io;
    tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    return probe.local_endpoint().port();
}

bool Accepts(std::uint16_t port) {
    asio::io_context io;
    tcp::socket s(io);
    boost::system::error_code ec;
    s.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
    return !ec;
}

std::string FirstLineOf(const std::string& command) {
    std::string line;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        if (fgets(buf, sizeof buf, p)) line = buf;
        pclose(p);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// ngircd in the foreground (-n) with its own configuration in a temporary folder: loopback
// only, no DNS, ident or PAM look-ups, no limit on connections per address or in all, pings
// far apart, and its own flood penalty left as it ships (MaxPenaltyTime -1).
void StartNgircd(Server& server, const std::string& binary, int penalty) {
    char pattern[] = "/tmp/quillmere-ircbench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    server.dir = pattern;
    server.name = "ngircd";
    const std::string version = FirstLineOf("'" + binary + "' --version 2>/dev/null");
    if (const size_t dash = version.find('-'); version.rfind("ngIRCd ", 0) == 0 && dash != std::string::npos)
        server.name += " " + version.substr(7, dash - 7);
    fs::create_directory(server.dir + "/conf.d");
    const std::uint16_t port = FreeLoopbackPort();
    const std::string config = server.dir + "/ngircd.conf";
    std::ofstream(config)
        << "[Global]\nName = bench.quillmere.local\nInfo = load bench\nAdminInfo1 = bench\nAdminInfo2 = bench\n"
           "AdminEMail = bench@localhost\nListen = 127.0.0.1\nPorts = "
        << port << "\nMotdPhrase = \"bench\"\nPidFile =\n"
        << "[Limits]\nMaxConnections = 0\nMaxConnectionsIP = 0\nMaxJoins = 0\nPingTimeout = 600\nPongTimeout = 60\n"
           "MaxPenaltyTime = "
        << penalty << "\n"
        << "[Options]\nDNS = no\nIdent = no\nPAM = no\nIncludeDir = " << server.dir << "/conf.d\n";
    const int log = ::open((server.dir + "/ngircd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    server.pid = Spawn({binary, "-n", "-f", config}, log, log);
    ::close(log);
    for (int i = 0; i < 100; ++i) {
        if (server.Exited()) {
            server.pid = -1;
            break;
        }
        if (Accepts(port)) {
            server.port = port;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::ifstream in(server.dir + "/ngircd.log");
    std::cerr << "chat relay load: ngircd did not start on port " << port << "; its log:\n" << in.rdbuf() << "\n";
}

struct Result {
    std::string name;
    int clients = 0, signedIn = 0;
    long sent = 0, received = 0, expected = 0, closed = 0;
    double p50 = 0, p99 = 0, max = 0;  // ms
    double cores = 0, driverCores = 0;
    double Share() const { return expected ? static_cast<double>(received) / expected : 0; }
};

// Signs every client in (at most a minute), then a second later the sending starts.
Result Drive(Server& server, Wire wire, int clients, int seconds) {
    Stats stats;
    std::vector<std::unique_ptr<asio::io_context>> ios;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::vector<std::thread> pool;
    for (int i = 0; i < kDriverThreads; ++i) {
        ios.push_back(std::make_unique<asio::io_context>(1));
        guards.push_back(asio::make_work_guard(*ios.back()));
        pool.emplace_back([io = ios.back().get()] { io->run(); });
    }
    // A few connections at a time: ngircd listens with a backlog of 10, and a connection
    // refused by a full backlog waits a second for the kernel to try again.
    std::vector<std::shared_ptr<Client>> all;
    const auto signInStart = Clock::now(), signInBy = signInStart + std::chrono::seconds(60);
    for (int i = 0; i < clients; ++i) {
        while (stats.connecting.load() >= kConnectingAtOnce && Clock::now() < signInBy)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        all.push_back(std::make_shared<Client>(*ios[i % kDriverThreads], wire, i, stats));
        ++stats.connecting;
        asio::post(all.back()->io, [c = all.back(), port = server.port] { c->Start(port); });
    }
    while (stats.ready.load() + stats.closed.load() < clients && Clock::now() < signInBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::fprintf(stderr, "  %d of %d signed in after %.1f s\n", stats.ready.load(), clients,
                 std::chrono::duration<double>(Clock::now() - signInStart).count());
    const auto begin = Clock::now() + std::chrono::seconds(1), end = begin + std::chrono::seconds(seconds);
    for (auto& c : all) asio::post(c->io, [c, begin, end] { c->Go(begin, end); });
    std::this_thread::sleep_until(begin);
    const double cpu0 = CpuSeconds(server.pid), self0 = CpuSeconds(getpid());
    std::this_thread::sleep_until(end + kDrain);
    const double cpu1 = CpuSeconds(server.pid), self1 = CpuSeconds(getpid());
    const long closedDuringRun = stats.closed.load();
    for (auto& c : all) asio::post(c->io, [c] { c->Stop(); });
    guards.clear();
    for (auto& t : pool) t.join();

    Result r;
    r.name = server.name;
    r.clients = clients;
    r.signedIn = stats.ready.load();
    r.sent = stats.sent.load();
    r.received = stats.received.load();
    r.expected = r.sent * (clients - 1);
    r.closed = closedDuringRun;
    const double window = std::chrono::duration<double>(end + kDrain - begin).count();
    r.cores = (cpu1 - cpu0) / window;
    r.driverCores = (self1 - self0) / window;
    auto& m = stats.micros;
    if (!m.empty()) {
        std::sort(m.begin(), m.end());
        r.p50 = m[m.size() / 2] / 1000.0;
        r.p99 = m[m.size() * 99 / 100] / 1000.0;
        r.max = m.back() / 1000.0;
    }
    return r;
}

std::string Ratio(double ours, double theirs) {
    if (theirs <= 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", ours / theirs);
    return buf;
}

void PrintTable(int clients, int seconds, const Result& relay, const std::optional<Result>& irc, double loadBefore,
                double loadAfter) {
    std::printf(
        "\nchat relay vs IRC: %d clients, %d s, one message a second each (load average %.1f before, %.1f after)\n",
        clients, seconds, loadBefore, loadAfter);
    std::printf("  %-16s %9s %11s %11s %11s %8s %7s %7s\n", "server", "signed in", "delivered", "p50 ms", "p99 ms",
                "max ms", "cores", "closed");
    auto row = [](const Result& r) {
        std::printf("  %-16s %9d %10.2f%% %11.2f %11.2f %8.0f %7.2f %7ld\n", r.name.c_str(), r.signedIn,
                    100 * r.Share(), r.p50, r.p99, r.max, r.cores, r.closed);
    };
    row(relay);
    if (!irc) {
        std::printf(
            "  (no ngircd row: it did not start, is not installed or was left out with --ngircd none;\n"
            "   scripts/bench-deps installs it)\n");
        return;
    }
    row(*irc);
    std::printf("  %-16s %9s %11s %11s %11s %8s %7s\n", "relay / ngircd", "",
                Ratio(relay.Share(), irc->Share()).c_str(), Ratio(relay.p50, irc->p50).c_str(),
                Ratio(relay.p99, irc->p99).c_str(), "", Ratio(relay.cores, irc->cores).c_str());
    for (const Result* r : {&relay, &*irc})
        std::printf("  %s: sent %ld, delivered %ld of %ld; the driving clients used %.2f cores\n", r->name.c_str(),
                    r->sent, r->received, r->expected, r->driverCores);
}

std::string FindNgircd() {
    for (const char* p : {"/usr/sbin/ngircd", "/usr/local/sbin/ngircd", "/usr/bin/ngircd"})
        if (access(p, X_OK) == 0) return p;
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<int> rounds = {1000};
    int hold = 10000;  // a last round: this many clients held, g_senders of them sending
    int seconds = 30, relayThreads = 0, ircPenalty = -1;
    std::string ngircd = FindNgircd();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--clients") rounds = {std::max(2, std::atoi(argv[i + 1]))};
        else if (a == "--seconds") seconds = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--threads") relayThreads = std::max(0, std::atoi(argv[i + 1]));
        else if (a == "--irc-penalty") ircPenalty = std::atoi(argv[i + 1]);
        else if (a == "--ngircd") ngircd = std::string(argv[i + 1]) == "none" ? "" : argv[i + 1];
        else if (a == "--cores") g_serverCores = std::max(0, std::atoi(argv[i + 1]));
        else if (a == "--senders") g_senders = std::max(0, std::atoi(argv[i + 1]));
        else if (a == "--hold") hold = std::max(0, std::atoi(argv[i + 1]));
        else if (a == "--flush-ms") g_flushMs = std::atoi(argv[i + 1]);
    }
    signal(SIGPIPE, SIG_IGN);
    for (const int clients : rounds) {
        std::fprintf(stderr, "chat relay load: %d clients against the relay...\n", clients);
        Server relay;
        StartRelay(relay, clients, relayThreads);
        if (relay.pid <= 0 || relay.port == 0) {
            std::cerr << "chat relay load: the relay did not start\n";
            return 1;
        }
        const double loadBefore = LoadAverage();
        const Result ours = Drive(relay, Wire::Relay, clients, seconds);
        relay.Stop();
        std::optional<Result> theirs;
        if (!ngircd.empty()) {
            std::fprintf(stderr, "chat relay load: %d clients against ngircd...\n", clients);
            Server irc;
            StartNgircd(irc, ngircd, ircPenalty);
            if (irc.port != 0) theirs = Drive(irc, Wire::Irc, clients, seconds);
        }
        PrintTable(clients, seconds, ours, theirs, loadBefore, LoadAverage());
    }
    if (hold > 0) {
        // Many players connected, few talking: what the relay holds and still delivers.
        const int senders = g_senders;
        g_senders = 10;
        std::fprintf(stderr, "chat relay load: %d clients held, %d sending...\n", hold, g_senders);
        Server relay;
        StartRelay(relay, hold, relayThreads);
        if (relay.pid <= 0 || relay.port == 0) return 1;
        const double loadBefore = LoadAverage();
        Result held = Drive(relay, Wire::Relay, hold, 10);
        std::ifstream status("/proc/" + std::to_string(relay.pid) + "/status");
        std::string line, rss;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) rss = line.substr(6);
        relay.Stop();
        held.expected = held.sent * (hold - 1);
        PrintTable(hold, 10, held, std::nullopt, loadBefore, LoadAverage());
        std::printf("  the relay's resident memory with %d clients:%s\n", hold, rss.c_str());
        g_senders = senders;
    }
    return 0;
}
