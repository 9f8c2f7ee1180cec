/*
 * Ties test resources to object lifetime: the constructor acquires, the destructor undoes, so
 * cleanup also happens when an ASSERT leaves a test early.
 */
#pragma once
// Shared helpers of the platform tests: a fresh temporary folder per test and a log capture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace quillmere::testing_support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-platform-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place and therefore needs a writable, terminated
        // buffer.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const char* made = ::mkdtemp(buffer.data());
        EXPECT_NE(made, nullptr);
        path_ = made ? made : "";
    }
    ~TempFolder() {
        // The error_code form keeps remove_all from throwing inside a destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Direct entries only, in no particular order; sort them before comparing.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Collects log lines while it lives, then restores the previous sink. Nested captures must end in
// reverse order. The sink holds this, so the object must stay where it is.
class LogCapture {
public:
    LogCapture() {
        old_ = Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink(old_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    Log::Sink old_;
};

}  // namespace quillmere::testing_support
