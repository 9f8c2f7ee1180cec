/*
 * Keeps players, sessions, saved games and scores in SQLite and implements the Store calls over
 * them. A call that writes takes mutex_, uses db_ and, when several statements must stand or fall
 * together, wraps them in a Tx; the listing and lookup calls borrow a pooled connection through
 * Reader instead. Both sides go through Stmt, whose errors surface as std::runtime_error. Locks
 * nest in one order: mutex_, then ranksMutex_, then poolMutex_. The constructor must finish the
 * migrations before the reading connections open, since those can neither create the file nor
 * change its schema.
 */
#include "store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "common/Names.h"
#include "common/Text.h"

namespace quillmere::server {

// The words are the ones the CHECK on players.role accepts, and ParseRole must read each of them
// back. A new role needs both functions and a migration of that CHECK.
const char* RoleName(Role role) {
    switch (role) {
        case Role::Moderator: return "moderator";
        case Role::Admin: return "admin";
        default: return "user";
    }
}

// Exact, case-sensitive match: "admin" gives Role::Admin, "Admin" gives nothing. The caller
// decides what nothing means; the row readers below fall back to Role::User.
std::optional<Role> ParseRole(const std::string& name) {
    if (name == "user") return Role::User;
    if (name == "moderator") return Role::Moderator;
    if (name == "admin") return Role::Admin;
    return std::nullopt;
}

namespace {

// One prepared statement: binds by position, steps, reads columns, finalises itself.
class Stmt {
public:
    // Compiles only the first statement of the text, which is why the migrations, with several
    // statements each, go through Exec. On failure SQLite leaves st_ null, so there is nothing to
    // finalise when this throws.
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("store: cannot prepare: ") + sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    // Positions count from 1, while the columns in Text and Int count from 0. SQLITE_TRANSIENT
    // makes SQLite copy the bytes at once, so a temporary such as Sha256Hex(token) may be bound.
    // The size is passed, so a zero byte inside the text does not cut it short.
    Stmt& Bind(int i, const std::string& v) {
        sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& Bind(int i, std::int64_t v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    // Saved games must be bound as a blob, not as text: SQL length() counts bytes of a blob but
    // characters of a text, and both SaveMeta::size and the storage cap rest on length(data).
    Stmt& BindBlob(int i, const std::string& v) {
        sqlite3_bind_blob(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is there; throws on an error.
    bool Step() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_));
    }
    void Run() {
        while (Step()) {
        }
    }
    // Reads text and blob columns alike, by pointer and byte count. SQLite gives a null pointer
    // for NULL and for a zero-length blob, and both become an empty string. The copy is needed
    // because the pointer dies with the next step or the finalise.
    std::string Text(int c) {
        const auto* p = sqlite3_column_blob(st_, c);
        return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st_, c)))
                 : std::string();
    }
    std::int64_t Int(int c) { return sqlite3_column_int64(st_, c); }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// A transaction that rolls back unless committed.
class Tx {
public:
    // IMMEDIATE takes the write lock at the start, not at the first write, so what a transaction
    // reads cannot be changed by another connection before it writes. If BEGIN itself throws, the
    // destructor does not run and no rollback is tried.
    explicit Tx(sqlite3* db) : db_(db) { Stmt(db, "BEGIN IMMEDIATE").Run(); }
    ~Tx() {
        if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // done_ is set after COMMIT has succeeded; if COMMIT throws, the destructor still rolls back.
    void Commit() {
        Stmt(db_, "COMMIT").Run();
        done_ = true;
    }

private:
    sqlite3* db_;
    bool done_ = false;
};

// Each entry brings the schema from version i to i + 1.
const char* const kMigrations[] = {
    R"(CREATE TABLE players(
         id TEXT PRIMARY KEY,
         device_hash TEXT NOT NULL UNIQUE,
         display_name TEXT NOT NULL,
         role TEXT NOT NULL DEFAULT 'user' CHECK (role IN ('user','moderator','admin')),
         created_at INTEGER NOT NULL);
       CREATE INDEX players_name ON players(display_name);
       CREATE TABLE sessions(
         token_hash TEXT PRIMARY KEY,
         player_id TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
         expires_at INTEGER NOT NULL);
       CREATE INDEX sessions_player ON sessions(player_id);
       CREATE TABLE saves(
         player_id TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
         name TEXT NOT NULL,
         head_version INTEGER NOT NULL,
         PRIMARY KEY (player_id, name));
       CREATE TABLE save_versions(
         player_id TEXT NOT NULL,
         name TEXT NOT NULL,
         version INTEGER NOT NULL,
         based_on INTEGER NOT NULL,
         description TEXT NOT NULL,
         played_time_ms INTEGER NOT NULL,
         saved_at INTEGER NOT NULL,
         summary TEXT NOT NULL,
         data BLOB NOT NULL,
         PRIMARY KEY (player_id, name, version),
         FOREIGN KEY (player_id, name) REFERENCES saves(player_id, name) ON DELETE CASCADE);
       CREATE TABLE scores(
         board TEXT NOT NULL,
         player_id TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
         score INTEGER NOT NULL,
         updated_at INTEGER NOT NULL,
         PRIMARY KEY (board, player_id));
       CREATE INDEX scores_order ON scores(board, score DESC, updated_at, player_id);)",
    // Sessions know their device (a new sign-in of the device ends its older ones) and age.
    R"(ALTER TABLE sessions ADD COLUMN device TEXT NOT NULL DEFAULT '';
       ALTER TABLE sessions ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0;
       CREATE INDEX sessions_player_device ON sessions(player_id, device);)",
    // What each name looks like, so two players cannot take names that look alike. The rows
    // there are get theirs right after this step (the skeleton is not made in SQL).
    R"(ALTER TABLE players ADD COLUMN name_skeleton TEXT NOT NULL DEFAULT '';
       CREATE INDEX players_skeleton ON players(name_skeleton);)",
};

