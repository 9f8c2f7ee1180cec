#pragma once
// The chat relay's view of the games service: a session token signed in here is the chat's
// identity, and a player's name and role come from the store (`admin set-role`), never from
// what a client sends. Mutes last while the server runs.
#include <map>
#include <mutex>

#include "ChatSessions.h"
#include "store/Store.h"

namespace quillmere::server {

class StoreChatSessions : public chat::ChatSessions {
public:
    explicit StoreChatSessions(Store& store) : store_(store) {}

    std::optional<chat::ChatIdentity> FindSession(const std::string& token) override {
        auto s = store_.FindSession(token);
        if (!s) return std::nullopt;
        return chat::ChatIdentity{s->playerId, s->displayName, ChatRoleOf(s->role),
                                  std::chrono::system_clock::time_point(std::chrono::milliseconds(s->expiresAt))};
    }
    std::optional<chat::ChatIdentity> FindPlayer(const std::string& playerId) override {
        for (const Player& p : store_.FindPlayers(playerId))
            if (p.id == playerId) return chat::ChatIdentity{p.id, p.displayName, ChatRoleOf(p.role)};
        return std::nullopt;
    }
    std::optional<chat::MuteUntil> MutedUntil(const std::string& playerId) override {
        std::lock_guard lock(mutex_);
        auto m = mutes_.find(playerId);
        if (m == mutes_.end()) return std::nullopt;
        return m->second;
    }
    void SetMute(const std::string& playerId, chat::MuteUntil until) override {
        std::lock_guard lock(mutex_);
        mutes_[playerId] = until;
    }

    static chat::ChatRole ChatRoleOf(Role role) {
        switch (role) {
            case Role::Moderator: return chat::ChatRole::Moderator;
            case Role::Admin: return chat::ChatRole::Admin;
            default: return chat::ChatRole::User;
        }
    }

private:
    Store& store_;
    std::mutex mutex_;
    std::map<std::string, chat::MuteUntil> mutes_;
};

}  // namespace quillmere::server
