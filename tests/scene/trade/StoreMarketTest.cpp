// The store's listing and locks, the market's sales and header, the cage window's throw-away.
#include "TradeTestSupport.h"

#include "catch/CageBackpackSlot.h"
#include "common/NotItemsMessage.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/SlotStore.h"
#include "menu/StorScrollPanel.h"
#include "state/CollectionFinds.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::trade_test {
namespace {

// The vector comes back by value, so a list taken before a page change does not follow it; call
// this again after ActiveStoreSubMenu.
std::vector<SlotStore*> Entries(StoreMenu& store) { return store.StoreScrollPanel->OBJSlotsbuttons; }

// The expected list is worked out from the catalog, not written down: rods with ShowInShop set
// plus one hidden rod that a completed task opens. Comparing index by index also fixes the order,
// which has to be the catalog's.
TEST_F(TradeTest, TheRodsPageListsShownAndTaskOpenedRodsAndLocksThemByLevel) {
    const auto& rods = StaticCatalog::GameCatalog->Rods;
    std::string hidden;
    // The loop overwrites hidden on each match, so it ends with the last rod the store does not
    // show.
    for (const auto& r : rods)
        if (!r.ShowInShop) hidden = r.ID;
    ASSERT_FALSE(hidden.empty()) << "the catalog hides some rod from the store";
    // The rod is opened before Open and the page change, so the listing is built with the task
    // already counted.
    TasksGetSet::IDItemsForETasksComplete.push_back(hidden);
    SetLevel(1);
    Open(1);
    store->ActiveStoreSubMenu(6);
    Frames(1);
    std::vector<std::string> expected;
    for (const auto& r : rods)
        if (r.ShowInShop || r.ID == hidden) expected.push_back(r.ID);
    auto entries = Entries(*store);
    // The loop below indexes expected by the size of entries, so a length mismatch has to stop the
    // test here.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i]->ID, expected[i]);
        // At player level 1 a rod that wants level 1 has no lock panel, while one that wants level
        // 2 has it.
        EXPECT_EQ(entries[i]->ClosePanel->activeSelf(), StaticCatalog::GetLevelForRod(expected[i]) > 1) << expected[i];
    }
    // A locked rod can be inspected, not bought; no extra button for rods.
    for (auto* e : entries)
        if (e->ClosePanel->activeSelf()) {
            e->SelectButton->SimulateClick();
            EXPECT_EQ(store->StoreScrollPanel->GeneralIDItem, e->ID);
            EXPECT_FALSE(store->StoreScrollPanel->BuyButton->interactable());
            EXPECT_FALSE(e->SelectButton->interactable()) << "the selected entry is marked";
            break;
        }
    EXPECT_FALSE(store->StoreScrollPanel->OBJSubButton->activeSelf());
}

// Owned goods block buying in two ways: a bait when its amount reaches 999, a rod as soon as it is
// owned once. The same panel object serves both pages, so the pointer taken on page 0 stays in use
// on page 6.
TEST_F(TradeTest, OwnershipLimitsAndTheExtraButtonsOfEachPage) {
    const std::string bait = StaticCatalog::GameCatalog->Baits.front().ID;
    const std::string rod = StaticCatalog::GameCatalog->Rods.front().ID;
    StaticInstance::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, bait, true, 999, true);
    StaticInstance::SetInventoryValue(UserInventoryEnums::Rods, StaticCatalog::GetRodTypeItem(rod), rod, true, 100,
                                      true);
    // A level lock disables the buy button too, as the rods test shows, so a low level here would
    // leave the cause of a disabled button open.
    SetLevel(46);
    Open(1);
    store->ActiveStoreSubMenu(0);
    auto* panel = store->StoreScrollPanel;
    // Selects the item by its ID without clicking its entry, so the test does not depend on where
    // the bait stands in the list.
    panel->SetGeneralWindowVariables(bait);
    EXPECT_EQ(TextOf("InInventoryTextValue"), "999");
    EXPECT_FALSE(panel->BuyButton->interactable());
    EXPECT_TRUE(panel->OBJSubButton->activeSelf());
    EXPECT_EQ(panel->SubButtonText->text, Tx(28));
    store->ActiveStoreSubMenu(6);
    panel->SetGeneralWindowVariables(rod);
    // For an owned rod the line holds a text, not a count like the 999 of the bait.
    EXPECT_EQ(TextOf("InInventoryTextValue"), Tx(2));
    EXPECT_FALSE(panel->BuyButton->interactable());
    struct Case {
        int page;
        bool extra;
    };
    // Page 0 is checked above and page 6 in the rods test, so together they cover pages 0 to 7.
    // Page 7 has to stay last, because the check after the loop reads the page left open.
    for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, false}, Case{7, true}}) {
        store->ActiveStoreSubMenu(c.page);
        EXPECT_EQ(panel->OBJSubButton->activeSelf(), c.extra) << "page " << c.page;
    }
    // Boosters are listed whatever their store flag.
    EXPECT_EQ(Entries(*store).size(), StaticCatalog::GameCatalog->Additions.size());
}

