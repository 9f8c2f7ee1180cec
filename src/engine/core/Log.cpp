#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace quillmere {
namespace {
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    Log::Sink sink;
    bool echo = true;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Line(std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.sink) s.sink(text);
    if (s.echo && !s.sink) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << text << '\n';
        s.file.flush();
    }
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

Log::Sink Log::SetSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto old = std::move(s.sink);
    s.sink = std::move(sink);
    return old;
}

void Log::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace quillmere
