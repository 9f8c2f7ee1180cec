/*
 * Each line goes to the sink or else stderr, and also to an open file. One LogState holds all
 * settings and the running file size, and the public calls that touch it lock its mutex, so lines
 * from several threads don't mix. SetFile and Line both rotate the file, with the lock already
 * held.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>

namespace quillmere {
namespace {
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t size = 0, maxBytes = Log::kDefaultMaxBytes;
    std::size_t maxLine = Log::kDefaultMaxLineBytes;
    Log::Sink sink;
    bool echo = true;
};
// Built on first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

// The full file becomes the previous log and a new one starts.
void Rotate(LogState& s) {
    s.file.close();
    std::error_code ec;
    std::filesystem::path previous = s.path;
    previous += ".1";
    std::filesystem::rename(s.path, previous, ec);
    // Even when the old log cannot be kept, the file starts again: it must not grow unbounded.
    s.file.open(s.path, std::ios::trunc);
    s.size = 0;
}
}  // namespace

void Log::Line(std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The sink runs with the mutex held, so it must not call Line or the setters itself.
    if (s.sink) s.sink(text);
    if (s.echo && !s.sink) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        std::string line(text.substr(0, s.maxLine));
        // With a limit of 4096, a 5000-byte text keeps its first 4096 bytes and ends in "(904 more
        // bytes)".
        if (text.size() > s.maxLine) line += " ... (" + std::to_string(text.size() - s.maxLine) + " more bytes)";
        line += '\n';
        // An empty file is not rotated even for an oversized line, as that would replace the
        // previous log with an empty one.
        if (s.size > 0 && s.size + line.size() > s.maxBytes) Rotate(s);
        s.file << line;
        s.file.flush();
        s.size += line.size();
    }
}

std::string Log::Shorten(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // The text is longer than maxBytes here, so text[cut] is a valid index.
    std::size_t cut = maxBytes;
    // Never inside a UTF-8 sequence: back to the start of the character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

void Log::SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::size_t maxLineBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.path = path;
    s.maxBytes = maxBytes;
    s.maxLine = maxLineBytes;
    if (path.empty()) return;
    s.file.open(path, std::ios::app);
    std::error_code ec;
    // Appending continues an earlier log, so its existing bytes count towards the limit.
    s.size = std::filesystem::file_size(path, ec);
    if (ec) s.size = 0;
    if (s.size >= s.maxBytes) Rotate(s);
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
