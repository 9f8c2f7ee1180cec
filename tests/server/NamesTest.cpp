// Display names: what a name may hold, and names that look alike, against the real server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common/Names.h"
#include "support/ServerProcess.h"

using json = nlohmann::json;
using quillmere::server::CheckDisplayName;
using quillmere::server::NameSkeleton;
using quillmere::testing::ServerProcess;

TEST(DisplayNames, LettersDigitsAndTheListedPunctuationWithNothingInvisible) {
    struct Case {
        const char* name;
        bool good;
    } cases[] = {
        {"Рыбак Иван", true},
        {"O'Neil \"Quote\"", true},
        {"a'; DROP TABLE--", true},
        {"José Müller", true},                  // precomposed letters
        {"Jose\xCC\x81 Mu\xCC\x88ller", true},  // a letter with a combining mark
        {"漁師の太郎", true},
        {"\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4", false},  // Hangul filler letters: a blank name
        {"Ann\xE3\x85\xA4", false},
        {"Ann\xE2\x80\x8B"
         "a",
         false},  // zero-width space
        {"Ann\xE2\x80\x8E"
         "a",
         false},  // left-to-right mark
        {"\xE2\x80\xAE"
         "nnA",
         false},                         // right-to-left override
        {"Ann\xF3\xA0\x81\x81", false},  // a tag character
        {"Ann\xC2\xA0"
         "Lee",
         false},                               // no-break space
        {"Ann\xE3\x80\x80Lee", false},         // ideographic space
        {"Z\xCC\xB6\xCC\xB6\xCC\xB6", false},  // stacked combining marks
        {"\xCC\x81"
         "Ann",
         false},  // a mark on no letter
        {"Ann  Lee", false},
        {"Ann\xF0\x9F\x90\x9F", false},  // an emoji
        {"Ann\xEF\xB8\x8F"
         "a",
         false},  // a variation selector
        {"ab", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckDisplayName(c.name).empty(), c.good) << c.name << ": " << CheckDisplayName(c.name);
    // Names that look alike share a skeleton; names that do not, do not.
    EXPECT_EQ(NameSkeleton("Angler"), NameSkeleton("\xD0\x90ngler"));  // Cyrillic А
    EXPECT_EQ(NameSkeleton("Angler"), NameSkeleton("angler"));
    EXPECT_EQ(NameSkeleton("Bill"), NameSkeleton("BiII"));  // capital i for l
    EXPECT_NE(NameSkeleton("Angler"), NameSkeleton("Anglers"));
}

TEST(DisplayNames, ANameThatLooksLikeAnothersIsNotTakenTwice) {
    ServerProcess server;
    httplib::Client c("127.0.0.1", server.port());
    auto signIn = [&](char key, const std::string& name) {
        auto r = c.Post("/v1/signin", json{{"device_key", std::string(64, key)}, {"display_name", name}}.dump(),
                        "application/json");
        return json::parse(r->body);
    };
    const json first = signIn('a', "Angler Bill");
    EXPECT_EQ(first["display_name"], "Angler Bill");
    // A muted player back under a new device key with the same name (or one that looks so).
    char key = 'b';
    for (const char* alike : {"Angler Bill", "angler bill", "\xD0\x90ngler BiII"}) {
        const json again = signIn(key++, alike);
        EXPECT_NE(again["display_name"], alike);
        EXPECT_EQ(again.value("display_name_refused", ""), "a name that looks like that is taken");
    }
    const json other = signIn('f', "Someone Else");
    auto rename = [&](const std::string& token, const std::string& name) {
        auto r = c.Put("/v1/me/name", {{"Authorization", "Bearer " + token}}, json{{"display_name", name}}.dump(),
                       "application/json");
        return r->status;
    };
    EXPECT_EQ(rename(other["token"], "ANGLER BiLL"), 409);
    EXPECT_EQ(rename(first["token"], "Angler BILL"), 200) << "the player's own name may change its look";
    EXPECT_EQ(rename(other["token"],
                     "Ann\xE2\x80\x8E"
                     "a"),
              400);
}