// No frame runs between the last click and the check, so the owned line has to be refreshed within
// the click itself. Opening the page has already selected an item, whose ID is read from the
// panel.
TEST_F(TradeTest, AfterBuyingTheOwnedLineShowsTheNewAmount) {
    SetSilver(1000);
    Open(1);
    store->ActiveStoreSubMenu(0);
    auto* panel = store->StoreScrollPanel;
    const std::string id = panel->GeneralIDItem;
    // The default profile may already own some of this bait, so the result is measured against the
    // amount before the purchase.
    const int before = StaticInstance::GetInventoryValue(UserInventoryEnums::Baits, id);
    Click("OpenBuyConfirmWindow");
    ASSERT_TRUE(confirm->Shown());
    // One press raises the amount from 1 to 2, which is where the + 2 below comes from.
    ButtonOf("PressRightLeftButton_1").SimulateClick();
    Click("PressButtonYes");
    EXPECT_EQ(TextOf("InInventoryTextValue"), std::to_string(before + 2));
}

// Adds a catalog with known prices, so sums can be checked as plain numbers whatever the authored
// catalog charges.
class MarketTest : public TradeTest {
protected:
    // A catalog copy in which three finds no collection asks for are worth 5, 7 and 0.
    std::vector<GarbageEnums> PricedFinds() {
        // The prices are changed in a copy, so the catalog object that was installed before keeps
        // its own.
        auto copy = std::make_shared<Catalog>(*StaticCatalog::GameCatalog);
        std::vector<GarbageEnums> picked;
        const int prices[] = {5, 7, 0};
        for (auto& g : copy->Garbages) {
            if (picked.size() == 3) break;
            // Needed gives back one text per name, empty when no collection asks for the find.
            // Needed finds are skipped because Sell all would stop to ask about them instead of
            // selling at once.
            if (!CollectionFinds::Needed({std::string(EnumName(g.GarbageEnum))}).front().empty()) continue;
            // The size before the push is the index of the price: the first find picked gets 5,
            // the second 7, the third 0.
            g.CostFind = prices[picked.size()];
            picked.push_back(g.GarbageEnum);
        }
        // Callers have to run this before they open the market, so that the rows and the total are
        // built from the new prices.
        StaticCatalog::SetGameCatalog(copy);
        return picked;
    }
};

// The finds are stored with 0 as their last two arguments, yet the total is 5 + 7 + 0 = 12, so
// their price comes from the catalog. The sale has to bring 100 silver to 112 with a single
// notice.
TEST_F(MarketTest, SellingEverythingFromABackpackWorthFiveSevenAndNothingCreditsTwelveOnce) {
    for (auto g : PricedFinds()) StaticInstance::AddCatchItem(CatchTypeEnums::Finds, std::string(EnumName(g)), 0, 0);
    SetSilver(100);
    Open(2);
    market->ActiveMarketSubMenu(1);
    RunFor(0.2f);
    EXPECT_EQ(TextOf("OBJSellAllCostValue"), "12");
    EXPECT_FALSE(loadingCover);
    int coinNotices = 0;
    // Notices from opening the market are dropped, so the count below covers the sale alone.
    notices.shown.clear();
    Click("SellAllItems");
    // Matching the exact text catches a sale that reports its items one by one: "+5" and "+7"
    // would leave the count at 0.
    for (const auto& n : notices.shown) coinNotices += n.text == "+12" ? 1 : 0;
    EXPECT_EQ(coinNotices, 1);
    EXPECT_EQ(StaticInstance::Gsc(), 112);
    EXPECT_TRUE(StaticInstance::ItemsInBackpack.empty());
    EXPECT_TRUE(Find("OBJNotItemsPanel").activeSelf());
    EXPECT_EQ(TextOf("TXTMessage"), Tx(107));
    // The header no longer counts what was sold.
    EXPECT_EQ(TextOf("OBJAmountItemsValue").rfind("0 /", 0), 0u) << TextOf("OBJAmountItemsValue");
}

