// Trips from the location screen: the paid trip, the free way back, the alien draw, locks.
#include "TradeTestSupport.h"

#include <cmath>

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "menu/GeneralLocationPanel.h"
#include "menu/LocationButton.h"
#include "menu/SelectLocationMapView.h"
#include "menu/SelectLocationMenu.h"
#include "menu/TripScript.h"
#include "state/TextNames.h"

namespace quillmere::trade_test {
namespace {

// The fare of 630 leaves 370 of the 1000 silver. The same trip also records the water as the free
// way back and writes the save.
TEST_F(TradeTest, APaidTripTakesTheFareStoresTheLocationAndSaves) {
    SetLevel(5);
    SetSilver(1000);
    Open(0);
    Click("PressContinentButton_0");           // level 5 opens the map on its newest water, in North America
    // The map names its buttons by catalog index, so the ID has to be turned into one first.
    const int k = CatalogIndex("Location_2");  // level 4, 630 silver
    Click("PressLocationButton_" + std::to_string(k));
    EXPECT_EQ(TextOf("TravelCostValue"), "630");
    Click("GoFishingButton");
    ASSERT_TRUE(confirm->Shown());
    EXPECT_EQ(TextOf("HeaderText"), Tx(27) + " \"" + StaticCatalog::GetLocationName("Location_2") + "\"?");
    // The confirm window is shared with the store, and a trip has no amount to choose.
    EXPECT_FALSE(Find("AmountPanel").activeSelf());
    Click("PressButtonYes");
    EXPECT_FALSE(confirm->Shown());
    EXPECT_TRUE(background) << "the background stays while the scene changes";
    EXPECT_EQ(StaticInstance::Gsc(), 370);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_2");
    EXPECT_EQ(StaticInstance::IDLocationFreeBack, "Location_2");
    EXPECT_EQ(levelOpened, 1);
    // Comes last because SavedSilver replaces the live state with the saved one.
    EXPECT_EQ(SavedSilver(), 370);
}

// A trip with a rig that cannot cast says what is missing before the fare is paid, and a rig
// an owned good can complete (worms in the backpack, none on the hook) asks nothing.
TEST_F(TradeTest, ATripWarnsBeforeTheFareWhenTheRigCannotCastAndNamesWhatIsMissing) {
    // The two flags in the middle describe the baits the player is left with, and warned is the
    // expected outcome.
    struct Case {
        const char* name;
        bool noBaitLeft, breadOwned;
        bool warned;
    };
    const Case cases[] = {
        {"the rig is complete", false, false, false},
        {"the last bait is used up and none is owned", true, false, true},
        {"no bait on the hook but bread in the backpack", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();  // the screens of the case before go first
        // Without a new profile the baits of one case would carry over into the next.
        StaticInstance::SetDefaultProfile();
        SetLevel(5);
        SetSilver(1000);
        // The worms go in the second and third case. The third then gets 5 breads, and that alone
        // has to turn the warning off.
        if (c.noBaitLeft)
            StaticInstance::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, "Bait_Worm",
                                              false, 999, true);
        if (c.breadOwned)
            StaticInstance::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, "Bait_Bread",
                                              true, 5, false);
        Open(0);
        Click("PressContinentButton_0");  // level 5 opens the map on its newest water, in North America
        Click("PressLocationButton_" + std::to_string(CatalogIndex("Location_2")));
        Click("GoFishingButton");
        ASSERT_TRUE(confirm->Shown());
        EXPECT_EQ(Find("RigWarningText").activeSelf(), c.warned);
        if (c.warned) {
            // The bait label is the only part named, since the rest of the default rig is
            // complete.
            EXPECT_EQ(TextOf("RigWarningText"),
                      Tx(text::TackleNotReadyHeader) + ". " + Tx(text::StillNeedToCast) + " " + Tx(text::BaitLabel));
        }
        EXPECT_EQ(StaticInstance::Gsc(), 1000) << "nothing is paid before the answer";
    }
}

// The map opens on the newest water the player may fish, on its continent, and opens there again
// once a level-up has opened another; a pan of the player's own is kept until then.
TEST_F(TradeTest, TheMapOpensCentredOnTheNewestOpenWater) {
    SetLevel(1);
    Open(0);
    auto* menu = Find("SelectLocation").Get<SelectLocationMenu>();
    // Hides and shows the same screen without building it again, so a pan made by the player can
    // survive.
    auto showAgain = [this] {
        Find("Screen_0").SetActive(false);
        Find("Screen_0").SetActive(true);
        Frames(1);
    };
    // The level serves the trace message only, and water is a catalog index. A failed ASSERT
    // leaves this lambda but not the test around it.
    auto expectCentred = [this, menu](int level, int water, ContinentEnum continent, const char* map) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(menu->GetSelectedContinent(), continent);
        ASSERT_TRUE(Find(map).activeInHierarchy());
        // Both rectangles are in canvas coordinates, so the centre of the button can be compared
        // with the view directly.
        const Rect view = App::CanvasRectOf(Find(map));
        const Rect button = App::CanvasRectOf(Find("PressLocationButton_" + std::to_string(water)));
        const Vec2 centre{button.x + button.w / 2, button.y + button.h / 2};
        EXPECT_TRUE(view.Contains(centre));
        // In the middle, unless the map's edge stops it on the way.
        const auto* mapView = Find(map).Get<SelectLocationMapView>();
        const Vec2 offset = mapView->Offset();
        // This is the furthest the map can scroll: a map 3000 wide in a view of 1800 stops at
        // 1200. At 0 or at that limit the edge holds the button off centre, so each axis is
        // checked only when its offset lies strictly between.
        const Vec2 range{mapView->Map->size.x - view.w, mapView->Map->size.y - view.h};
        if (offset.x > 0 && offset.x < range.x) EXPECT_NEAR(centre.x, view.x + view.w / 2, 2);
        if (offset.y > 0 && offset.y < range.y) EXPECT_NEAR(centre.y, view.y + view.h / 2, 2);
    };
    expectCentred(1, 0, ContinentEnum::Eurasia, "EurasiaMap");
    SetLevel(5);  // Location_10 opens, in North America
    showAgain();
    expectCentred(5, 10, ContinentEnum::NorthAmerica, "NorthAmericaMap");
    auto* northAmerica = Find("NorthAmericaMap").Get<SelectLocationMapView>();
    // Moves the map to a corner as a player's pan would. The offset is then read back, so the
    // later check needs no knowledge of the map's size.
    northAmerica->SetNormalizedPosition(1, 0);
    const Vec2 panned = northAmerica->Offset();
    // The level is still 5, so no new water has opened since the map was last shown.
    showAgain();
    EXPECT_EQ(northAmerica->Offset().x, panned.x) << "no new water: the player's pan stays";
    EXPECT_EQ(northAmerica->Offset().y, panned.y);
    SetLevel(6);  // Location_3 opens, back in Eurasia
    showAgain();
    expectCentred(6, 3, ContinentEnum::Eurasia, "EurasiaMap");
}

