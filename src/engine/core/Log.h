#pragma once
// The engine log: plain lines without levels, to stderr and, once a data folder is known, to a
// log file in it. Everything the game reports goes through here.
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
    static void SetFile(const std::filesystem::path& path);

    // Tests capture lines here; returns the previous sink. Null restores stderr.
    using Sink = std::function<void(std::string_view)>;
    static Sink SetSink(Sink sink);

    // When false, lines go only to the sink / file, not to stderr (quiet test runs).
    static void SetEchoToStderr(bool echo);
};

}  // namespace quillmere
