/*
 * Routes each HTTP request to a handler, checks its session and input, calls the store and writes
 * a JSON answer. Handle asks Find for the route, then runs the handler, which normally begins with
 * Authorise; SignIn instead has an allowance per address, since its caller has no session yet. The
 * small helpers write the error answer themselves and return nothing, so a handler that gets
 * nothing back just returns. The rate buckets and the cached top lists are the state requests
 * share here, each behind its own mutex, and neither mutex is held during a store call.
 */
#include "service/GamesService.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/Names.h"
#include "common/Text.h"
#include "wire/JsonDepth.h"

namespace quillmere::server {

using json = nlohmann::json;

namespace {

// Sets only the status and the body, so headers already added, such as Retry-After, survive. dump
// throws when a string is not valid UTF-8; inside a handler that ends as the 500 of Handle.
void Answer(net::HttpResponse& res, int status, const json& body) {
    res.status = status;
    res.body = body.dump();
}

// The optional field names the input at fault, so a client can tell which value to correct. With
// an empty field the key is left out altogether.
void Error(net::HttpResponse& res, int status, const std::string& error, const std::string& field = {}) {
    json body{{"error", error}};
    if (!field.empty()) body["field"] = field;
    Answer(res, status, body);
}

// The body as a JSON object, or an answer of 413 / 400 and nothing.
std::optional<json> Body(const net::HttpRequest& req, net::HttpResponse& res, std::size_t cap) {
    // Size comes first as the cheapest test, then depth, and only then the parse. A body of
    // exactly cap bytes still passes.
    if (req.body.size() > cap) {
        Error(res, 413, "body too large (at most " + std::to_string(cap) + " bytes)");
        return std::nullopt;
    }
    // Deeper than any request of the game: refused before a tree is built or walked.
    if (!wire::JsonDepthWithin(req.body)) {
        Error(res, 400, "body nests too deep", "body");
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value rather than a throw, so
    // the client gets a 400 and not the 500 of Handle. Arrays and bare values are refused too,
    // because the field helpers look members up by name.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Error(res, 400, "body is not a JSON object", "body");
        return std::nullopt;
    }
    return body;
}

// A text field: present, a string, valid UTF-8 and at most max bytes; else a 400 naming it.
std::optional<std::string> TextField(const json& body, const char* name, std::size_t max, net::HttpResponse& res,
                                     bool required = true) {
    auto it = body.find(name);
    if (it == body.end()) {
        // An optional field that is absent comes back as an empty string, so callers cannot tell
        // it from one sent empty. SignIn relies on this for display_name and device.
        if (required) Error(res, 400, "missing field", name);
        return required ? std::nullopt : std::optional<std::string>(std::string());
    }
    if (!it->is_string()) {
        Error(res, 400, "must be a string", name);
        return std::nullopt;
    }
    std::string v = it->get<std::string>();
    // The limit counts bytes, not characters: with max 200, a text of two-byte letters may hold
    // 100 of them. When both tests fail, the length is the one reported.
    if (v.size() > max || !IsValidUtf8(v)) {
        Error(res, 400, v.size() > max ? "too long" : "not UTF-8", name);
        return std::nullopt;
    }
    return v;
}

// A whole number between min and max, both included; otherwise a 400 naming the field and nothing.
// The JSON type decides, so 5 passes while 5.0 and "5" are refused.
std::optional<std::int64_t> IntField(const json& body, const char* name, std::int64_t min, std::int64_t max,
                                     net::HttpResponse& res) {
    auto it = body.find(name);
    if (it == body.end() || !it->is_number_integer()) {
        Error(res, 400, it == body.end() ? "missing field" : "must be a whole number", name);
        return std::nullopt;
    }
    const auto v = it->get<std::int64_t>();
    if (v < min || v > max) {
        Error(res, 400, "out of range", name);
        return std::nullopt;
    }
    return v;
}

// The figures of a saved game: a flat object of the game's known fields, each of its type. It is
// stored as this server writes it again, never as the client sent it.
std::optional<std::string> SummaryField(const json& body, net::HttpResponse& res) {
    auto it = body.find("summary");
    // The summary is optional: without one the save is stored with an empty object, which MetaJson
    // can parse again later.
    if (it == body.end()) return std::string("{}");
    if (!it->is_object()) {
        Error(res, 400, "must be an object", "summary");
        return std::nullopt;
    }
    // Only checked values are copied into a fresh object, so nothing unknown reaches the store.
    // One bad or unknown key refuses the whole summary rather than being dropped silently. A new
    // figure needs a branch here before clients may send it.
    json out = json::object();
    for (const auto& [key, value] : it->items()) {
        const std::string field = "summary." + key;
        if (key == "level" || key == "experience" || key == "coins") {
            // The type test must come first, since get throws on a value that is not a number. The
            // upper bound, 9007199254740992, is itself allowed; up to there a double holds every
            // whole number exactly, which matters to JSON readers that keep numbers as doubles.
            if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
                value.get<std::int64_t>() > (std::int64_t{1} << 53)) {
                Error(res, 400, "must be a whole number from 0", field);
                return std::nullopt;
            }
            out[key] = value.get<std::int64_t>();
        } else if (key == "first_start") {
            if (!value.is_string() || value.get<std::string>().size() > 40 || !IsValidUtf8(value.get<std::string>())) {
                Error(res, 400, "must be a short text", field);
                return std::nullopt;
            }
            out[key] = value.get<std::string>();
        } else {
            Error(res, 400, "not a field of a summary", "summary." + key.substr(0, 40));
            return std::nullopt;
        }
    }
    return out.dump();
}

// The shape in which OpenSave, ReadSave and CommitSave all describe a saved game; a key changed
// here changes all three answers.
json MetaJson(const SaveMeta& m) {
    // The store keeps the summary as text, so it is parsed to be nested as JSON and not sent as a
    // quoted string. Text that does not parse becomes an empty object, and the rest of the answer
    // still goes out.
    json summary = json::parse(m.summary, nullptr, false);
    if (summary.is_discarded()) summary = json::object();
    return {{"name", m.name},
            {"version", m.version},
            {"based_on", m.basedOn},
            {"description", m.description},
            {"played_time_ms", m.playedTimeMs},
            {"saved_at", m.savedAt},
            {"size", m.size},
            {"summary", summary}};
}

bool Listed(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Skips the first character of the id and takes up to six after it: an id of "x0123456" gives
// "Angler 012345". The id must not be empty, or substr throws.
std::string DefaultName(const std::string& playerId) { return "Angler " + playerId.substr(1, 6); }

}  // namespace

// The store is held by reference and must outlive the service. The limits are not changed after
// this, which is why handlers on several threads read them without a lock.
GamesService::GamesService(Store& store, ServiceLimits limits) : store_(store), limits_(std::move(limits)) {}

namespace {
// "/v1/saves/NAME/data" -> {"v1", "saves", "NAME", "data"}; empty parts are kept, so "//" or a
// trailing "/" never matches a route.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    // A path that does not start with a slash gives no parts, and as each route has at least two,
    // it matches none.
    if (path.empty() || path[0] != '/') return out;
    std::size_t start = 1;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        out.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return out;
        start = slash + 1;
    }
}
}  // namespace

