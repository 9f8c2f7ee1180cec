// Fuzz target: the games service's answers as the game's client reads them. First line the
// kind of answer (signin, meta, commit, data, board, error), the rest its body. Whatever the
// body holds, reading never throws or crashes, and a read answer keeps the promises the game
// relies on: a token of a sensible size, no negative version, rank or score.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "services/ServiceAnswers.h"

using namespace quillmere;
using fuzz::Require;

namespace {
void CheckMeta(const CloudMeta& m, std::string_view body) {
    Require(m.version >= 0 && m.playedTimeMs >= 0 && m.savedAt >= 0, "a read saved game has no negative figure", body);
    Require(m.summary.level >= 0 && m.summary.coins >= 0 && m.summary.experience >= 0,
            "a read summary has no negative figure", body);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = input.find('\n');
    const std::string_view kind = input.substr(0, eol),
                           body = eol == std::string_view::npos ? "" : input.substr(eol + 1);
    if (kind == "signin") {
        const auto a = answers::SignIn(body);
        Require(a.value.has_value() != !a.why.empty(), "an answer is read or refused with a reason", body);
        if (a)
            Require(!a.value->token.empty() && a.value->token.size() <= 128, "a read token has a sensible size", body);
        fuzz::Trace(a ? "signin read" : "signin refused: " + a.why);
    } else if (kind == "meta") {
        const auto a = answers::Meta(body);
        if (a) CheckMeta(*a.value, body);
        fuzz::Trace(a ? "meta read" : "meta refused: " + a.why);
    } else if (kind == "commit") {
        const auto a = answers::Commit(body);
        if (a) CheckMeta(a.value->meta, body);
        fuzz::Trace(a ? "commit read" : "commit refused: " + a.why);
    } else if (kind == "data") {
        const auto a = answers::SaveData(body);
        if (a) CheckMeta(a.value->meta, body);
        fuzz::Trace(a ? "data read" : "data refused: " + a.why);
    } else if (kind == "board") {
        const auto a = answers::Board(body);
        if (a) {
            for (const auto& row : a.value->top)
                Require(row.rank >= 0 && row.score >= 0, "a read leaderboard row has no negative figure", body);
        }
        fuzz::Trace(a ? "board read" : "board refused: " + a.why);
    } else {
        const auto e = answers::Error(body);
        fuzz::Trace(e ? "error: " + *e : "no error text");
    }
    return 0;
}