// The order here is the order of the column numbers in ReadMeta, so the two change together.
// length(data) gives the size without handing the bytes to the caller.
constexpr const char* kMetaColumns =
    "name, version, based_on, description, played_time_ms, saved_at, length(data), summary";

SaveMeta ReadMeta(Stmt& s) {
    SaveMeta m;
    m.name = s.Text(0);
    m.version = s.Int(1);
    m.basedOn = s.Int(2);
    m.description = s.Text(3);
    m.playedTimeMs = s.Int(4);
    m.savedAt = s.Int(5);
    m.size = s.Int(6);
    m.summary = s.Text(7);
    return m;
}

// Expects id, display_name, role, created_at in that order from each query that uses it. A role
// word that ParseRole does not know yields the least privileged role.
Player ReadPlayer(Stmt& s) {
    Player p;
    p.id = s.Text(0);
    p.displayName = s.Text(1);
    p.role = ParseRole(s.Text(2)).value_or(Role::User);
    p.createdAt = s.Int(3);
    return p;
}

}  // namespace

namespace {
sqlite3* Open(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    // SQLite usually hands back a handle even when opening fails. It carries the message and must
    // still be closed, so the message is copied first; the handle is null when there was no memory
    // for it.
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("store: cannot open " + file.string() + ": " + why);
    }
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails
    // with a busy error.
    sqlite3_busy_timeout(db, 5000);
    return db;
}
}  // namespace

