#include "service/GamesService.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

#include "common/Text.h"

namespace quillmere::server {

using json = nlohmann::json;

namespace {

void Answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Error(httplib::Response& res, int status, const std::string& error, const std::string& field = {}) {
    json body{{"error", error}};
    if (!field.empty()) body["field"] = field;
    Answer(res, status, body);
}

// The body as a JSON object, or an answer of 413 / 400 and nothing.
std::optional<json> Body(const httplib::Request& req, httplib::Response& res, std::size_t cap) {
    if (req.body.size() > cap) {
        Error(res, 413, "body too large (at most " + std::to_string(cap) + " bytes)");
        return std::nullopt;
    }
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Error(res, 400, "body is not a JSON object", "body");
        return std::nullopt;
    }
    return body;
}

// A text field: present, a string, valid UTF-8 and at most max bytes; else a 400 naming it.
std::optional<std::string> TextField(const json& body, const char* name, std::size_t max, httplib::Response& res,
                                     bool required = true) {
    auto it = body.find(name);
    if (it == body.end()) {
        if (required) Error(res, 400, "missing field", name);
        return required ? std::nullopt : std::optional<std::string>(std::string());
    }
    if (!it->is_string()) {
        Error(res, 400, "must be a string", name);
        return std::nullopt;
    }
    std::string v = it->get<std::string>();
    if (v.size() > max || !IsValidUtf8(v)) {
        Error(res, 400, v.size() > max ? "too long" : "not UTF-8", name);
        return std::nullopt;
    }
    return v;
}

std::optional<std::int64_t> IntField(const json& body, const char* name, std::int64_t min, std::int64_t max,
                                     httplib::Response& res) {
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

json MetaJson(const SaveMeta& m) {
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

std::string DefaultName(const std::string& playerId) { return "Angler " + playerId.substr(1, 6); }

}  // namespace

GamesService::GamesService(Store& store, ServiceLimits limits) : store_(store), limits_(limits) {}

void GamesService::Register(httplib::Server& http) {
    auto bind = [this](void (GamesService::*f)(const httplib::Request&, httplib::Response&)) {
        return [this, f](const httplib::Request& req, httplib::Response& res) {
            try {
                (this->*f)(req, res);
            } catch (const std::exception& e) {
                spdlog::error("{} {}: {}", req.method, req.path, e.what());
                Error(res, 500, "internal error");
            }
        };
    };
    http.Post("/v1/signin", bind(&GamesService::SignIn));
    http.Get("/v1/me", bind(&GamesService::Me));
    http.Put("/v1/me/name", bind(&GamesService::Rename));
    http.Get(R"(/v1/saves/([^/]+))", bind(&GamesService::OpenSave));
    http.Get(R"(/v1/saves/([^/]+)/data)", bind(&GamesService::ReadSave));
    http.Post(R"(/v1/saves/([^/]+))", bind(&GamesService::CommitSave));
    http.Post(R"(/v1/leaderboards/([^/]+)/scores)", bind(&GamesService::ReportScore));
    http.Get(R"(/v1/leaderboards/([^/]+))", bind(&GamesService::ReadBoard));
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) {
            const char* what = res.status == 413   ? "body too large"
                               : res.status == 404 ? "no such path"
                                                   : "bad request";
            Error(res, res.status, what);
        }
    });
}

bool GamesService::Allow(const std::string& key, double perSecond, double burst) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(bucketsMutex_);
    // Buckets of sessions idle for a minute are full again anyway: they go, so the table stays small.
    if (buckets_.size() > 20000) {
        for (auto it = buckets_.begin(); it != buckets_.end();)
            it = now - it->second.last > std::chrono::minutes(1) ? buckets_.erase(it) : std::next(it);
    }
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst, now});
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    b.tokens = std::min(burst, b.tokens + elapsed * perSecond);
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

std::optional<SessionInfo> GamesService::Authorise(const httplib::Request& req, httplib::Response& res) {
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    if (header.rfind(prefix, 0) != 0 || header.size() > prefix.size() + 128) {
        Error(res, 401, "sign in first");
        return std::nullopt;
    }
    const std::string token = header.substr(prefix.size());
    auto session = store_.FindSession(token);
    if (!session) {
        Error(res, 401, "the session is unknown or has expired");
        return std::nullopt;
    }
    if (!Allow(Sha256Hex(token), limits_.ratePerSecond, limits_.rateBurst)) {
        res.set_header("Retry-After", "1");
        Error(res, 429, "too many requests");
        return std::nullopt;
    }
    return session;
}