// With 100 silver against a fare of 630, answering yes must leave the window open with its note
// and touch neither the silver, the location nor the save file.
TEST_F(TradeTest, TooFewCoinsForATripChangeNothing) {
    SetLevel(5);
    SetSilver(100);
    Open(0);
    Click("PressContinentButton_0");  // level 5 opens the map on its newest water, in North America
    Click("PressLocationButton_" + std::to_string(CatalogIndex("Location_2")));
    Click("GoFishingButton");
    Click("PressButtonYes");
    EXPECT_TRUE(confirm->Shown());
    EXPECT_TRUE(Find("OBJNOTEPanel").activeSelf());
    EXPECT_EQ(StaticInstance::Gsc(), 100);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "None");
    EXPECT_EQ(levelOpened, 0);
    // The data folder is fresh for the test, so any save file found here would come from the
    // refused trip.
    EXPECT_FALSE(JsonSaveLoad::SaveFileExists());
}

TEST_F(TradeTest, TheFreeReturnCostsNothingOpensNoQuestionAndClearsTheMark) {
    SetLevel(5);
    SetSilver(1000);
    // Set before Open, so the location buttons are built with the way back already known.
    StaticInstance::IDLocationFreeBack = "Location_2";
    Open(0);
    Click("PressContinentButton_0");  // level 5 opens the map on its newest water, in North America
    const int k = CatalogIndex("Location_2");
    auto* button = Find("PressLocationButton_" + std::to_string(k)).Get<LocationButton>();
    EXPECT_TRUE(button->IMGImagefreeBack->node().activeSelf());
    // Another water's button is checked too, so a mark shown on every button would fail.
    EXPECT_FALSE(Find("PressLocationButton_0").Find("IMGImagefreeBack")->activeSelf());
    Click("PressLocationButton_" + std::to_string(k));
    auto* panel = Find("GeneralLocationPanel").Get<GeneralLocationPanel>();
    EXPECT_EQ(panel->GoFishingText->text, Tx(190));
    EXPECT_EQ(panel->TXTFreeBackInfo->text, Tx(189));
    EXPECT_EQ(panel->TXTFreeBackInfo->color, GeneralLocationPanel::FreeBackColor);
    Click("GoFishingButton");
    // The trip starts straight from the panel button, without the question a paid trip asks.
    EXPECT_FALSE(confirm->Shown());
    EXPECT_EQ(StaticInstance::Gsc(), 1000);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_2");
    // The way back is used up by the trip, so the next one to the same water has to be paid for.
    EXPECT_EQ(StaticInstance::IDLocationFreeBack, "None");
    EXPECT_EQ(levelOpened, 1);
}