// Compares the path with each shape in turn and returns the first entry whose method fits as well.
// The handler is null when nothing fits, and the route's name then says which of the two refusals
// it is. The name argument is filled in along the way and means something only when a handler is
// returned.
GamesService::Route GamesService::Find(const std::string& method, const std::string& path, std::string& name) const {
    const auto seg = Segments(path);
    // A "*" accepts whatever stands in its place and copies it to name, even if a later part then
    // fails to match. Each shape has at most one "*", as there is only one name to fill.
    const auto is = [&](std::initializer_list<const char*> want) {
        if (seg.size() != want.size()) return false;
        std::size_t i = 0;
        for (const char* w : want) {
            if (*w != '*' && seg[i] != w) return false;
            if (*w == '*') name = seg[i];
            ++i;
        }
        return true;
    };
    using S = GamesService;
    struct Entry {
        const char* method;
        std::initializer_list<const char*> shape;
        Route route;
    };
    // Built on each call because the caps come from limits_. The pattern in the route, not the
    // real path, is what gets logged, so player input does not multiply the route names. Routes
    // with a cap of 0 are those whose handlers read no body.
    const Entry table[] = {
        {"POST", {"v1", "signin"}, {"/v1/signin", &S::SignIn, limits_.bodyCap}},
        {"POST", {"v1", "signout"}, {"/v1/signout", &S::SignOut, limits_.bodyCap}},
        {"GET", {"v1", "me"}, {"/v1/me", &S::Me, 0}},
        {"PUT", {"v1", "me", "name"}, {"/v1/me/name", &S::Rename, limits_.bodyCap}},
        {"GET", {"v1", "saves", "*"}, {"/v1/saves/{name}", &S::OpenSave, 0}},
        {"GET", {"v1", "saves", "*", "data"}, {"/v1/saves/{name}/data", &S::ReadSave, 0}},
        {"POST", {"v1", "saves", "*"}, {"/v1/saves/{name}", &S::CommitSave, limits_.CommitBodyCap()}},
        {"POST",
         {"v1", "leaderboards", "*", "scores"},
         {"/v1/leaderboards/{board}/scores", &S::ReportScore, limits_.bodyCap}},
        {"GET", {"v1", "leaderboards", "*"}, {"/v1/leaderboards/{board}", &S::ReadBoard, 0}},
    };
    bool pathKnown = false;
    for (const auto& e : table) {
        // A fitting path with the wrong method does not end the search, since another entry may
        // share the path: GET and POST on a saved game are two entries. Only after the whole table
        // does a known path turn into "method not allowed".
        if (!is(e.shape)) continue;
        pathKnown = true;
        if (method == e.method) return e.route;
    }
    return {pathKnown ? "method not allowed" : "unknown", nullptr, 0};
}

