#pragma once
// The engine log: plain lines without levels, to stderr and, once a data folder is known, to a
// log file in it. Everything the game reports goes through here.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quillmere {

class Log {
public:
    // Writes one line (a trailing newline is added).
    static void Line(std::string_view text);

    // Also append every later line to this file (created when missing). Empty path: stop.
    // The file never grows past `maxBytes`: when it would, it becomes "<file>.1" (replacing the
    // one before) and a new file starts. A line longer than `maxLineBytes` is cut short in the
    // file (stderr and the sink still get it whole).
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr std::size_t kDefaultMaxLineBytes = 4096;
    static void SetFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultMaxBytes,
                        std::size_t maxLineBytes = kDefaultMaxLineBytes);

    // Tests capture lines here; returns the previous sink. Null restores stderr.
    using Sink = std::function<void(std::string_view)>;
    static Sink SetSink(Sink sink);

    // When false, lines go only to the sink / file, not to stderr (quiet test runs).
    static void SetEchoToStderr(bool echo);

    // A text from outside (a name from a script or the command line) as a message quotes it: at
    // most `maxBytes`, cut at a character's start, with the length of the whole when cut.
    static constexpr std::size_t kQuoteBytes = 120;
    static std::string Shorten(std::string_view text, std::size_t maxBytes = kQuoteBytes);
};

}  // namespace quillmere
