#pragma once
// What the games service answers, read with a check of every field's type: an answer that is
// not the JSON the game expects (too deep, a text where a number belongs, a field missing) is
// refused with the reason, never thrown out of the client's worker thread. No network here:
// text in, values out, so the readers are tested and fuzzed on their own.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/GamesClient.h"

namespace quillmere {

// A value read from an answer, or why the answer was refused.
template <class T>
struct Answered {
    std::optional<T> value;
    std::string why;  // empty when value is there
    explicit operator bool() const { return value.has_value(); }
};

struct SignInAnswer {
    GpPlayer player;
    std::string token;
};

struct CommitAnswer {
    CloudMeta meta;
    bool conflict = false;
};

struct SaveDataAnswer {
    CloudMeta meta;
    std::string data64;  // the bytes in Base64, decoded by the caller
};

namespace answers {
Answered<SignInAnswer> SignIn(std::string_view body);
// The metadata of a saved game (open, read and commit answers all carry it).
Answered<CloudMeta> Meta(std::string_view body);
Answered<CommitAnswer> Commit(std::string_view body);
Answered<SaveDataAnswer> SaveData(std::string_view body);
Answered<BoardPage> Board(std::string_view body);
// The "error" text of a refusal, or nothing when the body has none of the right type.
std::optional<std::string> Error(std::string_view body);
}  // namespace answers

}  // namespace quillmere