std::size_t GamesService::BodyCap(const std::string& method, const std::string& path) const {
    std::string name;
    const Route r = Find(method, path, name);
    // Without a handler the route's cap is 0, so the ordinary cap is given instead. The test is on
    // the handler and not on the cap, because 0 is a real answer for the GET routes.
    return r.handler ? r.bodyCap : limits_.bodyCap;
}

net::HttpResponse GamesService::Handle(const net::HttpRequest& req) {
    net::HttpResponse res;
    std::string name;
    const Route route = Find(req.method, req.path, name);
    // Set before anything can fail, so refusals and errors carry a route name as well.
    res.route = route.name;
    if (!route.handler) {
        // Wrapped in a std::string so that the text is compared; two plain char pointers would
        // compare addresses. The word must stay the same as the one Find returns.
        Error(res, route.name == std::string("unknown") ? 404 : 405,
              route.name == std::string("unknown") ? "no such path" : "method not allowed");
        return res;
    }
    // The one place where exceptions from handlers and the store stop. Headers set before the
    // throw are cleared and the body replaced, so no half-built answer goes out; the exception's
    // text goes to the log only.
    try {
        (this->*route.handler)(req, res, name);
    } catch (const std::exception& e) {
        spdlog::error("request={} {} {}: {}", req.requestId, req.method, route.name, e.what());
        res.headers.clear();
        Error(res, 500, "internal error");
    }
    return res;
}

std::size_t GamesService::Sweep() {
    const auto now = std::chrono::steady_clock::now();
    // Dropping a bucket is harmless only if it would have refilled, because Allow starts a new one
    // at full burst. By default sign-ins take longest: 300 tokens at 5 a second is exactly 60
    // seconds. A larger burst or a slower rate needs a longer idle time here.
    std::lock_guard lock(bucketsMutex_);
    // A bucket idle for a minute is full again anyway: it goes, so the table stays small.
    for (auto it = buckets_.begin(); it != buckets_.end();)
        it = now - it->second.last > std::chrono::minutes(1) ? buckets_.erase(it) : std::next(it);
    return buckets_.size();
}

bool GamesService::Allow(const std::string& key, double perSecond, double burst) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(bucketsMutex_);
    // try_emplace leaves an existing bucket alone, so only the first request of a key starts with
    // the full burst. Callers put a word before the id or address, which keeps their buckets apart
    // in the one map.
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst, now});
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    // Refills for the time passed, never beyond the burst. With 20 a second and a burst of 60,
    // sixty requests at one instant pass and the next is refused; 0.05 seconds later one token is
    // back. A refused request takes no token, so the refill goes on.
    b.tokens = std::min(burst, b.tokens + elapsed * perSecond);
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