void GamesService::SignIn(const httplib::Request& req, httplib::Response& res) {
    // New players cost a row each: one address may not make them without end.
    if (!Allow("address " + req.remote_addr, limits_.signInPerSecond, limits_.signInBurst)) {
        res.set_header("Retry-After", "1");
        return Error(res, 429, "too many sign-ins");
    }
    auto body = Body(req, res, limits_.bodyCap);
    if (!body) return;
    auto key = TextField(*body, "device_key", 64, res);
    if (!key) return;
    if (!IsHexKey(*key)) return Error(res, 400, "must be 64 lowercase hex digits", "device_key");
    auto wanted = TextField(*body, "display_name", 200, res, false);
    if (!wanted) return;
    if (!wanted->empty()) {
        if (auto why = CheckDisplayName(*wanted); !why.empty())
            return Error(res, 400, "display name " + why, "display_name");
    }
    bool created = false;
    Player p = store_.SignIn(*key, wanted->empty() ? std::string("Angler") : *wanted, created);
    if (created && wanted->empty()) {
        p.displayName = DefaultName(p.id);
        store_.SetDisplayName(p.id, p.displayName);
    }
    const std::string token = RandomHex(32);
    const std::int64_t expires = NowMs() + limits_.sessionTtlSeconds * 1000;
    store_.AddSession(token, p.id, expires);
    if (created) spdlog::info("new player {}", p.id);
    Answer(res, created ? 201 : 200,
           {{"player_id", p.id},
            {"display_name", p.displayName},
            {"role", RoleName(p.role)},
            {"token", token},
            {"expires_at", expires},
            {"created", created}});
}

void GamesService::Me(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    Answer(res, 200,
           {{"player_id", s->playerId},
            {"display_name", s->displayName},
            {"role", RoleName(s->role)},
            {"expires_at", s->expiresAt}});
}

void GamesService::Rename(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    auto body = Body(req, res, limits_.bodyCap);
    if (!body) return;
    auto name = TextField(*body, "display_name", 200, res);
    if (!name) return;
    if (auto why = CheckDisplayName(*name); !why.empty()) return Error(res, 400, "display name " + why, "display_name");
    store_.SetDisplayName(s->playerId, *name);
    Answer(res, 200, {{"player_id", s->playerId}, {"display_name", *name}});
}

void GamesService::OpenSave(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string name = req.matches[1];
    if (!IsPlainName(name)) return Error(res, 400, "not a saved-game name", "name");
    auto meta = store_.OpenSave(s->playerId, name);
    if (!meta) return Error(res, 404, "no saved game of that name");
    Answer(res, 200, MetaJson(*meta));
}

void GamesService::ReadSave(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string name = req.matches[1];
    if (!IsPlainName(name)) return Error(res, 400, "not a saved-game name", "name");
    std::int64_t version = 0;
    if (req.has_param("version")) {
        try {
            version = std::stoll(req.get_param_value("version"));
        } catch (const std::exception&) {
            return Error(res, 400, "must be a whole number", "version");
        }
    }
    auto meta = version > 0 ? std::optional<SaveMeta>() : store_.OpenSave(s->playerId, name);
    auto data = store_.ReadSave(s->playerId, name, meta ? meta->version : version);
    if (!data) return Error(res, 404, "no saved game of that name");
    json body = meta ? MetaJson(*meta) : json{{"name", name}, {"version", version}};
    body["data"] = Base64Encode(*data);
    Answer(res, 200, body);
}

void GamesService::CommitSave(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string name = req.matches[1];
    if (!IsPlainName(name)) return Error(res, 400, "not a saved-game name", "name");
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
    if (data->size() > limits_.saveCap) return Error(res, 413, "saved game too large", "data");
    if (auto it = body->find("summary"); it != body->end()) {
        if (!it->is_object()) return Error(res, 400, "must be an object", "summary");
        meta.summary = it->dump();
        if (meta.summary.size() > 1024) return Error(res, 400, "too long", "summary");
    } else {
        meta.summary = "{}";
    }
    meta.description = *description;
    meta.playedTimeMs = *played;
    meta.basedOn = *basedOn;
    const CommitResult r = store_.CommitSave(s->playerId, name, meta, *data);
    json answer = MetaJson(r.head);
    answer["committed_version"] = r.committed.version;
    answer["conflict"] = r.conflict;
    Answer(res, 200, answer);
}

void GamesService::ReportScore(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string board = req.matches[1];
    if (!IsPlainName(board)) return Error(res, 400, "not a board name", "board");
    auto body = Body(req, res, limits_.bodyCap);
    if (!body) return;
    auto score = IntField(*body, "score", 0, 999999999999LL, res);
    if (!score) return;
    const std::int64_t best = store_.ReportScore(board, s->playerId, *score);
    auto rank = store_.Rank(board, s->playerId);
    Answer(res, 200, {{"board", board}, {"best", best}, {"rank", rank ? rank->rank : 0}});
}

void GamesService::ReadBoard(const httplib::Request& req, httplib::Response& res) {
    auto s = Authorise(req, res);
    if (!s) return;
    const std::string board = req.matches[1];
    if (!IsPlainName(board)) return Error(res, 400, "not a board name", "board");
    json entries = json::array();
    for (const auto& e : store_.Top(board, 50))
        entries.push_back(
            {{"rank", e.rank}, {"player_id", e.playerId}, {"display_name", e.displayName}, {"score", e.score}});
    json answer{{"board", board}, {"entries", entries}, {"own", nullptr}};
    if (auto own = store_.Rank(board, s->playerId))
        answer["own"] = {{"rank", own->rank},
                         {"player_id", own->playerId},
                         {"display_name", own->displayName},
                         {"score", own->score}};
    Answer(res, 200, answer);
}

}  // namespace quillmere::server