// Lends one pooled connection for the life of the object and waits while none is idle. A thread
// must not hold two at once: with a pool of one, the second would wait for the first forever.
// Declare it before any Stmt that uses it, so the statements are finalised before the connection
// goes back.
class SqliteStore::Reader {
public:
    explicit Reader(SqliteStore& store) : store_(store) {
        std::unique_lock lock(store_.poolMutex_);
        store_.poolFree_.wait(lock, [this] { return !store_.idle_.empty(); });
        db = store_.idle_.back();
        store_.idle_.pop_back();
    }
    ~Reader() {
        {
            std::lock_guard lock(store_.poolMutex_);
            store_.idle_.push_back(db);
        }
        // Notified after the lock is released, so the woken thread can take poolMutex_ at once.
        // One connection came back, so one waiter is enough.
        store_.poolFree_.notify_one();
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    sqlite3* db = nullptr;

private:
    SqliteStore& store_;
};

// The order matters: the writer creates the file and switches it to WAL, the schema is brought up
// to date, and then the read-only connections open. At least one reader is opened even when
// readers is 0 or negative, since an empty pool would block each read for good.
SqliteStore::SqliteStore(const std::filesystem::path& file, int readers) {
    db_ = Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection. The writer needs it for the references and the ON
    // DELETE CASCADE clauses to work; the readers change nothing and do without.
    Exec("PRAGMA foreign_keys=ON");
    Migrate();
    // Each reading connection is used by one thread at a time (the pool hands it out).
    for (int i = 0; i < std::max(readers, 1); ++i)
        readers_.push_back(Open(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX));
    // Copies the handles: readers_ stays the full list for closing, while idle_ shrinks and grows
    // as connections are lent.
    idle_ = readers_;
}

// No call may still be running, because a connection on loan is closed too. The writer closes
// last, so the final checkpoint of the WAL falls to a connection that may write.
SqliteStore::~SqliteStore() {
    for (sqlite3* r : readers_) sqlite3_close(r);
    sqlite3_close(db_);
}

// Takes no lock, as it runs only during construction, before other threads can see the store.
// SQLite allocates the error text, so it is copied into a string and freed before the throw.
void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error(std::string("store: ") + why);
    }
}