namespace {
std::optional<std::string> BearerToken(const std::string& header) {
    const std::string prefix = "Bearer ";
    // rfind from position 0 is a starts-with test, and it is case-sensitive. A token over 128
    // characters counts as none, so it never reaches the store.
    if (header.rfind(prefix, 0) != 0 || header.size() > prefix.size() + 128) return std::nullopt;
    return header.substr(prefix.size());
}
}  // namespace

std::optional<SessionInfo> GamesService::Authorise(const net::HttpRequest& req, net::HttpResponse& res) {
    const auto token = BearerToken(req.authorization);
    // Guessing tokens costs: an address that keeps sending unknown ones is slowed down.
    auto unknown = [&](const char* why) {
        // Requests without a token draw on this allowance too. It is used only after the lookup
        // has failed, so a player with a good session is not held back by others at the same
        // address.
        if (!Allow("unknown token " + req.clientAddress, limits_.unknownTokenPerSecond, limits_.unknownTokenBurst)) {
            res.headers.emplace_back("Retry-After", "1");
            Error(res, 429, "too many requests without a valid session");
        } else {
            Error(res, 401, why);
        }
        return std::nullopt;
    };
    if (!token) return unknown("sign in first");
    auto session = store_.FindSession(*token);
    if (!session) return unknown("the session is unknown or has expired");
    // Recorded before the rate check, so a 429 also carries the player it was given to.
    res.playerId = session->playerId;
    // The allowance follows the player, however many sessions it holds.
    if (!Allow("player " + session->playerId, limits_.ratePerSecond, limits_.rateBurst)) {
        res.headers.emplace_back("Retry-After", "1");
        Error(res, 429, "too many requests");
        return std::nullopt;
    }
    return session;
}

void GamesService::SignOut(const net::HttpRequest& req, net::HttpResponse& res, const std::string&) {
    auto s = Authorise(req, res);
    if (!s) return;
    // The token can be taken without a check: Authorise succeeds only if this same header yielded
    // one.
    store_.EndSession(*BearerToken(req.authorization));
    Answer(res, 200, {{"player_id", s->playerId}, {"signed_out", true}});
}

void GamesService::SignIn(const net::HttpRequest& req, net::HttpResponse& res, const std::string&) {
    // New players cost a row each: one address may not make them without end.
    if (!Allow("address " + req.clientAddress, limits_.signInPerSecond, limits_.signInBurst)) {
        res.headers.emplace_back("Retry-After", "1");
        return Error(res, 429, "too many sign-ins");
    }
    auto body = Body(req, res, limits_.bodyCap);
    if (!body) return;
    auto key = TextField(*body, "device_key", 64, res);
    if (!key) return;
    // All the input is checked before the store is called, so a request refused with a 400 creates
    // no player.
    if (!IsHexKey(*key)) return Error(res, 400, "must be 64 lowercase hex digits", "device_key");
    auto wanted = TextField(*body, "display_name", 200, res, false);
    if (!wanted) return;
    // The device signing in (a label the game keeps per installation): its older sessions end.
    auto device = TextField(*body, "device", 64, res, false);
    if (!device) return;
    if (!device->empty() && !IsPlainName(*device)) return Error(res, 400, "not a device label", "device");
    // The wanted name is checked even for a returning player, though only a new one is given it;
    // Rename is the way to change it later.
    if (!wanted->empty()) {
        if (auto why = CheckDisplayName(*wanted); !why.empty())
            return Error(res, 400, "display name " + why, "display_name");
    }
    bool created = false;
    // The store needs some name at once, while the default one is made from the id, which exists
    // only after this call. Hence the placeholder, replaced below when the player is new.
    Player p = store_.SignIn(*key, "Angler", created);
    // A new player takes the name it asked for unless another's looks the same; then it is
    // made with the default name, and the answer says why.
    bool nameTaken = false;
    if (created) {
        p.displayName = wanted->empty() ? DefaultName(p.id) : *wanted;
        if (!store_.SetDisplayName(p.id, p.displayName)) {
            nameTaken = true;
            p.displayName = DefaultName(p.id);
            store_.SetDisplayName(p.id, p.displayName);
        }
    }
    const std::string token = RandomHex(32);
    // Kept in milliseconds while the lifetime is set in seconds: the default 2592000 seconds adds
    // 2592000000.
    const std::int64_t expires = NowMs() + limits_.sessionTtlSeconds * 1000;
    store_.AddSession(token, p.id, expires, *device, limits_.sessionsPerPlayer);
    if (created) spdlog::info("new player {}", p.id);
    json answer{{"player_id", p.id}, {"display_name", p.displayName}, {"role", RoleName(p.role)},
                {"token", token},    {"expires_at", expires},         {"created", created}};
    if (nameTaken) answer["display_name_refused"] = "a name that looks like that is taken";
    Answer(res, created ? 201 : 200, answer);
}

