// The chat's wire protocol, as both the game's client and the relay speak it.
#include <gtest/gtest.h>

#include "wire/ChatWire.h"

namespace quillmere::wire {
namespace {

TEST(ChatWire, RecordsComposeAndParseBackAndBadOnesAreRefused) {
    const ChatRecord fish{2, "g-bob", "Bob", 12, 1, 0, "Pike|s|5400"};
    const std::string text = ComposeRecord(fish);
    EXPECT_EQ(text, "2|m|g-bob|m|Bob|m|12|m|1|m|0|m|Pike|s|5400");
    const auto back = ParseRecord(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, "g-bob");
    EXPECT_EQ(back->level, 12);
    EXPECT_EQ(back->payload, "Pike|s|5400");
    const auto parts = SplitPayload(back->payload);
    EXPECT_EQ(parts.head, "Pike");
    EXPECT_EQ(parts.tail, "5400");
    EXPECT_FALSE(SplitPayload("plain").tail);
    // Refused in turn are three fields, eight fields, a level that is not a number, a negative
    // level and a ten-digit level. The last would still fit a 32-bit int, so the refusal does not
    // rest on integer overflow.
    for (const char* bad : {"1|m|a|m|b", "1|m|a|m|b|m|5|m|0|m|0|m|x|m|extra", "1|m|a|m|b|m|x5|m|0|m|0|m|hi",
                            "1|m|a|m|b|m|-5|m|0|m|0|m|hi", "1|m|a|m|b|m|1234567890|m|0|m|0|m|hi"})
        EXPECT_FALSE(ParseRecord(bad)) << bad;
    // A notice of the relay is a System record from nobody.
    EXPECT_EQ(RelayNotice(notice::Muted, "10"), "0|m|None|m|None|m|0|m|0|m|0|m|Muted|s|10");
}

TEST(ChatWire, FramesCarryTheirPrefixes) {
    EXPECT_EQ(AuthFrame("tok"), "<F0>tok");
    EXPECT_EQ(LoginFrame("g-ann", "Ann"), "<F1>g-ann/Ann");
    EXPECT_EQ(MessageFrame("1|m|x"), "<F2>1|m|x");
    EXPECT_EQ(MuteFrame("g-ann", 60), "<F3>g-ann/60");
}

TEST(ChatWire, Utf8ControlsAndNames) {
    EXPECT_TRUE(ValidUtf8("Привет 🐟 abc"));
    // In order: a lead byte alone, a three-byte sequence cut short, a UTF-16 surrogate, a code
    // point above U+10FFFF, an overlong form, a stray continuation byte and another lone lead
    // byte.
    for (const char* bad : {"\xC3", "\xE2\x82", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xC1\xBF", "\x80", "\xD0"})
        EXPECT_FALSE(ValidUtf8(bad)) << bad;
    EXPECT_TRUE(HasControlCharacters("a\x01z"));
    EXPECT_TRUE(HasControlCharacters("a\x7Fz"));
    EXPECT_FALSE(HasControlCharacters("Привет"));
    // The marks that frame and separate wire fields go one by one while the letters between them
    // stay, so "|m|" leaves its "m" behind.
    EXPECT_EQ(CleanName("<F2>An|m|n/a<color>"), "F2Anmnacolor");
    EXPECT_EQ(CleanName("tab\there"), "tabhere");
}

}  // namespace
}  // namespace quillmere::wire