// The find worth 0 is added first, so it is the front row. Pressing it removes the entry but
// leaves silver at 100 and shows no notice, and the other find keeps the total at 7.
TEST_F(MarketTest, AnEntryPricedNothingIsSoldWithoutANotice) {
    const auto finds = PricedFinds();
    StaticInstance::AddCatchItem(CatchTypeEnums::Finds, std::string(EnumName(finds[2])), 0, 0);
    StaticInstance::AddCatchItem(CatchTypeEnums::Finds, std::string(EnumName(finds[1])), 0, 0);
    SetSilver(100);
    Open(2);
    market->ActiveMarketSubMenu(1);
    RunFor(0.2f);
    auto& content = market->SCRScrollBox->TRFContentPanel();
    ASSERT_EQ(market->SCRScrollBox->SlotCount(), 2);
    notices.shown.clear();
    content.children().front()->GetInChildren<CageBackpackSlot>()->PressButton();
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_EQ(StaticInstance::Gsc(), 100);
    EXPECT_EQ(StaticInstance::ItemsInBackpack.size(), 1u);
    EXPECT_EQ(TextOf("OBJAmountItemsValue"), "1 / 100");
    EXPECT_EQ(TextOf("OBJSellAllCostValue"), "7");
}

// The text must contain "{c}": if it did not, find would return npos and replace would throw. The
// 3 is the length of that placeholder.
std::string MarkFor(const std::string& collections) {
    std::string mark = Txt(text::CollectionFindMark);
    return mark.replace(mark.find("{c}"), 3, collections);
}

// The lines under the listed finds, "" for an entry without a mark.
std::vector<std::string> Marks(Node& content) {
    std::vector<std::string> out;
    for (const auto& child : content.children()) {
        // A sold row can still be among the children, marked as destroyed. Skipping it lets a test
        // read the marks right after a click, without running a frame.
        if (child->IsDestroyed()) continue;
        auto* slot = child->GetInChildren<CageBackpackSlot>();
        // An inactive mark counts as none, whatever text it still holds.
        out.push_back(slot->OBJCollectionMark->node().activeSelf() ? slot->OBJCollectionMark->text : "");
    }
    return out;
}

// The collection wants one sock and the hat, so of Sock, Bottle, Sock, Hat the first sock and the
// hat are marked and the second sock is spare. The test then goes through the three answers to the
// question in turn: close, keep, sell.
TEST_F(MarketTest, FindsACollectionStillNeedsAreMarkedAndSellAllAsksBeforeSellingThem) {
    for (const char* f : {"Sock", "Bottle", "Sock", "Hat"})
        StaticInstance::AddCatchItem(CatchTypeEnums::Finds, f, 0, 0);
    const std::string wardrobe = TasksGetSet::NameTaskCollection(12);
    const std::string mark = MarkFor(wardrobe);
    // The prices are read from the catalog, so the expected silver follows it when they change.
    const int bottle = StaticCatalog::GetCostFind(GarbageEnums::Bottle);
    const int sock = StaticCatalog::GetCostFind(GarbageEnums::Sock);
    SetSilver(100);
    Open(2);
    market->ActiveMarketSubMenu(1);
    RunFor(0.3f);
    auto& content = market->SCRScrollBox->TRFContentPanel();
    EXPECT_EQ(Marks(content), (std::vector<std::string>{mark, "", "", mark}));

    // Sell all asks first and sells nothing yet.
    Click("SellAllItems");
    ASSERT_TRUE(Find("OBJSellAllQuestion").activeSelf());
    const std::string question = TextOf("TXTSellAllQuestion");
    // The question counts the two marked pieces, not the three pieces whose kind a collection
    // wants.
    EXPECT_NE(question.find(": 2 (" + wardrobe + ")"), std::string::npos) << question;
    EXPECT_EQ(StaticInstance::ItemsInBackpack.size(), 4u);
    Click("CloseSellAllQuestion");
    EXPECT_FALSE(Find("OBJSellAllQuestion").activeSelf());
    EXPECT_EQ(StaticInstance::ItemsInBackpack.size(), 4u);

    // Keeping them sells the bottle and the spare sock, and lists what is left.
    Click("SellAllItems");
    Click("ConfirmSellAll_Keep");
    EXPECT_FALSE(Find("OBJSellAllQuestion").activeSelf());
    // One sock stays for the collection although the other is sold, and the remaining entries keep
    // their order.
    EXPECT_EQ(StaticInstance::ItemsInBackpack, (std::vector<std::string>{"Sock", "Hat"}));
    EXPECT_EQ(StaticInstance::Gsc(), 100 + bottle + sock);
    RunFor(0.3f);
    // The sock that is left carries the mark, so a second sale has to ask again.
    EXPECT_EQ(Marks(content), (std::vector<std::string>{mark, mark}));
    EXPECT_EQ(TextOf("OBJAmountItemsValue"), "2 / 100");

    // Asked to, the sale takes them too.
    Click("SellAllItems");
    Click("ConfirmSellAll_Sell");
    EXPECT_TRUE(StaticInstance::ItemsInBackpack.empty());
    EXPECT_TRUE(Find("OBJNotItemsPanel").activeSelf());
}

