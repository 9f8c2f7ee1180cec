// The rig's empty slots take owned tackle: at a purchase, on arrival at the water (FillEmpty)
// and when the last piece in use is used up; the trip asks what the rig still lacks.
#include <functional>
#include <vector>

#include "ActionsTestSupport.h"
#include "state/RigSlots.h"
#include "state/TextNames.h"

namespace quillmere::actions_test {
namespace {

using Rig = ActionsTest;

// Takes away every piece of a counted good, as a cast that uses the last one does.
void UseUp(K kind, const std::string& id) {
    // The 1000 is far above any amount the cases set up, so the good is gone whatever was owned
    // before.
    SI::SetInventoryValue(kind, T::Amount, id, false, 1000, true);
    // Only the kind that ran out is passed. Filling the bait slot may still change the float, as
    // the maggot case below relies on.
    RigSlots::FillEmpty(kind);
}

// Each case starts from a fresh profile, plays its steps and then looks at one slot. The kind
// looked at need not be the kind that ran out.
TEST_F(Rig, AnEmptySlotTakesTheCheapestOwnedGoodOfItsKindThatFits) {
    struct Case {
        const char* name;
        std::function<void()> play;
        K kind;
        const char* inUse;
    };
    const Case cases[] = {
        {"worms bought after the last one ran out go on the hook",
         [] {
             // With no other bait owned, this leaves the bait slot empty, so the purchase that
             // follows is what puts the worms back on the hook.
             UseUp(K::Baits, "Bait_Worm");
             SetSilver(100000);
             GameActions::Buy(K::Baits, "Bait_Worm", 40);
         },
         K::Baits, "Bait_Worm"},
        {"the last worm gone, the cheapest bait the float carries follows",
         [] {
             // The numbers in these notes are prices. Bread at 1 is the cheapest but the float in
             // use does not carry its size, so the choice is between corn at 3 and dough at 2, and
             // dough wins.
             SetOwned(K::Baits, T::Amount, "Bait_Corn", 5);   // small, 3
             SetOwned(K::Baits, T::Amount, "Bait_Dough", 5);  // small, 2
             SetOwned(K::Baits, T::Amount, "Bait_Bread", 5);  // very small, 1: not for the goose float
             UseUp(K::Baits, "Bait_Worm");
         },
         K::Baits, "Bait_Dough"},
        {"no bait fits the float: the bait goes on and a float that carries it",
         [] {
             // Maggots are the only bait left and the float in use cannot carry them, so the float
             // has to give way. Of the two that can, the one at 4 is taken before the one at 6,
             // and this row checks the float slot.
             SetOwned(K::Baits, T::Amount, "Bait_Maggot", 5);
             SetOwned(K::Floats, T::Amount, "Float_Stick", 2);      // very small, 6
             SetOwned(K::Floats, T::Amount, "Float_Porcupine", 2);  // very small, 4
             UseUp(K::Baits, "Bait_Worm");
         },
         K::Floats, "Float_Porcupine"},
        {"a lost float is followed by one that carries the bait in use",
         [] {
             // The bait in use decides which floats come into question, so this one is passed over
             // for the worm whatever its price.
             SetOwned(K::Floats, T::Amount, "Float_Porcupine", 2);  // very small: not for the worm
             SetOwned(K::Floats, T::Amount, "Float_Avon", 2);       // small
             UseUp(K::Floats, "Float_Goose");
         },
         K::Floats, "Float_Avon"},
        {"a whole reel before a broken one, the cheaper whole one first",
         [] {
             // Condition 0 is a broken reel; 40 and 100 both count as whole. Between whole reels
             // the price decides and not the condition, so the cheaper one at 40 is chosen over
             // the one at 100.
             SetOwned(K::Reels, T::Damage, "Reel_Simple", 0);
             SetOwned(K::Reels, T::Damage, "Reel_Spin2500", 100);
             SetOwned(K::Reels, T::Damage, "Reel_Spin1000", 40);
             // Empties the slot directly, without touching what is owned, so that FillEmpty has a
             // choice to make.
             SI::CurrentUserReelID = "None";
             RigSlots::FillEmpty();
         },
         K::Reels, "Reel_Spin1000"},
        {"a good in use stays although a cheaper one is owned",
         [] {
             SetOwned(K::Hooks, T::Amount, "Hook_No4", 5);
             // The dearer hook is put in use before the cheaper one is owned. FillEmpty must see a
             // filled slot and leave it, or every arrival at the water would undo the player's
             // choice.
             SI::CurrentUserHookID = "Hook_No4";
             SetOwned(K::Hooks, T::Amount, "Hook_No12", 5);
             RigSlots::FillEmpty();
         },
         K::Hooks, "Hook_No4"},
        {"a lure bought goes into the empty lure slot",
         [] {
             SetSilver(100000);
             // No FillEmpty is called here: the purchase itself has to fill the slot.
             GameActions::Buy(K::Wobblers, "Wob_Minnow", 1);
         },
         K::Wobblers, "Wob_Minnow"},
        {"on arrival a slot whose good is no longer owned takes the next one",
         [] {
             SetOwned(K::FLines, T::Amount, "Fline_Mono025", 3);
             // Erasing the entry directly skips SetInventoryValue, so the slot still names a line
             // that is no longer owned. FillEmpty must treat such a slot as empty. The erase
             // relies on the starter line being the first entry.
             SI::UserFLines.erase(SI::UserFLines.begin());  // the starter line, gone without a word
             RigSlots::FillEmpty();
         },
         K::FLines, "Fline_Mono025"},
        {"nothing owned of the kind leaves the slot empty", [] { UseUp(K::Hooks, "Hook_No14"); }, K::Hooks, "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.play();
        // CurrentIDOf gives a pointer to the slot's id and it is used unchecked here, so a new row
        // needs a kind that has a slot in the rig.
        EXPECT_EQ(*SI::CurrentIDOf(c.kind), c.inUse);
    }
}

// Missing and CanCast answer different questions. Missing lists what a float rig lacks, while
// CanCast tells whether any cast is possible, so a rig can lack something and still cast.
TEST_F(Rig, TheTripNamesWhatTheRigLacksAndNoOwnedGoodCanFill) {
    struct Case {
        const char* name;
        std::function<void()> play;
        // Compared as a whole list, so the order counts too: the bait comes before the line.
        std::vector<int> floatMissing;
        bool canCast;
    };
    const Case cases[] = {
        {"a new player's rig", [] {}, {}, true},
        {"no bait left and none owned",
         [] { SI::SetInventoryValue(K::Baits, T::Amount, "Bait_Worm", false, 99, true); },
         {text::BaitLabel},
         false},
        {"no bait in use but bread owned",
         [] {
             SetOwned(K::Baits, T::Amount, "Bait_Bread", 4);
             // FillEmpty is not called in this case, so the slot is still "None" when the rig is
             // asked. An owned bait that could fill it is enough for nothing to be reported
             // missing.
             SI::CurrentUserBaitID = "None";
         },
         {},
         true},
        {"no bait and no line, but a lure: no line still stops every cast",
         [] {
             // The lure would make up for the missing bait, as the last row shows, but nothing
             // makes up for the line. Both are listed and no cast is possible.
             SetOwned(K::Wobblers, T::Amount, "Wob_Minnow", 1);
             SI::SetInventoryValue(K::Baits, T::Amount, "Bait_Worm", false, 99, true);
             SI::SetInventoryValue(K::FLines, T::Amount, "Fline_Mono02", false, 99, true);
         },
         {text::BaitLabel, text::LineName},
         false},
        {"no bait, but a lure casts",
         [] {
             // The bait is still reported for float fishing although the lure allows a cast, so
             // the expected list is not empty while canCast is true.
             SetOwned(K::Wobblers, T::Amount, "Wob_Minnow", 1);
             SI::SetInventoryValue(K::Baits, T::Amount, "Bait_Worm", false, 99, true);
         },
         {text::BaitLabel},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        c.play();
        EXPECT_EQ(RigSlots::Missing(FishingGameType::Float), c.floatMissing);
        EXPECT_EQ(RigSlots::CanCast(), c.canCast);
    }
}

}  // namespace
}  // namespace quillmere::actions_test
