/*
 * Hands records to one worker thread through a single slot, pending_, guarded by mutex_ together
 * with busy_ and stop_.
 */
#include "state/SaveWriter.h"

namespace quillmere {

// thread_ is the last member, so everything Loop uses exists before it starts.
SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)), thread_([this] { Loop(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::Post(std::string record) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(record);
    }
    wake_.notify_one();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void SaveWriter::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) break;  // stopping with nothing left to write
        std::string record = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that empties pending_, so Flush can't return between taking a
        // record and writing it.
        busy_ = true;
        lock.unlock();
        write_(record);
        lock.lock();
        busy_ = false;
        if (!pending_) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace quillmere
