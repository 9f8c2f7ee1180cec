#pragma once
// What the chat relay needs from the games service: who holds a session token, a player's
// record (display name and role, which only the server's records give), and mutes. The games
// service implements it over its player store; the tests and the stand-alone relay fill the
// in-memory one. Every call may come from any relay thread, so implementations lock.
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace quillmere::chat {

// Roles as the chat records number them: 0 player, 1 moderator, 2 admin.
enum class ChatRole { User = 0, Moderator = 1, Admin = 2 };

using MuteUntil = std::chrono::system_clock::time_point;

struct ChatIdentity {
    std::string playerId;
    std::string displayName;
    ChatRole role = ChatRole::User;
    // When the session ends by itself; the relay closes the connection then.
    std::chrono::system_clock::time_point expiresAt = std::chrono::system_clock::time_point::max();
};

class ChatSessions {
public:
    virtual ~ChatSessions() = default;
    // The player a session token of the games service belongs to, or nothing (unknown, expired
    // or ended). The relay asks again while the connection lasts.
    virtual std::optional<ChatIdentity> FindSession(const std::string& token) = 0;
    // A player's record by identifier (for moderation), or nothing.
    virtual std::optional<ChatIdentity> FindPlayer(const std::string& playerId) = 0;
    // Until when the player may not write, if a mute was ever set.
    virtual std::optional<MuteUntil> MutedUntil(const std::string& playerId) = 0;
    virtual void SetMute(const std::string& playerId, MuteUntil until) = 0;
};

// Sessions held in memory: the tests fill it, and the stand-alone relay fills it from its
// command line.
class InMemoryChatSessions : public ChatSessions {
public:
    void AddSession(const std::string& token, ChatIdentity who) {
        std::lock_guard lock(mutex_);
        players_[who.playerId] = who;
        tokens_[token] = who.playerId;
    }
    void EndSession(const std::string& token) {
        std::lock_guard lock(mutex_);
        tokens_.erase(token);
    }
    void SetRole(const std::string& playerId, ChatRole role) {
        std::lock_guard lock(mutex_);
        players_[playerId].role = role;
    }
    std::optional<ChatIdentity> FindSession(const std::string& token) override {
        std::lock_guard lock(mutex_);
        auto t = tokens_.find(token);
        if (t == tokens_.end()) return std::nullopt;
        auto p = players_.find(t->second);
        if (p == players_.end() || p->second.expiresAt <= std::chrono::system_clock::now()) return std::nullopt;
        return p->second;
    }
    std::optional<ChatIdentity> FindPlayer(const std::string& playerId) override {
        std::lock_guard lock(mutex_);
        auto p = players_.find(playerId);
        if (p == players_.end()) return std::nullopt;
        return p->second;
    }
    std::optional<MuteUntil> MutedUntil(const std::string& playerId) override {
        std::lock_guard lock(mutex_);
        auto m = mutes_.find(playerId);
        if (m == mutes_.end()) return std::nullopt;
        return m->second;
    }
    void SetMute(const std::string& playerId, MuteUntil until) override {
        std::lock_guard lock(mutex_);
        mutes_[playerId] = until;
    }

private:
    std::mutex mutex_;
    std::map<std::string, ChatIdentity> players_;
    std::map<std::string, std::string> tokens_;
    std::map<std::string, MuteUntil> mutes_;
};

}  // namespace quillmere::chat
