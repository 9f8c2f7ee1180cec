#pragma once
// Starts the real quillmere-server on an ephemeral loopback port with a database in a fresh
// temporary folder, and stops it (SIGTERM, then waits). Server and client tests share it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace quillmere::testing {

class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> extraArgs = {}, std::filesystem::path folder = {})
        : extra_(std::move(extraArgs)) {
        if (folder.empty()) {
            std::random_device rd;
            folder = std::filesystem::temp_directory_path() /
                     ("quillmere-server-test-" + std::to_string(rd()) + std::to_string(::getpid()));
            std::filesystem::remove_all(folder);
            owned_ = true;
        }
        folder_ = folder;
        std::filesystem::create_directories(folder_);
        Start();
    }
    ~ServerProcess() {
        Stop();
        if (owned_) std::filesystem::remove_all(folder_);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void Start() {
        const auto portFile = folder_ / "port";
        std::filesystem::remove(portFile);
        std::vector<std::string> args = {
            QUILLMERE_SERVER_BINARY, "--listen",        "127.0.0.1:0", "--db", db().string(),
            "--port-file",           portFile.string(), "--log-level", "warn"};
        args.insert(args.end(), extra_.begin(), extra_.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start quillmere-server");
        // Bounded wait for the port file (the server writes it once it listens).
        for (int i = 0; i < 600 && port_ == 0; ++i) {
            std::ifstream in(portFile);
            if (!(in >> port_)) port_ = 0;
            if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            int status = 0;
            if (port_ == 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                throw std::runtime_error("quillmere-server ended at start");
            }
        }
        if (port_ == 0) throw std::runtime_error("quillmere-server did not start listening");
    }
    // SIGTERM (a clean stop) or SIGKILL (a crash); waits for the process either way.
    int Stop(int signal = SIGTERM) {
        if (pid_ <= 0) return -1;
        ::kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        port_ = 0;
        return status;
    }
    void Restart() {
        Stop();
        Start();
    }

    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path db() const { return folder_ / "server.db"; }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::vector<std::string> extra_;
    std::filesystem::path folder_;
    bool owned_ = false;
    pid_t pid_ = 0;
    int port_ = 0;
};

// A device key of 64 hex digits made from n: distinct n, distinct players.
inline std::string DeviceKey(int n) {
    static const char digits[] = "0123456789abcdef";
    const char pair[2] = {digits[(n >> 4) & 0xf], digits[n & 0xf]};
    std::string key;
    for (int i = 0; i < 32; ++i) key.append(pair, 2);
    return key;
}

}  // namespace quillmere::testing