// Level 3 is one short of the 4 the water wants. The panel opens all the same, with its lock shown
// and its button disabled, and the button keeps the text of a paid trip.
TEST_F(TradeTest, ALocationAboveTheLevelIsLockedButCanBeInspected) {
    SetLevel(3);  // Location_2 wants level 4
    Open(0);
    const int k = CatalogIndex("Location_2");
    auto* button = Find("PressLocationButton_" + std::to_string(k)).Get<LocationButton>();
    EXPECT_TRUE(button->ImageCloseLocation->node().activeSelf());
    Click("PressLocationButton_" + std::to_string(k));
    auto* panel = Find("GeneralLocationPanel").Get<GeneralLocationPanel>();
    EXPECT_TRUE(panel->ClosePanel->activeSelf());
    EXPECT_FALSE(panel->GoFishingButton->interactable());
    EXPECT_EQ(panel->GoFishingText->text, Tx(27));
    EXPECT_FALSE(panel->OBJFreeBackInfoPanel->activeSelf());
    EXPECT_FALSE(button->CurentLocationButton->interactable()) << "the chosen button is marked";
}

TEST_F(TradeTest, TheAlienDrawNeverHappensBelowLevelTwentyAndOnceInAHundredAndOneFromIt) {
    // The two waters lie on either side of the limit, levels 19 and 20. If the catalog moves them,
    // the test stops here and does not count draws for the wrong levels.
    ASSERT_EQ(StaticCatalog::GetLevelForLocation("Location_14"), 19);
    ASSERT_EQ(StaticCatalog::GetLevelForLocation("Location_8"), 20);
    StaticInstance::SaveAllowed = false;  // thousands of trips; saving is checked above
    int alienAt19 = 0, alienAt20 = 0;
    // One chance in 101 over 4040 trips gives 4040 / 101 = 40 expected hits.
    const int trips = 4040;
    for (int i = 0; i < trips; ++i) {
        // The trip is called directly with an empty second argument, so no screens are opened and
        // no fare is checked.
        TripScript::PaidTrip("Location_14", {});
        alienAt19 += StaticInstance::AlienLocation ? 1 : 0;
        EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_14");
    }
    for (int i = 0; i < trips; ++i) {
        TripScript::PaidTrip("Location_8", {});
        if (StaticInstance::AlienLocation) {
            ++alienAt20;
            EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_33");
        } else {
            EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_8");
        }
        // Even when the draw sends the player to Location_33, the free way back names the water
        // that was picked.
        EXPECT_EQ(StaticInstance::IDLocationFreeBack, "Location_8") << "the way back is to the chosen water";
    }
    EXPECT_EQ(alienAt19, 0);
    // The spread of such a count is about 6.3, so the bounds lie roughly four to five spreads away
    // from 40.
    EXPECT_GT(alienAt20, 15);  // about 40 expected
    EXPECT_LT(alienAt20, 70);
}

TEST_F(TradeTest, TheSeededDrawThatHitsSixSendsTheTripToTheAliens) {
    // Find a seed whose first draw of 0..100 is 6, then play the trip with it.
    std::uint32_t seed = 0;
    // Seeds start at 1, which leaves 0 free to mean that none was found; the ASSERT below relies
    // on that.
    for (std::uint32_t s = 1; s < 100000; ++s) {
        Random r(s);
        // The upper bound is exclusive, so 101 gives 0 to 100, that is 101 equally likely values.
        if (r.RangeInt(0, 101) == 6) {
            seed = s;
            break;
        }
    }
    ASSERT_NE(seed, 0u);
    // The search has already used up its own generator's first draw, so a new one with the same
    // seed is installed. The trip's first draw is then the 6.
    Platform::SetRandom(std::make_shared<Random>(seed));
    TripScript::PaidTrip("Location_8", {});
    EXPECT_TRUE(StaticInstance::AlienLocation);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_33");
    // The first trip has moved the generator on, so it is replaced once more. The level-19 water
    // therefore meets the same winning 6 and still must not go to the aliens.
    Platform::SetRandom(std::make_shared<Random>(seed));
    TripScript::PaidTrip("Location_14", {});
    EXPECT_FALSE(StaticInstance::AlienLocation) << "a level-19 water draws nothing";
}

