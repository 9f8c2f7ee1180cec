#pragma once
// What the games service keeps: players, their sessions, their saved games with the last
// versions of each, and the best score of every player on every board. The handlers and the
// chat relay see only this interface; SqliteStore is the one that ships, and a store over
// another database can stand in without touching them.
//
// Every call is safe from several threads at once. Texts go in and come out verbatim.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillmere::server {

enum class Role { User, Moderator, Admin };
const char* RoleName(Role role);
std::optional<Role> ParseRole(const std::string& name);

struct Player {
    std::string id;           // made by the server, never changes
    std::string displayName;  // the player may change it
    Role role = Role::User;
    std::int64_t createdAt = 0;  // ms since 1970
};

// A signed-in session, found by its token.
struct SessionInfo {
    std::string playerId, displayName;
    Role role = Role::User;
    std::int64_t expiresAt = 0;  // ms since 1970
};

// A session as the operator sees it (admin sessions): never its token.
struct SessionRow {
    std::string device;
    std::int64_t createdAt = 0, expiresAt = 0;  // ms since 1970
};

// One stored version of a saved game, without its bytes.
struct SaveMeta {
    std::string name;
    std::int64_t version = 0;
    std::int64_t basedOn = 0;
    std::string description;
    std::int64_t playedTimeMs = 0;
    std::int64_t savedAt = 0;  // ms since 1970
    std::int64_t size = 0;
    std::string summary;  // the game's own JSON figures of the record (level, coins, ...)
};

struct CommitResult {
    SaveMeta head;           // the version the saved game now opens with
    SaveMeta committed;      // the version this commit stored
    bool conflict = false;   // the commit was not based on the head; the longer played time won
    bool overQuota = false;  // nothing was stored: the player's saved games would pass the cap
};

struct BoardEntry {
    std::int64_t rank = 0;
    std::string playerId, displayName;
    std::int64_t score = 0;
};

struct BoardSummary {
    std::string board;
    std::int64_t players = 0, best = 0;
};

class Store {
public:
    virtual ~Store() = default;

    // Sign-in: the player of this device key (hashed inside), made with the given display name
    // on its first sign-in, and a new session for it. `created` tells whether it was new.
    virtual Player SignIn(const std::string& deviceKey, const std::string& newDisplayName, bool& created) = 0;
    // Stores the hash of the token for the player until expiresAt. The player's older sessions
    // of the same device end, and so do the oldest beyond `keep` sessions of the player.
    virtual void AddSession(const std::string& token, const std::string& playerId, std::int64_t expiresAt,
                            const std::string& device, int keep) = 0;
    // Sign-out: the token's session ends. False when there was none.
    virtual bool EndSession(const std::string& token) = 0;
    // The player's live sessions, newest first, and the end of all of them (admin revoke).
    virtual std::vector<SessionRow> Sessions(const std::string& playerId) = 0;
    virtual int EndSessions(const std::string& playerId) = 0;
    // The session of a token that has not expired (the token is hashed inside). The chat
    // relay calls this to learn who is behind the token a client logs in with.
    virtual std::optional<SessionInfo> FindSession(const std::string& token) = 0;
    // False when another player's name looks the same (see NameSkeleton) or there is no such
    // player. Names are kept verbatim.
    virtual bool SetDisplayName(const std::string& playerId, const std::string& name) = 0;
    // Whether a player other than exceptPlayerId has a name that looks like this one.
    virtual bool NameTaken(const std::string& name, const std::string& exceptPlayerId) = 0;
    virtual std::vector<Player> FindPlayers(const std::string& idOrName) = 0;
    virtual bool SetRole(const std::string& playerId, Role role) = 0;
    virtual std::vector<Player> Players(std::int64_t limit) = 0;
    virtual std::int64_t PlayerCount() = 0;

    // Saved games. Open answers the head version.
    virtual std::optional<SaveMeta> OpenSave(const std::string& playerId, const std::string& name) = 0;
    virtual std::optional<std::string> ReadSave(const std::string& playerId, const std::string& name,
                                                std::int64_t version) = 0;
    // Stores a new version. basedOn is the head the client last opened (0 for none). Nothing is
    // stored (overQuota) when the bytes of all the player's kept versions would pass storageCap.
    virtual CommitResult CommitSave(const std::string& playerId, const std::string& name, const SaveMeta& meta,
                                    const std::string& data, std::int64_t storageCap = INT64_MAX) = 0;
    virtual std::vector<SaveMeta> Versions(const std::string& playerId, const std::string& name) = 0;
    // Makes an old version the head again, as a new version with the same bytes.
    virtual std::optional<SaveMeta> RestoreVersion(const std::string& playerId, const std::string& name,
                                                   std::int64_t version) = 0;
    static constexpr int KeptVersions = 10;

    // Leaderboards: keeps the better of the stored and the reported score; answers the best.
    virtual std::int64_t ReportScore(const std::string& board, const std::string& playerId, std::int64_t score) = 0;
    virtual std::vector<BoardEntry> Top(const std::string& board, int count) = 0;
    virtual std::optional<BoardEntry> Rank(const std::string& board, const std::string& playerId) = 0;
    virtual std::vector<BoardSummary> Boards() = 0;
};

}  // namespace quillmere::server