void GamesService::Me(const net::HttpRequest& req, net::HttpResponse& res, const std::string&) {
    auto s = Authorise(req, res);
    if (!s) return;
    Answer(res, 200,
           {{"player_id", s->playerId},
            {"display_name", s->displayName},
            {"role", RoleName(s->role)},
            {"expires_at", s->expiresAt}});
}

void GamesService::Rename(const net::HttpRequest& req, net::HttpResponse& res, const std::string&) {
    auto s = Authorise(req, res);
    if (!s) return;
    auto body = Body(req, res, limits_.bodyCap);
    if (!body) return;
    auto name = TextField(*body, "display_name", 200, res);
    if (!name) return;
    if (auto why = CheckDisplayName(*name); !why.empty()) return Error(res, 400, "display name " + why, "display_name");
    // The store decides whether the name is free in the same call that sets it; a separate check
    // beforehand would let two players pass it together.
    if (!store_.SetDisplayName(s->playerId, *name))
        return Error(res, 409, "a name that looks like that is taken", "display_name");
    Answer(res, 200, {{"player_id", s->playerId}, {"display_name", *name}});
}

void GamesService::OpenSave(const net::HttpRequest& req, net::HttpResponse& res, const std::string& name) {
    auto s = Authorise(req, res);
    if (!s) return;
    if (!IsPlainName(name)) return Error(res, 400, "not a saved-game name", "name");
    // A well-formed name is still refused unless it is on the configured list, which bounds how
    // many different saves a player can create.
    if (!Listed(limits_.saveNames, name))
        return Error(res, 403, "saved games are kept only under the game's names", "name");
    auto meta = store_.OpenSave(s->playerId, name);
    if (!meta) return Error(res, 404, "no saved game of that name");
    Answer(res, 200, MetaJson(*meta));
}

void GamesService::ReadSave(const net::HttpRequest& req, net::HttpResponse& res, const std::string& name) {
    auto s = Authorise(req, res);
    if (!s) return;
    if (!IsPlainName(name)) return Error(res, 400, "not a saved-game name", "name");
    if (!Listed(limits_.saveNames, name))
        return Error(res, 403, "saved games are kept only under the game's names", "name");
    std::int64_t version = 0;
    if (std::string text; net::QueryValue(req.query, "version", text)) {
        // Fifteen digits at most always fit in 64 bits, so stoll below cannot overflow, and digits
        // only means it cannot throw or give a negative number.
        if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos)
            return Error(res, 400, "must be a whole number", "version");
        version = std::stoll(text);
    }
    // Version 0, or none given, means the current save: its details are read first and the data is
    // then fetched by that very version, so both belong together even if a commit lands in
    // between. An explicit version skips the details, and the answer holds just name, version and
    // data.
    auto meta = version > 0 ? std::optional<SaveMeta>() : store_.OpenSave(s->playerId, name);
    auto data = store_.ReadSave(s->playerId, name, meta ? meta->version : version);
    if (!data) return Error(res, 404, "no saved game of that name");
    json body = meta ? MetaJson(*meta) : json{{"name", name}, {"version", version}};
    body["data"] = Base64Encode(*data);
    Answer(res, 200, body);
}