// Two equal fish must stay two rows, and the finds must be put in order by rarity, not by the
// order they are passed in.
TEST_F(TradeTest, TheContentsListShowsRepeatedSpeciesTwiceAndRareFindsLast) {
    Open(0);
    info->node().SetActive(true);
    const auto& finds = StaticCatalog::GameCatalog->Garbages;
    // Both start as the first find so that they hold a valid value; the loop leaves the last rare
    // and the last ordinary find in them.
    GarbageEnums rare = finds.front().GarbageEnum, plain = finds.front().GarbageEnum;
    for (const auto& g : finds) {
        if (g.RarFind) rare = g.GarbageEnum;
        else plain = g.GarbageEnum;
    }
    const FishEnums fish = StaticCatalog::GameCatalog->Fishes.front().FishEnum;
    // The rare find is named first: the list still puts it after the ordinary one.
    info->SetWindow({fish, fish}, {rare, plain});
    Frames(1);
    auto& content = info->SCRScrollBox->TRFContentPanel();
    std::vector<std::string> names;
    // The part before the first underscore is the row's kind, so a name such as SlotInfo_3 counts
    // as SlotInfo. Rows marked as destroyed are left out.
    for (auto& c : content.children())
        if (!c->IsDestroyed()) names.push_back(c->name().substr(0, c->name().find('_')));
    // Two headers, two fish and two finds make six rows.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names, (std::vector<std::string>{"InfoSlotHeader", "SlotInfo", "SlotInfo", "InfoSlotHeader", "SlotInfo",
                                               "SlotInfo"}));
    auto* last = content.children().back()->GetInChildren<quillmere::Text>();
    ASSERT_NE(last, nullptr);
    // The kinds of the rows cannot tell the two finds apart, so the text and colour of the last
    // row show which of them came last.
    EXPECT_EQ(last->text, StaticCatalog::GetGarbageName(rare));
    EXPECT_EQ(last->color, LocationInfoScript::RareFindColor);
}

TEST_F(TradeTest, ASunnyWaterShowsTheMoonAtNightAndTheSunByDay) {
    // Each location needs its own weather entry, and they are set before Open because the screens
    // read them while being built.
    StaticInstance::LocationWeather.assign(StaticCatalog::GameCatalog->Locations.size(), WeatherEnum::Sunny);
    withClock = true;
    Open(0);
    ASSERT_NE(clock, nullptr);
    clock->DayNight = false;
    // Half a degree over a whole one, on a device that writes a decimal comma.
    clock->RandomAddMinusTemp = 0;
    const float base = clock->GetLocationTemperature("Location_0");
    // Brings the temperature to a whole number and a half, so a decimal has to be written. With a
    // base of 12.3 the addition is 12 - 12.3 + 0.5 = 0.2, which gives 12.5.
    clock->RandomAddMinusTemp = std::round(base) - base + 0.5f;
    Platform::GetDevice().SetDecimalSeparator(',');
    // The buttons were set up during Open, before the clock was put to night, so they are set
    // again.
    locations->SetLocationButtons();
    auto* button = Find("PressLocationButton_0").Get<LocationButton>();
    EXPECT_EQ(button->IMGWeather->sprite, clock->WeatherMoonSprite);
    Click("PressLocationButton_0");
    auto* panel = Find("GeneralLocationPanel").Get<GeneralLocationPanel>();
    EXPECT_EQ(panel->WeatherImage->sprite, clock->WeatherMoonSprite);
    const std::string degrees = panel->WeatherValue->text;
    // The degree sign is one character but takes three bytes in UTF-8, hence the last 3.
    EXPECT_EQ(degrees.substr(degrees.size() - 3), "\u2103");
    EXPECT_NE(degrees.find(','), std::string::npos) << degrees;
    // The device is reached through Platform and is not a member of the fixture, so the separator
    // is put back by hand.
    Platform::GetDevice().SetDecimalSeparator('.');
    clock->DayNight = true;
    // The open panel has to change its picture on this signal alone, since nothing is clicked or
    // set again after the switch to day.
    clock->WeatherUpdate.Emit();
    EXPECT_EQ(panel->WeatherImage->sprite, clock->WeatherSunnySprite);
}

}  // namespace
}  // namespace quillmere::trade_test
