/*
 * Puts a stopwatch around another Store without changing what callers see: an override passes its
 * arguments straight to the inner store and hands back that store's answer. The overrides all go
 * through Time, which runs the call as a lambda and reports the elapsed seconds under a fixed
 * operation name. Nothing is cached, retried or caught here, so an exception from the inner store
 * reaches the caller after its time has been recorded. The wrapper has no state beyond its two
 * references and adds no locking.
 */
#pragma once
// A Store that times every call of the store behind it into the metrics (quillmere_store_seconds
// by operation), whatever database stands there.
#include <chrono>

#include "common/Metrics.h"
#include "store/Store.h"

namespace quillmere::server {

class TimedStore : public Store {
    // Returns whatever f returns, including nothing: return f() is valid for a void lambda, which
    // AddSession relies on. A plain auto return type drops references, so a lambda answering a
    // reference would have its result copied.
    template <class F>
    auto Time(const char* operation, F f) {
        // A steady clock never runs backwards, so setting the system time during a call cannot
        // give a negative duration.
        const auto start = std::chrono::steady_clock::now();
        // The recording sits in a destructor so that it happens on a normal return and on an
        // exception alike. A local struct cannot use the function's variables or its this pointer,
        // hence the members filled in below.
        struct Record {
            Metrics& m;
            const char* op;
            std::chrono::steady_clock::time_point start;
            // duration<double> counts in seconds with a fraction: a call of 250 ms is recorded as
            // 0.25.
            ~Record() { m.Store(op, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()); }
        } record{metrics_, operation, start};
        // The result is built before record is destroyed, so the time covers the whole call.
        return f();
    }

public:
    // Both references are kept and neither object is owned, so the inner store and the metrics
    // must outlive this wrapper.
    TimedStore(Store& inner, Metrics& metrics) : inner_(inner), metrics_(metrics) {}

    // The lambda captures by reference, so the inner store's write to created lands in the
    // caller's variable. That works because Time runs the lambda before it returns; one kept for
    // later would refer to dead arguments.
    Player SignIn(const std::string& key, const std::string& name, bool& created) override {
        return Time("sign_in", [&] { return inner_.SignIn(key, name, created); });
    }
    void AddSession(const std::string& token, const std::string& playerId, std::int64_t expiresAt,
                    const std::string& device, int keep) override {
        Time("add_session", [&] { inner_.AddSession(token, playerId, expiresAt, device, keep); });
    }
    bool EndSession(const std::string& token) override {
        return Time("end_session", [&] { return inner_.EndSession(token); });
    }
    std::vector<SessionRow> Sessions(const std::string& playerId) override {
        return Time("sessions", [&] { return inner_.Sessions(playerId); });
    }
    int EndSessions(const std::string& playerId) override {
        return Time("end_sessions", [&] { return inner_.EndSessions(playerId); });
    }
    std::optional<SessionInfo> FindSession(const std::string& token) override {
        return Time("find_session", [&] { return inner_.FindSession(token); });
    }
    bool SetDisplayName(const std::string& playerId, const std::string& name) override {
        return Time("set_display_name", [&] { return inner_.SetDisplayName(playerId, name); });
    }
    bool NameTaken(const std::string& name, const std::string& except) override {
        return Time("name_taken", [&] { return inner_.NameTaken(name, except); });
    }
    std::vector<Player> FindPlayers(const std::string& idOrName) override {
        return Time("find_players", [&] { return inner_.FindPlayers(idOrName); });
    }
    bool SetRole(const std::string& playerId, Role role) override {
        return Time("set_role", [&] { return inner_.SetRole(playerId, role); });
    }
    std::vector<Player> Players(std::int64_t limit) override {
        return Time("players", [&] { return inner_.Players(limit); });
    }
    std::int64_t PlayerCount() override {
        return Time("player_count", [&] { return inner_.PlayerCount(); });
    }
    std::optional<SaveMeta> OpenSave(const std::string& playerId, const std::string& name) override {
        return Time("open_save", [&] { return inner_.OpenSave(playerId, name); });
    }
    // An empty answer is timed under the same name as a found save, so the metric does not tell
    // the two apart.
    std::optional<std::string> ReadSave(const std::string& playerId, const std::string& name,
                                        std::int64_t version) override {
        return Time("read_save", [&] { return inner_.ReadSave(playerId, name, version); });
    }
    // The save's data is passed on by reference, so timing adds no copy of it.
    CommitResult CommitSave(const std::string& playerId, const std::string& name, const SaveMeta& meta,
                            const std::string& data, std::int64_t storageCap) override {
        return Time("commit_save", [&] { return inner_.CommitSave(playerId, name, meta, data, storageCap); });
    }
    std::vector<SaveMeta> Versions(const std::string& playerId, const std::string& name) override {
        return Time("versions", [&] { return inner_.Versions(playerId, name); });
    }
    std::optional<SaveMeta> RestoreVersion(const std::string& playerId, const std::string& name,
                                           std::int64_t version) override {
        return Time("restore_version", [&] { return inner_.RestoreVersion(playerId, name, version); });
    }
    std::int64_t ReportScore(const std::string& board, const std::string& playerId, std::int64_t score) override {
        return Time("report_score", [&] { return inner_.ReportScore(board, playerId, score); });
    }
    std::vector<BoardEntry> Top(const std::string& board, int count) override {
        return Time("top", [&] { return inner_.Top(board, count); });
    }
    std::optional<BoardEntry> Rank(const std::string& board, const std::string& playerId) override {
        return Time("rank", [&] { return inner_.Rank(board, playerId); });
    }
    std::vector<BoardSummary> Boards() override {
        return Time("boards", [&] { return inner_.Boards(); });
    }

private:
    Store& inner_;
    Metrics& metrics_;
};

}  // namespace quillmere::server
