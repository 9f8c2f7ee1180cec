#pragma once
// Notification lists. A subscription is a scoped Connection: when the subscriber (or whatever
// holds the Connection) goes away, it is disconnected, so a screen of an unloaded scene is never
// called. Emitting while handlers connect or disconnect is safe.
#include <functional>
#include <memory>
#include <vector>

namespace quillmere {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    Connection(Connection&& o) noexcept : alive_(std::move(o.alive_)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            alive_ = std::move(o.alive_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (alive_) *alive_ = false;
        alive_.reset();
    }
    bool Connected() const { return alive_ && *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        auto alive = std::make_shared<bool>(true);
        slots_.push_back({alive, std::make_shared<Handler>(std::move(handler))});
        return Connection(alive);
    }

    void Emit(Args... args) {
        // Handlers connected during the call wait for the next one; disconnected ones are skipped.
        auto snapshot = slots_;
        for (auto& slot : snapshot)
            if (*slot.alive) (*slot.handler)(args...);
        std::erase_if(slots_, [](const Slot& s) { return !*s.alive; });
    }

    size_t ConnectedCount() const {
        size_t n = 0;
        for (auto& s : slots_) n += *s.alive ? 1 : 0;
        return n;
    }
    void DisconnectAll() {
        for (auto& s : slots_) *s.alive = false;
        slots_.clear();
    }

private:
    struct Slot {
        std::shared_ptr<bool> alive;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Slot> slots_;
};

}  // namespace quillmere
