#pragma once
// The store in one SQLite file: WAL journal, foreign keys on, a schema version with its
// migrations, prepared statements only. One writing connection behind a lock (the writes of a
// single machine's games service are short) and a pool of reading connections, which WAL lets
// read while the writer writes, so a sign-in check never waits on a commit. The leaderboards'
// ranks live in memory beside the file (BoardRanks), loaded per board at its first use.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "store/BoardRanks.h"
#include "store/Store.h"

struct sqlite3;

namespace quillmere::server {

class SqliteStore : public Store {
public:
    // Opens or creates the database and brings its schema up to date; throws on failure.
    explicit SqliteStore(const std::filesystem::path& file, int readers = 8);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    static constexpr int SchemaVersion = 3;
    int schemaVersion();

    Player SignIn(const std::string& deviceKey, const std::string& newDisplayName, bool& created) override;
    void AddSession(const std::string& token, const std::string& playerId, std::int64_t expiresAt,
                    const std::string& device, int keep) override;
    bool EndSession(const std::string& token) override;
    std::vector<SessionRow> Sessions(const std::string& playerId) override;
    int EndSessions(const std::string& playerId) override;
    std::optional<SessionInfo> FindSession(const std::string& token) override;
    bool SetDisplayName(const std::string& playerId, const std::string& name) override;
    bool NameTaken(const std::string& name, const std::string& exceptPlayerId) override;
    std::vector<Player> FindPlayers(const std::string& idOrName) override;
    bool SetRole(const std::string& playerId, Role role) override;
    std::vector<Player> Players(std::int64_t limit) override;
    std::int64_t PlayerCount() override;

    std::optional<SaveMeta> OpenSave(const std::string& playerId, const std::string& name) override;
    std::optional<std::string> ReadSave(const std::string& playerId, const std::string& name,
                                        std::int64_t version) override;
    CommitResult CommitSave(const std::string& playerId, const std::string& name, const SaveMeta& meta,
                            const std::string& data, std::int64_t storageCap = INT64_MAX) override;
    std::vector<SaveMeta> Versions(const std::string& playerId, const std::string& name) override;
    std::optional<SaveMeta> RestoreVersion(const std::string& playerId, const std::string& name,
                                           std::int64_t version) override;

    std::int64_t ReportScore(const std::string& board, const std::string& playerId, std::int64_t score) override;
    std::vector<BoardEntry> Top(const std::string& board, int count) override;
    std::optional<BoardEntry> Rank(const std::string& board, const std::string& playerId) override;
    std::vector<BoardSummary> Boards() override;

    class Reader;  // a reading connection borrowed from the pool

private:
    void Migrate();
    void Exec(const char* sql);
    static std::optional<SaveMeta> VersionMeta(sqlite3* db, const std::string& playerId, const std::string& name,
                                               std::int64_t version);
    // Runs with the board's ranks, loading them first when this is the board's first use.
    template <class F>
    auto WithRanks(const std::string& board, F f);
    SaveMeta InsertVersion(const std::string& playerId, const std::string& name, const SaveMeta& meta,
                           const std::string& data);
    std::mutex mutex_;  // the writer
    sqlite3* db_ = nullptr;
    std::mutex poolMutex_;
    std::condition_variable poolFree_;
    std::vector<sqlite3*> readers_, idle_;
    std::mutex ranksMutex_;
    std::map<std::string, BoardRanks> ranks_;
};

}  // namespace quillmere::server
