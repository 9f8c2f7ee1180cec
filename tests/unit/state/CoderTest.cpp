/*
 * Checks that text enciphered by Coder reads back unchanged, that damaged input gives "ERROR", and
 * that the cipher text stays the same for a given pass phrase. It also checks which overrides
 * GameSettings accepts. The two meet in the pass phrase, a setting that the key is made from. Both
 * keep static state, so tests that change it put it back before they end.
 */
#include <gtest/gtest.h>

#include "state/Coder.h"
#include "state/GameSettings.h"

using namespace quillmere;

TEST(Coder, RoundTripsAnyTextIncludingEmptyAndCyrillic) {
    for (const std::string& x :
         std::vector<std::string>{"", "0", "1250", "12.03.2026", "Щука#Gen#None", std::string(1000, 'x')}) {
        std::string enc = Coder::Encrypt(x);
        EXPECT_NE(enc, "ERROR");
        EXPECT_EQ(Coder::Decrypt(enc), x) << x;
    }
}

TEST(Coder, AnswersErrorForAnythingThatIsNotAValidCipherText) {
    std::string good = Coder::Encrypt("secret");
    // "secret" is 6 bytes, padded to one block of 8, which Base64 writes as 12 characters. Cutting
    // 12 off leaves nothing, so wrongBlock is a single well-formed block whose padding does not
    // fit after decryption.
    std::string wrongBlock = good.substr(0, good.size() - 12) + "AAAAAAAAAAA=";
    for (const std::string& bad : std::vector<std::string>{"", "abc", "!!!!", "AAAA", wrongBlock})
        EXPECT_EQ(Coder::Decrypt(bad), "ERROR") << bad;
}

TEST(Coder, TheKeyIsTheMd5OfThePassPhraseSetting) {
    // Known answers for the designed pass phrase, made with the openssl tool (two-key Triple DES
    // in ECB mode, the key the MD5 of "5172__", PKCS#7, Base64): saves and cloud saves of other
    // installations must read back.
    struct Case {
        std::string plain, cipher;
    };
    const Case known[] = {{"0", "4m8WPKs86EA="},
                          {"1250", "NpLCL/X+TeY="},
                          {"", "u5mOGPofgd0="},
                          {"12.03.2026 Щука", "FU+pWUBNrGgpMHXRfS+SSY5be1hskQ3e"}};
    for (const auto& k : known) {
        EXPECT_EQ(Coder::Encrypt(k.plain), k.cipher) << k.plain;
        EXPECT_EQ(Coder::Decrypt(k.cipher), k.plain) << k.cipher;
    }
    std::string designed = Coder::Encrypt("0");
    Coder::SetPassPhrase("another");
    EXPECT_NE(Coder::Encrypt("0"), designed);
    // Only "not the old text" is required, because a wrong key can by chance produce valid padding
    // and so something other than "ERROR".
    EXPECT_EQ(Coder::Decrypt(designed) == "0", false);
    // The pass phrase is shared by the whole program, so it is set back for the tests that follow.
    Coder::SetPassPhrase(GameSettings::GetText("CoderPassPhrase"));
    EXPECT_EQ(Coder::Decrypt(designed), "0");
}

TEST(GameSettings, DefaultsFileOverrideAndBadValues) {
    GameSettings::ResetForTests();
    EXPECT_EQ(GameSettings::GetText("CoderPassPhrase"), "5172__");
    EXPECT_EQ(GameSettings::GetNumber("ChatServerPort"), 7777);
    struct Case {
        std::string name, value;
        bool ok;
        std::string after;
    };
    // The order matters: 8080 is accepted first, and each refused value after it must leave 8080
    // in place. 0 and 70000 lie outside the range of ports, and "12ab" shows that leading digits
    // are not enough.
    std::vector<Case> cases = {
        {"ChatServerPort", "8080", true, "8080"},
        {"ChatServerPort", "0", false, "8080"},
        {"ChatServerPort", "70000", false, "8080"},
        {"ChatServerPort", "12ab", false, "8080"},
        {"ChatServerHost", "chat.local", true, "chat.local"},
        {"NoSuchSetting", "1", false, ""},
    };
    for (auto& c : cases) {
        EXPECT_EQ(GameSettings::Override(c.name, c.value), c.ok) << c.name << "=" << c.value;
        EXPECT_EQ(GameSettings::GetText(c.name), c.after);
    }
    GameSettings::ResetForTests();
    EXPECT_EQ(GameSettings::GetNumber("ChatServerPort"), 7777);
}