// The mark belongs to a needed count, not to a fixed entry: once the marked sock is sold, the
// spare one becomes the needed one.
TEST_F(MarketTest, SellingTheMarkedPieceMarksTheNextOneAndTheCageMarksThemToo) {
    for (const char* f : {"Sock", "Sock"}) StaticInstance::AddCatchItem(CatchTypeEnums::Finds, f, 0, 0);
    const std::string mark = MarkFor(TasksGetSet::NameTaskCollection(12));
    Open(2);
    market->ActiveMarketSubMenu(1);
    RunFor(0.3f);
    auto& content = market->SCRScrollBox->TRFContentPanel();
    EXPECT_EQ(Marks(content), (std::vector<std::string>{mark, ""}));
    content.children().front()->GetInChildren<CageBackpackSlot>()->PressButton();
    // No frame runs after the press, so the remaining row has to get its mark during the sale.
    EXPECT_EQ(Marks(content), (std::vector<std::string>{mark}));

    // The backpack holds two socks again, so the cage window has to mark one and leave the other,
    // as the market did.
    StaticInstance::AddCatchItem(CatchTypeEnums::Finds, "Sock", 0, 0);
    cage->OpenWindow(CatchTypeEnums::Finds);
    RunFor(0.3f);
    EXPECT_EQ(Marks(cage->SCRScrollBox->TRFContentPanel()), (std::vector<std::string>{mark, ""}));
}

// The ten fish weigh 1000 to 1009, which makes 10 * 1000 + 45 = 10045, and cost 10 each, so 100
// together. Weight and price wait for the list, but the number of items is shown at once.
TEST_F(TradeTest, TheMarketHeaderShowsDashesWhileTheListBuildsBehindTheCover) {
    const FishEnums fish = StaticCatalog::GameCatalog->Fishes.front().FishEnum;
    for (int i = 0; i < 10; ++i)
        StaticInstance::AddCatchItem(CatchTypeEnums::Fish, std::string(EnumName(fish)), 1000 + i, 10);
    const std::string max =
        StaticInstance::GetWeightInKG(StaticCatalog::GetCageMaxWeight(StaticInstance::GetCageLevel()));
    // Open runs two frames, which are too few to list ten fish, so the checks that follow see the
    // list half built.
    Open(2);
    EXPECT_EQ(TextOf("OBJHeaderText"), Tx(109) + " ( --- / " + max + ")");
    EXPECT_EQ(TextOf("OBJSellAllCostValue"), "---");
    EXPECT_TRUE(loadingCover);
    EXPECT_EQ(TextOf("OBJAmountItemsValue"), "10 / 100");
    RunFor(0.4f);
    EXPECT_FALSE(loadingCover);
    EXPECT_EQ(TextOf("OBJSellAllCostValue"), "100");
    EXPECT_EQ(TextOf("OBJHeaderText"), Tx(109) + " (" + StaticInstance::GetWeightInKG(10045) + " / " + max + ")");
    // Selling one fish credits its stored price.
    SetSilver(0);
    market->SCRScrollBox->TRFContentPanel().children().front()->GetInChildren<CageBackpackSlot>()->PressButton();
    EXPECT_EQ(StaticInstance::Gsc(), 10);
    EXPECT_EQ(TextOf("OBJSellAllCostValue"), "90");
}

