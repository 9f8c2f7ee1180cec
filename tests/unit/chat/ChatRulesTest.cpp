// The chat's text rules: the lines exactly as the chat box composes them, the word filter, the
// history of six, the stored block list, decoding every record type and refusing broken ones.
#include "chat/BlacklistSlot.h"
#include "chat/ChatBox.h"
#include "chat/ChatRecord.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/DefaultAndSetGame.h"
#include "unit/chat/ChatFixture.h"

namespace quillmere::testing {
namespace {

using T = ChatMessageType;

class ChatRules : public ChatFixture {};

// Time, name, level and weight are the same in every row, so a difference in the result comes from
// the columns. Roles 0, 1 and 2 give a plain name, the Moderator_ and the Admin_ prefix. `local`
// turns the message from #FFFFFF to #A4FFA7. The system line ignores the player's name and level,
// and an unknown role or type gives an empty line.
TEST_F(ChatRules, LinesAreComposedExactlyForEachRoleVipAndType) {
    MessageSlot s;
    struct Case {
        const char* what;
        T type;
        bool local;
        int vip, role;
        std::string message;
        bool monster;
        std::string expected;
    } cases[] = {
        {"Ann, another player", T::Standart, false, 0, 0, "hi", false,
         "<color=#D0D1D4>12:00:01 </color><color=#FFE9BD>Ann [7]</color>: <color=#FFFFFF>hi</color>"},
        {"a moderator", T::Standart, false, 0, 1, "hi", false,
         "<color=#D0D1D4>12:00:01 </color><color=#FEFF3B>Moderator_Ann [7]</color>: <color=#FFFFFF>hi</color>"},
        {"with VIP", T::Standart, false, 1, 0, "hi", false,
         "<color=#D0D1D4>12:00:01 </color><color=#FFE9BD>Ann [7]</color><color=#FEFF3B> [VIP]</color>: "
         "<color=#FFFFFF>hi</color>"},
        {"an admin, own message", T::Standart, true, 0, 2, "hi", false,
         "<color=#D0D1D4>12:00:01 </color><color=#FEFF3B>Admin_Ann [7]</color>: <color=#A4FFA7>hi</color>"},
        {"a monster fish of another player", T::Fish, false, 0, 0, "Сом", true,
         "<color=#D0D1D4>12:00:01 </color><color=#FFE9BD>Ann [7]</color>: <color=#9BFFFC>Улов:</color>"
         "<color=#F0BA1D> \"Сом\" </color><color=#9BFFFC>5.4 kg</color>"},
        {"a system line", T::System, true, 0, 0, "Готово", false,
         "<color=#D0D1D4>12:00:01 </color><color=#FD9A18>Quillmere</color>: <color=#FFE48D>Готово</color>"},
        {"an unknown role", T::Standart, false, 0, 5, "hi", false, ""},
        {"an unknown type", static_cast<T>(9), false, 0, 0, "hi", false, ""},
        // Nobody paints a fake system line into another player's chat.
        {"mark-up in a message", T::Standart, false, 0, 0, "</color><color=#FD9A18>Quillmere", false,
         "<color=#D0D1D4>12:00:01 </color><color=#FFE9BD>Ann [7]</color>: "
         "<color=#FFFFFF>\u2039/color\u203A\u2039color=#FD9A18\u203AQuillmere</color>"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(s.ComposeLine(c.type, c.local, "12:00:01", "Ann", 7, c.vip, c.role, c.message, c.monster, "5.4 kg"),
                  c.expected)
            << c.what;
    }
    EXPECT_EQ(s.ComposeLine(T::Standart, false, "12:00:01", "<b>Ann", 7, 0, 0, "hi", false, ""),
              "<color=#D0D1D4>12:00:01 </color><color=#FFE9BD>\u2039b\u203AAnn [7]</color>: <color=#FFFFFF>hi</color>");
}

// Each match becomes exactly three stars whatever its length: the five letters of "дурак" and the
// single "*" both give "***". Case does not matter, in Latin or in Cyrillic, so "ABCabc" holds two
// matches and gives six stars.
TEST_F(ChatRules, TheWordFilterHidesEveryOccurrenceOnceAndSkipsEmptyWords) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
        std::string expected;
    } cases[] = {
        {"ABCabc", {"abc"}, "******"},
        {"xabcx", {"", "abc"}, "x***x"},  // an empty word would match forever
        {"a*b", {"*"}, "a***b"},          // the inserted stars are not searched again
        {"Ну ты ДУРАК, дурак", {"дурак"}, "Ну ты ***, ***"},
        {"clean", {}, "clean"},
    };
    for (auto& c : cases) EXPECT_EQ(DeleteCurseWords(c.text, c.words), c.expected) << c.text;
}

TEST_F(ChatRules, DecodingGivesEachTypeAndDropsBrokenRecords) {
    // A round trip through the encoder and the decoder. The role comes back as a number, 1 for a
    // moderator, which is the form ComposeLine takes.
    auto text = DecodeMessageData(CreateMessageData(T::Standart, "g1", "Ann", 7, 1, ChatUserType::Moderator, "Привет"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->DUserName, "Ann");
    EXPECT_EQ(text->DUserLevel, 7);
    EXPECT_EQ(text->DUserVip, 1);
    EXPECT_EQ(text->DUserType, 1);
    EXPECT_EQ(text->DUserMessage, "Привет");

    const auto pike = FishEnums::ShukaObiknov;
    // A fish travels as its enum name and its weight, parted by "|s|". The decoder turns them into
    // the catalog's name and the formatted weight, so the expected values are asked from the same
    // sources instead of being written out.
    auto fish =
        DecodeMessageData(CreateMessageData(T::Fish, "g1", "Ann", 7, 0, ChatUserType::User, "ShukaObiknov|s|5400"));
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->DUserMessage, StaticCatalog::GetFishName(pike));
    EXPECT_EQ(fish->DFishMonster, StaticCatalog::GetFishMonster(pike));
    EXPECT_EQ(fish->DFishWeight, StaticInstance::GetWeightInKG(5400));

    // A system record carries a notice kind and its argument, not the finished sentence. The
    // decoder builds the text from the loaded language table.
    auto system =
        DecodeMessageData(CreateMessageData(T::System, "None", "None", 0, 0, ChatUserType::User, "AddInBlackL|s|Bob"));
    ASSERT_TRUE(system);
    EXPECT_EQ(system->DUserMessage, "Игрок \"Bob\" добавлен в чёрный список.");

    // A good record has seven fields parted by "|m|": type, id, name, level, VIP, role and
    // message. In order these fail on an empty text, three fields only, a level that is no number,
    // a negative VIP, an unknown fish, a fish without a weight, an unknown notice kind and an
    // eighth field.
    for (const char* broken : {"", "1|m|g1|m|Ann", "1|m|g1|m|Ann|m|x|m|0|m|0|m|hi", "1|m|g1|m|Ann|m|7|m|-1|m|0|m|hi",
                               "2|m|g1|m|Ann|m|7|m|0|m|0|m|NoSuchFish|s|100", "2|m|g1|m|Ann|m|7|m|0|m|0|m|ShukaObiknov",
                               "0|m|None|m|None|m|0|m|0|m|0|m|NoSuchKind|s|x", "1|m|a|m|b|m|1|m|0|m|0|m|x|m|extra"})
        EXPECT_FALSE(DecodeMessageData(broken)) << broken;
}

TEST_F(ChatRules, TheHistoryKeepsTheLastSix) {
    Node node("Chat");
    ChatLines lines;
    auto& chat = MakeClient(node, lines, "g1", "Ann");
    // One more than the history holds, so m1 has to fall out and m2 becomes the oldest.
    for (int i = 1; i <= 7; ++i)
        chat.AddMessageInMassive(
            "12:00:0" + std::to_string(i),
            CreateMessageData(T::Standart, "g2", "Bob", 5, 0, ChatUserType::User, "m" + std::to_string(i)));
    ASSERT_EQ(chat.OldMessages.size(), 6u);
    // A history entry is the time, "|t|" and then the record as it was encoded, which lets it be
    // decoded again when the history is shown.
    EXPECT_EQ(chat.OldMessages.front(), "12:00:02|t|1|m|g2|m|Bob|m|5|m|0|m|0|m|m2");
    chat.ShowOldMessagesInChat();
    ASSERT_EQ(lines.lines.size(), 6u);
    EXPECT_EQ(lines.lines.back().message, "m7");
}

TEST_F(ChatRules, TheBlockListIsStoredAndBlockingFollowsTheRoles) {
    // Stored names are parted by ")i/(", so this is the list of a and b. It has to be in the store
    // before LoadBlacklistUsers reads it.
    prefs_->SetString("Usbl", "a)i/(b");
    Node node("Chat");
    ChatLines lines;
    auto& chat = MakeClient(node, lines, "g1", "Ann");
    chat.LoadBlacklistUsers();
    EXPECT_EQ(chat.BlackList, (std::vector<std::string>{"a", "b"}));

    // The role passed in decides: a moderator gets a notice and no entry, which the stored list
    // checked below confirms by not holding Mira.
    chat.AddUserToBlackList("Mira", ChatUserType::Moderator);
    EXPECT_EQ(lines.lines.back().message, "Модератора или администратора нельзя добавить в чёрный список.");
    chat.AddUserToBlackList("Bob", ChatUserType::User);
    EXPECT_EQ(lines.lines.back().message, "Игрок \"Bob\" добавлен в чёрный список.");
    chat.AddUserToBlackList("Bob", ChatUserType::User);
    EXPECT_EQ(lines.lines.back().message, "Игрок \"Bob\" уже в вашем чёрном списке.");
    // Bob was added twice but is stored once, after the names that were loaded.
    EXPECT_EQ(prefs_->GetString("Usbl"), "a)i/(b)i/(Bob");
    // Each removal is written back to the store, and taking off the last name leaves an empty
    // text.
    chat.RemoveUserFromBlackList("a");
    chat.RemoveUserFromBlackList("b");
    chat.RemoveUserFromBlackList("Bob");
    EXPECT_EQ(prefs_->GetString("Usbl"), "");
    // The block-list notices are kept in the history, not sent.
    EXPECT_EQ(chat.OldMessages.size(), 3u);
}

// The slash, the bar and the angle brackets are dropped, not replaced. Records use "|m|" and "|s|"
// between their parts, so a bar left in a name could be read as part of a separator. An empty
// stored list must give no names, not one empty name.
TEST_F(ChatRules, NamesAndTextsLoseTheirSeparatorsBeforeAFrame) {
    EXPECT_EQ(CleanChatText("//||<>"), "");
    EXPECT_EQ(CleanChatText("a/b|c<d>e"), "abcde");
    EXPECT_EQ(SplitBlackList(""), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillmere::testing

namespace quillmere::testing {
namespace {

class DeveloperCommands : public ChatFixture {};

// The return value says whether the text was taken as a command, not whether it had an effect.
// That is why the unknown word and the wrong code return true while the silver stays as it was.
TEST_F(DeveloperCommands, NothingIsACommandWithoutAPrefixAndAGrantCountsOncePerProfile) {
    Node node("Box");
    auto& box = node.AddBehaviour<ChatBox>();
    // The command's code is worked out from this id: 8 + 6 + 4 = 18, plus the constant 100, gives
    // 118. Another id here needs another code below.
    box.UserID = "g-0123456789";
    const int silver = StaticInstance::Gsc();
    // No prefix set (the default): even a text that would be a command is a message.
    EXPECT_FALSE(box.RunDeveloperCommand("/devsilverrain-100"));
    EXPECT_EQ(StaticInstance::Gsc(), silver);

    // Set only after the check without a prefix, which relies on the default settings.
    GameSettings::Override("DeveloperCommandPrefix", "#dev#");
    GameSettings::Override("DevCommandSilver", "silverrain");
    GameSettings::Override("DevCommandCodeConstant", "100");
    // Digits 8, 6 and 4 (two, four and six places from the end) plus 100.
    const std::string command = "#dev#silverrain-118";
    EXPECT_TRUE(box.RunDeveloperCommand("#dev#nosuchword")) << "taken as a command, does nothing";
    EXPECT_TRUE(box.RunDeveloperCommand("#dev#silverrain-117")) << "a wrong code does nothing";
    EXPECT_EQ(StaticInstance::Gsc(), silver);
    EXPECT_TRUE(box.RunDeveloperCommand(command));
    // The grant is 1,500,000 silver but stops at the cap, so the expected value is the smaller of
    // the two.
    EXPECT_EQ(StaticInstance::Gsc(), std::min(silver + 1'500'000, DefaultAndSetGame::msc()));
    const int after = StaticInstance::Gsc();
    // Takes the whole balance away first. At the cap a second grant would not show, while from
    // zero it would.
    StaticInstance::Csv(CurrencyType::SilverCoins, after, false);
    EXPECT_TRUE(box.RunDeveloperCommand(command));
    EXPECT_EQ(StaticInstance::Gsc(), 0) << "the second time does nothing";
}

}  // namespace
}  // namespace quillmere::testing

namespace quillmere::testing {
namespace {

class ChatBlockList : public ChatFixture {};

TEST_F(ChatBlockList, TheSettingsListShowsEveryNameAndItsButtonTakesItOff) {
    // The second name holds mark-up characters, so its stored form and its shown form differ.
    prefs_->SetString("Usbl", "Борис)i/(<b>Eve");
    Node chatNode("Chat"), listNode("List");
    ChatLines lines;
    auto& chat = MakeClient(chatNode, lines, "g1", "Анна");
    chat.LoadBlacklistUsers();
    listNode.size = {800, 600};
    auto& list = listNode.AddBehaviour<VerticalScrollBox>();
    // Fatal on purpose: the next line reaches for the second child, which exists only if both
    // slots were made.
    ASSERT_EQ(BlacklistSlot::FillList(list, chat), 2);
    auto* second = list.TRFContentPanel().children()[1]->Get<BlacklistSlot>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TXTUserName->text, "\u2039b\u203AEve");
    // The button has to take off the stored name "<b>Eve". Matching on the label, where the
    // brackets are swapped, would find nothing in the list.
    second->RemoveUserBlaclist();
    EXPECT_EQ(chat.BlackList, std::vector<std::string>{"Борис"});
    EXPECT_EQ(prefs_->GetString("Usbl"), "Борис");
}

TEST_F(ChatBlockList, TheLogKeepsThePlayersOwnLinesButNotOtherPlayersTexts) {
    std::vector<std::string> logged;
    // The sink writes into a local vector by reference, so the previous sink must be back before
    // this function ends.
    auto previous = Log::SetSink([&](std::string_view l) { logged.emplace_back(l); });
    Node node("Chat");
    ChatLines lines;
    auto& chat = MakeClient(node, lines, "g1", "Анна");
    chat.AddMessageInMassive("12:00:01", CreateMessageData(ChatMessageType::Standart, "g2", "Bob", 5, 0,
                                                           ChatUserType::User, "secret of Bob"));
    chat.AddMessageInMassive(
        "12:00:02", CreateMessageData(ChatMessageType::Standart, "g1", "Анна", 5, 0, ChatUserType::User, "mine"));
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // sink pointing at a dead vector.
    Log::SetSink(previous);
    // One line covers everything logged since the sink was set, so Bob's text cannot have slipped
    // in beside Анна's own.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("mine"), std::string::npos);
}

}  // namespace
}  // namespace quillmere::testing
