#pragma once
// One thread that writes save records off the frame: the frame hands over a finished record
// (microseconds) and goes on; the writer encrypts it and replaces the file. Only the newest
// record waiting is written (an older one still waiting is dropped: the newer holds all of it),
// records are written in the order they were handed over, and Flush waits until the newest
// record handed over is on disk.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace quillmere {

class SaveWriter {
public:
    using WriteFn = std::function<void(const std::string&)>;
    explicit SaveWriter(WriteFn write);
    // Writes what is still waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Post(std::string record);
    void Flush();

private:
    void Loop();

    WriteFn write_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace quillmere