void GamesService::CommitSave(const net::HttpRequest& req, net::HttpResponse& res, const std::string& name) {
    auto s = Authorise(req, res);
    if (!s) return;
    if (!IsPlainName(name)) return Error(res, 400, "not a saved-game name", "name");
    if (!Listed(limits_.saveNames, name))
        return Error(res, 403, "saved games are kept only under the game's names", "name");
    // Base64 makes the body larger than the save, hence the wider cap: by default 3145728 bytes of
    // save become 4194304 characters, and 16392 more bytes are left for the rest.
    auto body = Body(req, res, limits_.CommitBodyCap());
    if (!body) return;
    SaveMeta meta;
    auto description = TextField(*body, "description", 200, res);
    if (!description) return;
    auto played = IntField(*body, "played_time_ms", 0, std::int64_t{1} << 50, res);
    if (!played) return;
    auto basedOn = IntField(*body, "based_on", 0, std::int64_t{1} << 50, res);
    if (!basedOn) return;
    auto data64 = TextField(*body, "data", limits_.CommitBodyCap(), res);
    if (!data64) return;
    auto data = Base64Decode(*data64);
    if (!data) return Error(res, 400, "not Base64", "data");
    // The limit on the save applies to the decoded bytes; the caps before it only bound the text
    // that carries them.
    if (data->size() > limits_.saveCap) return Error(res, 413, "saved game too large", "data");
    auto summary = SummaryField(*body, res);
    if (!summary) return;
    meta.summary = *summary;
    meta.description = *description;
    meta.playedTimeMs = *played;
    meta.basedOn = *basedOn;
    const CommitResult r = store_.CommitSave(s->playerId, name, meta, *data, limits_.storageCap);
    if (r.overQuota)
        return Error(res, 413, "the player's saved games would pass " + std::to_string(limits_.storageCap) + " bytes",
                     "data");
    // The details describe the head the store reports, while committed_version is the version just
    // written. The two can differ, so a client should read both along with the conflict flag.
    json answer = MetaJson(r.head);
    answer["committed_version"] = r.committed.version;
    answer["conflict"] = r.conflict;
    Answer(res, 200, answer);
}

void GamesService::ReportScore(const net::HttpRequest& req, net::HttpResponse& res, const std::string& name) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string& board = name;
    if (!IsPlainName(board)) return Error(res, 400, "not a board name", "board");
    if (!Listed(limits_.boards, board)) return Error(res, 404, "no such leaderboard", "board");
    auto body = Body(req, res, limits_.bodyCap);
    if (!body) return;
    auto score = IntField(*body, "score", 0, 999999999999LL, res);
    if (!score) return;
    const std::int64_t best = store_.ReportScore(board, s->playerId, *score);
    {
        std::lock_guard lock(topMutex_);
        // Must come after the store has the score: erased earlier, a reader could cache the old
        // list again before the write.
        top_.erase(board);  // the next read takes the new top list
    }
    auto rank = store_.Rank(board, s->playerId);
    // A rank of 0 stands for no rank found.
    Answer(res, 200, {{"board", board}, {"best", best}, {"rank", rank ? rank->rank : 0}});
}

// Every player reads the same top list: it is kept for a second (or until a score is reported
// to the board), so a crowd reading the board costs the store one query a second.
json GamesService::TopEntries(const std::string& board) {
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(topMutex_);
        auto it = top_.find(board);
        if (it != top_.end() && now - it->second.at < std::chrono::seconds(1)) return it->second.entries;
    }
    // Built without the lock, so a slow query does not hold up readers of other boards or a score
    // report. The entry is dated from before the query, so its second includes the time the query
    // took.
    json entries = json::array();
    for (const auto& e : store_.Top(board, 50))
        entries.push_back(
            {{"rank", e.rank}, {"player_id", e.playerId}, {"display_name", e.displayName}, {"score", e.score}});
    std::lock_guard lock(topMutex_);
    top_[board] = {entries, now};
    return entries;
}

void GamesService::ReadBoard(const net::HttpRequest& req, net::HttpResponse& res, const std::string& name) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string& board = name;
    if (!IsPlainName(board)) return Error(res, 400, "not a board name", "board");
    if (!Listed(limits_.boards, board)) return Error(res, 404, "no such leaderboard", "board");
    // The player's own entry is read fresh and stays null without a score. The list may be up to a
    // second old, so the two can briefly disagree.
    json answer{{"board", board}, {"entries", TopEntries(board)}, {"own", nullptr}};
    if (auto own = store_.Rank(board, s->playerId))
        answer["own"] = {{"rank", own->rank},
                         {"player_id", own->playerId},
                         {"display_name", own->displayName},
                         {"score", own->score}};
    Answer(res, 200, answer);
}

}  // namespace quillmere::server