// Both fish have the same kind, weight and price. A removal that takes every equal entry would
// empty the cage, so the size has to be exactly 1 after the first press.
TEST_F(TradeTest, ThrowingAwayOneOfTwoIdenticalCageEntriesRemovesExactlyOne) {
    const FishEnums fish = StaticCatalog::GameCatalog->Fishes.front().FishEnum;
    StaticInstance::AddCatchItem(CatchTypeEnums::Fish, std::string(EnumName(fish)), 1500, 20);
    StaticInstance::AddCatchItem(CatchTypeEnums::Fish, std::string(EnumName(fish)), 1500, 20);
    // The case depends on the two stored strings being equal, so that is confirmed first.
    ASSERT_EQ(StaticInstance::FishInCage[0], StaticInstance::FishInCage[1]);
    Open(0);
    int hudRefreshed = 0;
    // The counter is in place before the window opens, so the 1 expected below also shows that
    // opening does not add a refresh of its own.
    cage->UpdateCageInfo = [&] { ++hudRefreshed; };
    cage->OpenWindow(CatchTypeEnums::Fish);
    EXPECT_EQ(TextOf("OBJTotalCostValue"), "---");
    RunFor(0.2f);
    EXPECT_EQ(TextOf("OBJTotalCostValue"), "40");
    EXPECT_FALSE(cage->OBJLoadingPanel->activeSelf());
    cage->SCRScrollBox->TRFContentPanel().children().front()->GetInChildren<CageBackpackSlot>()->PressButton();
    Frames(1);
    EXPECT_EQ(StaticInstance::FishInCage.size(), 1u);
    EXPECT_EQ(cage->SCRScrollBox->SlotCount(), 1);
    EXPECT_EQ(hudRefreshed, 1);
    EXPECT_EQ(TextOf("OBJTotalCostValue"), "20");
    EXPECT_EQ(cage->OBJAmountItemsValue->text, "1 / 100");
    // This test never sets silver, so the default amount of the profile has to be still there.
    EXPECT_EQ(StaticInstance::Gsc(), DefaultAndSetGame::gdsc()) << "throwing away pays nothing";
    cage->SCRScrollBox->TRFContentPanel().children().front()->GetInChildren<CageBackpackSlot>()->PressButton();
    EXPECT_TRUE(cage->OBJNotItemsPanel->activeSelf());
    EXPECT_EQ(cage->OBJAmountItemsValue->text, "0 / 100");
    EXPECT_EQ(cage->SCRNotItems->TXTMessage->text, Tx(129));
}

// A row can outlive its entry. Pressing such a row must change neither list, storage nor silver,
// and the remaining row must still find its own entry, although that has moved to the front of the
// storage.
TEST_F(TradeTest, AListedEntryTheStorageNoLongerHoldsStaysListedAndPaysNothing) {
    const FishEnums fish = StaticCatalog::GameCatalog->Fishes.front().FishEnum;
    Open(2);
    for (bool marketRow : {true, false}) {
        SCOPED_TRACE(marketRow ? "selling at the market" : "throwing away from the cage");
        // Both passes share one scene, so the storage and the silver are set afresh for the
        // second.
        StaticInstance::FishInCage.clear();
        StaticInstance::AddCatchItem(CatchTypeEnums::Fish, std::string(EnumName(fish)), 1500, 20);
        StaticInstance::AddCatchItem(CatchTypeEnums::Fish, std::string(EnumName(fish)), 1700, 30);
        SetSilver(100);
        VerticalScrollBox* list = market->SCRScrollBox;
        if (marketRow) {
            // The fish were added after Open, so the market has to build its list again.
            market->SetWindow();
        } else {
            cage->OpenWindow(CatchTypeEnums::Fish);
            list = cage->SCRScrollBox;
        }
        RunFor(0.2f);
        ASSERT_EQ(list->SlotCount(), 2);
        // The first entry leaves the storage while its row is still shown.
        StaticInstance::FishInCage.erase(StaticInstance::FishInCage.begin());
        // The front row stands for the fish of 1500, which is gone. A removal by position would
        // take the fish of 1700 instead.
        list->TRFContentPanel().children().front()->GetInChildren<CageBackpackSlot>()->PressButton();
        Frames(1);
        EXPECT_EQ(list->SlotCount(), 2) << "no entry went, so no row goes";
        EXPECT_EQ(StaticInstance::FishInCage.size(), 1u);
        EXPECT_EQ(StaticInstance::Gsc(), 100);
        // The other row still sells or throws away its own entry.
        list->TRFContentPanel().children().back()->GetInChildren<CageBackpackSlot>()->PressButton();
        Frames(1);
        EXPECT_EQ(list->SlotCount(), 1);
        EXPECT_TRUE(StaticInstance::FishInCage.empty());
        // The second fish is worth 30, so the market pays 100 + 30 = 130, while the cage leaves
        // the 100 as it is.
        EXPECT_EQ(StaticInstance::Gsc(), marketRow ? 130 : 100);
    }
}

}  // namespace
}  // namespace quillmere::trade_test
