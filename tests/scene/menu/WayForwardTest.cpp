// What the menu tells a player about the way forward: the next goal on the locations screen, the
// weights of what lives at a water beside what his rig holds, and the VIP window of the crown.
#include "MenuFixture.h"

#include "catalog/StaticCatalog.h"
#include "catalog/TackleGuide.h"
#include "engine/input/Input.h"

namespace quillmere::testing {

class WayForwardTest : public MenuFixture {
protected:
    static void ReachLevel(int level) {
        while (StaticInstance::Gple() < level) StaticInstance::Adop(50);
    }
    // The fish entries of the open "what lives here" list and whether each wears the mark.
    std::vector<std::pair<std::string, bool>> FishEntries() {
        std::vector<std::pair<std::string, bool>> out;
        Node* list = app_->scenes().Find("OBJLocationInfoPanel/OBJLocationInfoPanelPanel/SCRScrollBox");
        if (!list) return out;
        std::vector<const Node*> todo{list};
        while (!todo.empty()) {
            const Node* n = todo.back();
            todo.pop_back();
            if (n->name().rfind("SlotInfo_", 0) == 0 && n->FindChild("FishWeights"))
                out.emplace_back(n->FindChild("ItemNameText")->Get<Text>()->text, n->FindChild("TooHeavyForRig"));
            for (const auto& c : n->children()) todo.push_back(c.get());
        }
        return out;
    }
    void OpenWhatLivesAt(const std::string& button) {
        Press(button);
        Press("ClickInfoLocation");
    }
    static int TopWeightOf(const std::string& name) {
        for (const auto& f : StaticCatalog::GameCatalog->Fishes)
            if (StaticCatalog::GetFishName(f.FishEnum) == name) return f.MaxWeight;
        return -1;
    }
    void Esc() {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = Key::Escape;
        app_->QueueEvent(e);
        Frames(1);
    }
};

TEST_F(WayForwardTest, TheNextGoalFollowsLevelAndPurse) {
    StartToMenu();
    EXPECT_EQ(TextOf("TXTNextGoal"), "Next goal: Willow Creek opens at level 2 (levels to go: 1)");
    // At level 3 the river ahead needs a new line, reel and rod: the strip says what they cost.
    ReachLevel(3);
    const std::string lacking = TextOf("TXTNextGoal");
    EXPECT_NE(lacking.find("for Oka River"), std::string::npos) << lacking;
    EXPECT_NE(lacking.find("silver short"), std::string::npos) << lacking;
    StaticInstance::Csv(CurrencyType::SilverCoins, 10000, true);
    EXPECT_NE(TextOf("TXTNextGoal").find("within reach"), std::string::npos) << TextOf("TXTNextGoal");
    // The kit put on: the goal is the river itself.
    StaticInstance::CurrentUserFLineID = "Fline_Mono025";
    StaticInstance::CurrentUserReelID = "Reel_Spin1000";
    StaticInstance::CurrentUserRodID = "Rod_Telescope";
    Press("ActiveSubMenu_1");
    Press("ActiveSubMenu_0");
    EXPECT_EQ(TextOf("TXTNextGoal"), "Next goal: Oka River opens at level 4 (levels to go: 1)");
}

TEST_F(WayForwardTest, WhatLivesHereMarksTheFishTheRigCannotHold) {
    StartToMenu();
    const int holds = TackleGuide::RigHolds(StaticInstance::CurrentUserFLineID, StaticInstance::CurrentUserReelID,
                                            StaticInstance::CurrentUserRodID);
    ASSERT_GT(holds, 0);
    OpenWhatLivesAt("PressLocationButton_2");  // the river, beyond the starter rig
    EXPECT_EQ(TextOf("TXTRigHolds"),
              "Your rig holds up to " + StaticInstance::GetWeightInKG(holds) + ": line 2.500 kg, reel 3 kg, rod 3 kg");
    auto entries = FishEntries();
    ASSERT_FALSE(entries.empty());
    int marked = 0;
    for (const auto& [name, mark] : entries) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mark, TopWeightOf(name) > holds);
        marked += mark;
    }
    EXPECT_GT(marked, 0) << "the river's heavy fish went unmarked";
    Esc();
    // With the river kit on, nothing there is out of reach any more but the monsters.
    StaticInstance::CurrentUserFLineID = "Fline_Mono025";
    StaticInstance::CurrentUserReelID = "Reel_Spin1000";
    StaticInstance::CurrentUserRodID = "Rod_Telescope";
    Press("ClickInfoLocation");
    for (const auto& [name, mark] : FishEntries()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mark, TopWeightOf(name) > 6000);
    }
}

TEST_F(WayForwardTest, WithoutALineReelAndRodTheWindowSaysWhatToPutOn) {
    StartToMenu();
    StaticInstance::CurrentUserReelID = "None";
    OpenWhatLivesAt("PressLocationButton_0");
    EXPECT_EQ(TextOf("TXTRigHolds"), "Put on a line, a reel and a rod to land these fish");
    for (const auto& [name, mark] : FishEntries()) EXPECT_TRUE(mark) << name;
}

TEST_F(WayForwardTest, TheCrownOpensWhatVipGivesWithTheTimeRunningDown) {
    StartToMenu();
    StaticInstance::AddMinusVIPTime(true, 3600, false);
    Play(1.1f);
    ASSERT_TRUE(IsActive("ShowCloseVIPInfo_1"));
    Tap("ShowCloseVIPInfo_1");
    ASSERT_TRUE(IsActive("OBJVIPInfoPanel"));
    EXPECT_NE(TextOf("TXTGain").find("half as much again"), std::string::npos);
    const std::string before = TextOf("TXTTimeLeft");
    EXPECT_EQ(before.substr(0, 14), "Time left: 00:") << before;
    Play(2);
    EXPECT_NE(TextOf("TXTTimeLeft"), before) << "the time stood still in the open window";
    Esc();
    EXPECT_FALSE(IsActive("OBJVIPInfoPanel"));
    EXPECT_FALSE(IsActive("ExitPanel")) << "Esc closed the window and asked to quit as well";
    // A VIP for good says so instead of a countdown.
    StaticInstance::AddMinusVIPTime(true, 99333, true);
    Play(1.1f);
    Tap("ShowCloseVIPInfo_1");
    EXPECT_EQ(TextOf("TXTTimeLeft"), "Your VIP never ends");
    Press("ShowCloseVIPInfo_0");
    EXPECT_FALSE(IsActive("OBJVIPInfoPanel"));
}

}  // namespace quillmere::testing