int SqliteStore::schemaVersion() {
    std::lock_guard lock(mutex_);
    Stmt s(db_, "PRAGMA user_version");
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

// Brings the file up one version at a time, each in its own transaction. user_version is part of
// the database and rolls back with the rest, so a failed step leaves the file at the last complete
// version and the next start resumes there.
void SqliteStore::Migrate() {
    int version = 0;
    {
        Stmt s(db_, "PRAGMA user_version");
        if (s.Step()) version = static_cast<int>(s.Int(0));
    }
    if (version > SchemaVersion)
        throw std::runtime_error("store: the database was made by a newer server (schema " + std::to_string(version) +
                                 ")");
    // A new file reports version 0 and runs every entry. A file at version 1 runs kMigrations[1]
    // and then kMigrations[2], ending at 3. SchemaVersion must therefore equal the number of
    // entries.
    for (; version < SchemaVersion; ++version) {
        Tx tx(db_);
        Exec(kMigrations[version]);
        // True for the entry at index 2, which adds name_skeleton. The rows are read into a list
        // first, so no SELECT is open on players while its rows are updated. This happens before
        // the commit, so version 3 is never recorded with skeletons unfilled.
        if (version + 1 == 3) {
            std::vector<std::pair<std::string, std::string>> names;
            {
                Stmt s(db_, "SELECT id, display_name FROM players");
                while (s.Step()) names.emplace_back(s.Text(0), s.Text(1));
            }
            for (const auto& [id, name] : names)
                Stmt(db_, "UPDATE players SET name_skeleton = ? WHERE id = ?")
                    .Bind(1, NameSkeleton(name))
                    .Bind(2, id)
                    .Run();
        }
        // user_version takes no parameter; the number is ours, never input.
        Exec(("PRAGMA user_version=" + std::to_string(version + 1)).c_str());
        tx.Commit();
    }
}

// Finds the player by the hash of the device key or makes one; newDisplayName is used only for a
// new player. It opens no session, which is the work of AddSession. The lookup and the insert
// share the lock and the transaction, so two first sign-ins of one device end with the same
// player.
Player SqliteStore::SignIn(const std::string& deviceKey, const std::string& newDisplayName, bool& created) {
    std::lock_guard lock(mutex_);
    const std::string hash = Sha256Hex(deviceKey);
    Tx tx(db_);
    {
        Stmt s(db_, "SELECT id, display_name, role, created_at FROM players WHERE device_hash = ?");
        s.Bind(1, hash);
        // Nothing has been written on this path, so leaving without a commit costs nothing: the
        // rollback just ends the transaction.
        if (s.Step()) {
            created = false;
            return ReadPlayer(s);
        }
    }
    Player p;
    p.id = "p" + RandomHex(8);
    p.displayName = newDisplayName;
    p.createdAt = NowMs();
    // The skeleton is stored along with the name so that SetDisplayName and NameTaken can compare
    // other names with this one.
    Stmt(db_,
         "INSERT INTO players(id, device_hash, display_name, role, created_at, name_skeleton) "
         "VALUES (?, ?, ?, 'user', ?, ?)")
        .Bind(1, p.id)
        .Bind(2, hash)
        .Bind(3, p.displayName)
        .Bind(4, p.createdAt)
        .Bind(5, NameSkeleton(p.displayName))
        .Run();
    tx.Commit();
    created = true;
    return p;
}

// Clears, inserts and trims in one transaction, so a reader sees the old sessions or the new set
// but nothing between. With keep at 3 and devices A, B and C signed in, in that order, a sign-in
// on D ends A's session. A new sign-in on B removes only B's old one, since that goes before the
// count.
void SqliteStore::AddSession(const std::string& token, const std::string& playerId, std::int64_t expiresAt,
                             const std::string& device, int keep) {
    std::lock_guard lock(mutex_);
    const std::int64_t now = NowMs();
    Tx tx(db_);
    // Expired sessions of this player go when a new one comes, and so do the device's older ones.
    Stmt(db_, "DELETE FROM sessions WHERE player_id = ? AND (expires_at <= ? OR device = ?)")
        .Bind(1, playerId)
        .Bind(2, now)
        .Bind(3, device)
        .Run();
    // Only the token's hash reaches the file. The trim below runs after this insert and counts the
    // new row; rowid settles sessions made in the same millisecond, and a keep below 1 is raised
    // to 1 so that the session just added can stay.
    Stmt(db_, "INSERT INTO sessions(token_hash, player_id, expires_at, device, created_at) VALUES (?, ?, ?, ?, ?)")
        .Bind(1, Sha256Hex(token))
        .Bind(2, playerId)
        .Bind(3, expiresAt)
        .Bind(4, device)
        .Bind(5, now)
        .Run();
    // A player keeps a few sessions at most: the oldest beyond them end.
    Stmt(db_,
         "DELETE FROM sessions WHERE player_id = ?1 AND token_hash NOT IN "
         "(SELECT token_hash FROM sessions WHERE player_id = ?1 ORDER BY created_at DESC, rowid DESC LIMIT ?2)")
        .Bind(1, playerId)
        .Bind(2, std::int64_t{std::max(keep, 1)})
        .Run();
    tx.Commit();
}

bool SqliteStore::EndSession(const std::string& token) {
    std::lock_guard lock(mutex_);
    Stmt(db_, "DELETE FROM sessions WHERE token_hash = ?").Bind(1, Sha256Hex(token)).Run();
    // sqlite3_changes reports the latest write on the connection, so it has to be read under the
    // same lock as the DELETE. An expired row that was still stored counts as ended.
    return sqlite3_changes(db_) > 0;
}

std::vector<SessionRow> SqliteStore::Sessions(const std::string& playerId) {
    Reader r(*this);
    Stmt s(r.db,
           "SELECT device, created_at, expires_at FROM sessions WHERE player_id = ? AND expires_at > ? "
           "ORDER BY created_at DESC, rowid DESC");
    s.Bind(1, playerId).Bind(2, NowMs());
    std::vector<SessionRow> out;
    while (s.Step()) out.push_back({s.Text(0), s.Int(1), s.Int(2)});
    return out;
}

// The count covers all rows removed, including expired ones that Sessions no longer lists.
int SqliteStore::EndSessions(const std::string& playerId) {
    std::lock_guard lock(mutex_);
    Stmt(db_, "DELETE FROM sessions WHERE player_id = ?").Bind(1, playerId).Run();
    return sqlite3_changes(db_);
}

// Name and role are joined from players at each lookup, so a change by SetRole or SetDisplayName
// shows in the next call with the same token. A session whose expires_at equals the current time
// is already over, which matches the <= in AddSession's clean-up.
std::optional<SessionInfo> SqliteStore::FindSession(const std::string& token) {
    Reader r(*this);
    Stmt s(r.db,
           "SELECT p.id, p.display_name, p.role, s.expires_at FROM sessions s JOIN players p ON p.id = s.player_id "
           "WHERE s.token_hash = ? AND s.expires_at > ?");
    s.Bind(1, Sha256Hex(token)).Bind(2, NowMs());
    if (!s.Step()) return std::nullopt;
    SessionInfo info;
    info.playerId = s.Text(0);
    info.displayName = s.Text(1);
    info.role = ParseRole(s.Text(2)).value_or(Role::User);
    info.expiresAt = s.Int(3);
    return info;
}

// Checks for a look-alike and writes under one lock and transaction, so of two players who want
// similar names at once, the second sees the first's row and gets false. The id test leaves the
// player's own row out, so a change to a similar spelling of the present name is allowed.
bool SqliteStore::SetDisplayName(const std::string& playerId, const std::string& name) {
    const std::string skeleton = NameSkeleton(name);
    std::lock_guard lock(mutex_);
    Tx tx(db_);
    {
        Stmt s(db_, "SELECT 1 FROM players WHERE name_skeleton = ? AND id <> ? LIMIT 1");
        s.Bind(1, skeleton).Bind(2, playerId);
        if (s.Step()) return false;
    }
    Stmt(db_, "UPDATE players SET display_name = ?, name_skeleton = ? WHERE id = ?")
        .Bind(1, name)
        .Bind(2, skeleton)
        .Bind(3, playerId)
        .Run();
    // SQLite counts a matched row even when its values stay the same, so zero here means there is
    // no such player.
    const bool changed = sqlite3_changes(db_) > 0;
    tx.Commit();
    return changed;
}

// The answer holds for the moment of the read; SetDisplayName makes the check again under the
// writer's lock and is the one that decides.
bool SqliteStore::NameTaken(const std::string& name, const std::string& exceptPlayerId) {
    Reader r(*this);
    Stmt s(r.db, "SELECT 1 FROM players WHERE name_skeleton = ? AND id <> ? LIMIT 1");
    s.Bind(1, NameSkeleton(name)).Bind(2, exceptPlayerId);
    return s.Step();
}

// Matches the whole id or the whole display name, oldest player first. The table does not make
// display names unique, so several rows can come back, and a caller that wants one player must
// compare ids.
std::vector<Player> SqliteStore::FindPlayers(const std::string& idOrName) {
    Reader r(*this);
    Stmt s(
        r.db,
        "SELECT id, display_name, role, created_at FROM players WHERE id = ? OR display_name = ? ORDER BY created_at");
    s.Bind(1, idOrName).Bind(2, idOrName);
    std::vector<Player> out;
    while (s.Step()) out.push_back(ReadPlayer(s));
    return out;
}

bool SqliteStore::SetRole(const std::string& playerId, Role role) {
    std::lock_guard lock(mutex_);
    Stmt(db_, "UPDATE players SET role = ? WHERE id = ?").Bind(1, std::string(RoleName(role))).Bind(2, playerId).Run();
    return sqlite3_changes(db_) > 0;
}

// The id breaks ties in created_at, which keeps the order stable from call to call. SQLite reads a
// negative limit as no limit.
std::vector<Player> SqliteStore::Players(std::int64_t limit) {
    Reader r(*this);
    Stmt s(r.db, "SELECT id, display_name, role, created_at FROM players ORDER BY created_at, id LIMIT ?");
    s.Bind(1, limit);
    std::vector<Player> out;
    while (s.Step()) out.push_back(ReadPlayer(s));
    return out;
}

std::int64_t SqliteStore::PlayerCount() {
    Reader r(*this);
    Stmt s(r.db, "SELECT count(*) FROM players");
    return s.Step() ? s.Int(0) : 0;
}

// Takes the connection from its caller rather than borrowing one. That lets CommitSave look
// through the writer inside its transaction, and lets OpenSave stay on the one connection it
// already holds.
std::optional<SaveMeta> SqliteStore::VersionMeta(sqlite3* db, const std::string& playerId, const std::string& name,
                                                 std::int64_t version) {
    Stmt s(db, (std::string("SELECT ") + kMetaColumns +
                " FROM save_versions WHERE player_id = ? AND name = ? AND version = ?")
                   .c_str());
    s.Bind(1, playerId).Bind(2, name).Bind(3, version);
    if (!s.Step()) return std::nullopt;
    return ReadMeta(s);
}

std::optional<SaveMeta> SqliteStore::OpenSave(const std::string& playerId, const std::string& name) {
    Reader r(*this);
    Stmt s(r.db, "SELECT head_version FROM saves WHERE player_id = ? AND name = ?");
    s.Bind(1, playerId).Bind(2, name);
    if (!s.Step()) return std::nullopt;
    // The first statement is still on its row here, which keeps its read transaction open. Both
    // queries so see the same snapshot, and a commit in between cannot prune the version that
    // head_version named.
    return VersionMeta(r.db, playerId, name, s.Int(0));
}

std::optional<std::string> SqliteStore::ReadSave(const std::string& playerId, const std::string& name,
                                                 std::int64_t version) {
    Reader r(*this);
    // Zero or a negative version asks for the head: with the head at 7, version 0 reads 7. An
    // empty saved game comes back as an empty string, while nothing means there is no such
    // version.
    if (version <= 0) {
        Stmt h(r.db, "SELECT head_version FROM saves WHERE player_id = ? AND name = ?");
        h.Bind(1, playerId).Bind(2, name);
        if (!h.Step()) return std::nullopt;
        version = h.Int(0);
    }
    Stmt s(r.db, "SELECT data FROM save_versions WHERE player_id = ? AND name = ? AND version = ?");
    s.Bind(1, playerId).Bind(2, name).Bind(3, version);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// Must run under the writer's lock and inside the caller's transaction. The saves row goes in
// first because save_versions refers to it; its head_version of 0 names no version and stands only
// until CommitSave sets the real one. An existing row keeps its head.
SaveMeta SqliteStore::InsertVersion(const std::string& playerId, const std::string& name, const SaveMeta& meta,
                                    const std::string& data) {
    Stmt(db_, "INSERT INTO saves(player_id, name, head_version) VALUES (?, ?, 0) ON CONFLICT DO NOTHING")
        .Bind(1, playerId)
        .Bind(2, name)
        .Run();
    std::int64_t next = 1;
    {
        // Gives 1 for a new saved game and 16 when the highest stored version is 15. Pruning keeps
        // the highest versions, so their numbers are not given out again.
        Stmt s(db_, "SELECT coalesce(max(version), 0) + 1 FROM save_versions WHERE player_id = ? AND name = ?");
        s.Bind(1, playerId).Bind(2, name);
        if (s.Step()) next = s.Int(0);
    }
    // Name, version, time and size are set here, whatever the caller's meta holds; basedOn,
    // description, played time and summary are taken from it.
    SaveMeta m = meta;
    m.name = name;
    m.version = next;
    m.savedAt = NowMs();
    m.size = static_cast<std::int64_t>(data.size());
    Stmt(db_,
         "INSERT INTO save_versions(player_id, name, version, based_on, description, played_time_ms, saved_at, "
         "summary, data) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, playerId)
        .Bind(2, name)
        .Bind(3, m.version)
        .Bind(4, m.basedOn)
        .Bind(5, m.description)
        .Bind(6, m.playedTimeMs)
        .Bind(7, m.savedAt)
        .Bind(8, m.summary)
        .BindBlob(9, data)
        .Run();
    return m;
}

// Reads the old head, stores the new version, picks the head, prunes, and checks the cap last, all
// in one transaction. Say head 4 has 600000 ms played and a commit based on 3 arrives as version
// 5. With 500000 ms it is kept but 4 stays the head; with 700000 ms 5 becomes the head. Both
// report a conflict.
CommitResult SqliteStore::CommitSave(const std::string& playerId, const std::string& name, const SaveMeta& meta,
                                     const std::string& data, std::int64_t storageCap) {
    std::lock_guard lock(mutex_);
    Tx tx(db_);
    std::optional<SaveMeta> head;
    {
        // A first commit finds no row and leaves head empty, so it cannot conflict, whatever
        // basedOn says.
        Stmt s(db_, "SELECT head_version FROM saves WHERE player_id = ? AND name = ?");
        s.Bind(1, playerId).Bind(2, name);
        if (s.Step()) head = VersionMeta(db_, playerId, name, s.Int(0));
    }
    CommitResult r;
    r.committed = InsertVersion(playerId, name, meta, data);
    r.head = r.committed;
    // Two versions went apart (another device wrote since this one opened): the one with the
    // longer played time stays the head; the other is kept among the versions.
    if (head && meta.basedOn != head->version) {
        r.conflict = true;
        // On equal played time the present head stays. r.committed still describes the version
        // just stored, so the caller can tell the two apart.
        if (head->playedTimeMs >= meta.playedTimeMs) r.head = *head;
    }
    // Written before the pruning, which spares this version by number. If the head is 3 and
    // versions run up to 15, versions 6 to 15 stay and so does 3, which makes 11 rows for a
    // KeptVersions of 10.
    Stmt(db_, "UPDATE saves SET head_version = ? WHERE player_id = ? AND name = ?")
        .Bind(1, r.head.version)
        .Bind(2, playerId)
        .Bind(3, name)
        .Run();
    // Only the newest versions stay, and never the head.
    Stmt(db_,
         "DELETE FROM save_versions WHERE player_id = ?1 AND name = ?2 AND version <> ?3 AND version NOT IN "
         "(SELECT version FROM save_versions WHERE player_id = ?1 AND name = ?2 ORDER BY version DESC LIMIT ?4)")
        .Bind(1, playerId)
        .Bind(2, name)
        .Bind(3, r.head.version)
        .Bind(4, std::int64_t{KeptVersions})
        .Run();
    // The cap counts what stays: every kept version of every saved game of the player.
    if (storageCap < INT64_MAX) {
        // Summed after the insert and the pruning, so the new bytes count and the dropped ones do
        // not. A total equal to the cap passes: ten versions of 100 bytes under a cap of 1000
        // leave room for another 100, as the oldest goes.
        Stmt total(db_, "SELECT coalesce(sum(length(data)), 0) FROM save_versions WHERE player_id = ?");
        total.Bind(1, playerId);
        if (total.Step() && total.Int(0) > storageCap) {
            // A fresh result, because r describes a version that the rollback removes. The
            // rollback also brings back the pruned versions and the old head.
            CommitResult refused;
            refused.overQuota = true;
            return refused;  // the transaction rolls back
        }
    }
    tx.Commit();
    return r;
}

std::vector<SaveMeta> SqliteStore::Versions(const std::string& playerId, const std::string& name) {
    Reader r(*this);
    Stmt s(r.db, (std::string("SELECT ") + kMetaColumns +
                  " FROM save_versions WHERE player_id = ? AND name = ? ORDER BY version DESC")
                     .c_str());
    s.Bind(1, playerId).Bind(2, name);
    std::vector<SaveMeta> out;
    while (s.Step()) out.push_back(ReadMeta(s));
    return out;
}

// Copies the old version's figures and bytes, then commits them as a new version, so the version
// restored from is not altered. Nothing comes back when that version is not stored.
std::optional<SaveMeta> SqliteStore::RestoreVersion(const std::string& playerId, const std::string& name,
                                                    std::int64_t version) {
    std::optional<SaveMeta> old;
    std::string data;
    {
        // One lock covers both reads, so no commit can prune the version between them. The block
        // must end before CommitSave, which locks the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        old = VersionMeta(db_, playerId, name, version);
        if (!old) return std::nullopt;
        Stmt s(db_, "SELECT data FROM save_versions WHERE player_id = ? AND name = ? AND version = ?");
        s.Bind(1, playerId).Bind(2, name).Bind(3, version);
        if (!s.Step()) return std::nullopt;
        data = s.Text(0);
    }
    const auto head = OpenSave(playerId, name);
    SaveMeta meta = *old;
    // Naming the present head as the base makes this an ordinary commit and not a conflict. The
    // played time set below guards it afterwards: restoring a version of 300 ms over a head of 900
    // stores 901, so a device that still builds on the old head with 900 does not displace it.
    meta.basedOn = head ? head->version : 0;
    meta.description = "Restored version " + std::to_string(version) + ": " + old->description;
    // A restore is the operator's choice: it becomes the head whatever the played time.
    meta.playedTimeMs = std::max(old->playedTimeMs, head ? head->playedTimeMs + 1 : 0);
    // No cap is passed, so the default applies and a restore is not refused for its size.
    return CommitSave(playerId, name, meta, data).head;
}

// Holds ranksMutex_ through the load and through f, so f must be short and must not call WithRanks
// again. It stands above its callers because its return type is deduced from the body. Scores
// written other than through ReportScore would not reach a board already loaded.
template <class F>
auto SqliteStore::WithRanks(const std::string& board, F f) {
    std::lock_guard lock(ranksMutex_);
    auto it = ranks_.find(board);
    if (it == ranks_.end()) {
        // The board's first use: every score of it, once. Later reports keep it up to date.
        BoardRanks loaded;
        // Borrowed only for the load and given back before f runs. The board enters ranks_ after
        // its last row was read, so an error midway leaves no half-filled board behind.
        Reader r(*this);
        Stmt s(r.db, "SELECT player_id, score, updated_at FROM scores WHERE board = ?");
        s.Bind(1, board);
        while (s.Step()) loaded.Set(s.Text(0), s.Int(1), s.Int(2));
        it = ranks_.emplace(board, std::move(loaded)).first;
    }
    return f(it->second);
}

// The upsert writes only a strictly better score. With 500 stored, a report of 500 or 400 changes
// neither the score nor its time, so the player keeps the place earned by reaching it first; 700
// replaces both.
std::int64_t SqliteStore::ReportScore(const std::string& board, const std::string& playerId, std::int64_t score) {
    std::lock_guard lock(mutex_);
    Stmt(db_,
         "INSERT INTO scores(board, player_id, score, updated_at) VALUES (?1, ?2, ?3, ?4) "
         "ON CONFLICT(board, player_id) DO UPDATE SET score = excluded.score, updated_at = excluded.updated_at "
         "WHERE excluded.score > scores.score")
        .Bind(1, board)
        .Bind(2, playerId)
        .Bind(3, score)
        .Bind(4, NowMs())
        .Run();
    // Reads back what the row now holds, which may be an older and better score than the one
    // reported. The ranks get this score and time. The row is already committed, so a board
    // loading just now may include it, and setting the same key again does no harm.
    Stmt s(db_, "SELECT score, updated_at FROM scores WHERE board = ? AND player_id = ?");
    s.Bind(1, board).Bind(2, playerId);
    if (!s.Step()) return score;
    const std::int64_t best = s.Int(0), at = s.Int(1);
    // Under the writer's lock still, so two reports of one player reach the ranks in order.
    WithRanks(board, [&](BoardRanks& ranks) { ranks.Set(playerId, best, at); });
    return best;
}

// The rank is the place in the list, so equal scores get different ranks. The ORDER BY must stay
// the same as the key order in BoardRanks, or this list and Rank would disagree.
std::vector<BoardEntry> SqliteStore::Top(const std::string& board, int count) {
    Reader r(*this);
    Stmt s(r.db,
           "SELECT s.player_id, p.display_name, s.score FROM scores s JOIN players p ON p.id = s.player_id "
           "WHERE s.board = ? ORDER BY s.score DESC, s.updated_at, s.player_id LIMIT ?");
    s.Bind(1, board).Bind(2, std::int64_t{count});
    std::vector<BoardEntry> out;
    while (s.Step()) {
        BoardEntry e;
        e.rank = static_cast<std::int64_t>(out.size()) + 1;
        e.playerId = s.Text(0);
        e.displayName = s.Text(1);
        e.score = s.Int(2);
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<BoardEntry> SqliteStore::Rank(const std::string& board, const std::string& playerId) {
    // Done before a connection is borrowed here, because WithRanks may need one of its own to load
    // the board. A player without a score on the board ends the call at the next line.
    const auto rank = WithRanks(board, [&](BoardRanks& ranks) { return ranks.RankOf(playerId); });
    if (!rank) return std::nullopt;
    Reader r(*this);
    Stmt s(r.db,
           "SELECT me.score, p.display_name FROM scores me JOIN players p ON p.id = me.player_id "
           "WHERE me.board = ? AND me.player_id = ?");
    s.Bind(1, board).Bind(2, playerId);
    if (!s.Step()) return std::nullopt;
    BoardEntry e;
    e.score = s.Int(0);
    e.displayName = s.Text(1);
    e.rank = *rank;
    e.playerId = playerId;
    return e;
}

std::vector<BoardSummary> SqliteStore::Boards() {
    Reader r(*this);
    Stmt s(r.db, "SELECT board, count(*), max(score) FROM scores GROUP BY board ORDER BY board");
    std::vector<BoardSummary> out;
    while (s.Step()) out.push_back({s.Text(0), s.Int(1), s.Int(2)});
    return out;
}

}  // namespace quillmere::server
