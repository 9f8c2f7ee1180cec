// Trips from the location screen: the paid trip, the free way back, the alien draw, locks.
#include "TradeTestSupport.h"

#include <cmath>

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "menu/GeneralLocationPanel.h"
#include "menu/LocationButton.h"
#include "menu/TripScript.h"

namespace quillmere::trade_test {
namespace {

TEST_F(TradeTest, APaidTripTakesTheFareStoresTheLocationAndSaves) {
    SetLevel(5);
    SetSilver(1000);
    Open(0);
    const int k = CatalogIndex("Location_2");  // level 4, 130 silver
    Click("PressLocationButton_" + std::to_string(k));
    EXPECT_EQ(TextOf("TravelCostValue"), "130");
    Click("GoFishingButton");
    ASSERT_TRUE(confirm->Shown());
    EXPECT_EQ(TextOf("HeaderText"), Tx(27) + " \"" + StaticCatalog::GetLocationName("Location_2") + "\"?");
    EXPECT_FALSE(Find("AmountPanel").activeSelf());
    Click("PressButtonYes");
    EXPECT_FALSE(confirm->Shown());
    EXPECT_TRUE(background) << "the background stays while the scene changes";
    EXPECT_EQ(StaticInstance::Gsc(), 870);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_2");
    EXPECT_EQ(StaticInstance::IDLocationFreeBack, "Location_2");
    EXPECT_EQ(levelOpened, 1);
    EXPECT_EQ(SavedSilver(), 870);
}

TEST_F(TradeTest, TooFewCoinsForATripChangeNothing) {
    SetLevel(5);
    SetSilver(100);
    Open(0);
    Click("PressLocationButton_" + std::to_string(CatalogIndex("Location_2")));
    Click("GoFishingButton");
    Click("PressButtonYes");
    EXPECT_TRUE(confirm->Shown());
    EXPECT_TRUE(Find("OBJNOTEPanel").activeSelf());
    EXPECT_EQ(StaticInstance::Gsc(), 100);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "None");
    EXPECT_EQ(levelOpened, 0);
    EXPECT_FALSE(JsonSaveLoad::SaveFileExists());
}

TEST_F(TradeTest, TheFreeReturnCostsNothingOpensNoQuestionAndClearsTheMark) {
    SetLevel(5);
    SetSilver(1000);
    StaticInstance::IDLocationFreeBack = "Location_2";
    Open(0);
    const int k = CatalogIndex("Location_2");
    auto* button = Find("PressLocationButton_" + std::to_string(k)).Get<LocationButton>();
    EXPECT_TRUE(button->IMGImagefreeBack->node().activeSelf());
    EXPECT_FALSE(Find("PressLocationButton_0").Find("IMGImagefreeBack")->activeSelf());
    Click("PressLocationButton_" + std::to_string(k));
    auto* panel = Find("GeneralLocationPanel").Get<GeneralLocationPanel>();
    EXPECT_EQ(panel->GoFishingText->text, Tx(190));
    EXPECT_EQ(panel->TXTFreeBackInfo->text, Tx(189));
    EXPECT_EQ(panel->TXTFreeBackInfo->color, GeneralLocationPanel::FreeBackColor);
    Click("GoFishingButton");
    EXPECT_FALSE(confirm->Shown());
    EXPECT_EQ(StaticInstance::Gsc(), 1000);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_2");
    EXPECT_EQ(StaticInstance::IDLocationFreeBack, "None");
    EXPECT_EQ(levelOpened, 1);
}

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
    ASSERT_EQ(StaticCatalog::GetLevelForLocation("Location_14"), 19);
    ASSERT_EQ(StaticCatalog::GetLevelForLocation("Location_8"), 20);
    StaticInstance::SaveAllowed = false;  // thousands of trips; saving is checked above
    int alienAt19 = 0, alienAt20 = 0;
    const int trips = 4040;
    for (int i = 0; i < trips; ++i) {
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
        EXPECT_EQ(StaticInstance::IDLocationFreeBack, "Location_8") << "the way back is to the chosen water";
    }
    EXPECT_EQ(alienAt19, 0);
    EXPECT_GT(alienAt20, 15);  // about 40 expected
    EXPECT_LT(alienAt20, 70);
}

TEST_F(TradeTest, TheSeededDrawThatHitsSixSendsTheTripToTheAliens) {
    // Find a seed whose first draw of 0..100 is 6, then play the trip with it.
    std::uint32_t seed = 0;
    for (std::uint32_t s = 1; s < 100000; ++s) {
        Random r(s);
        if (r.RangeInt(0, 101) == 6) {
            seed = s;
            break;
        }
    }
    ASSERT_NE(seed, 0u);
    Platform::SetRandom(std::make_shared<Random>(seed));
    TripScript::PaidTrip("Location_8", {});
    EXPECT_TRUE(StaticInstance::AlienLocation);
    EXPECT_EQ(StaticInstance::IDCurentLocation, "Location_33");
    Platform::SetRandom(std::make_shared<Random>(seed));
    TripScript::PaidTrip("Location_14", {});
    EXPECT_FALSE(StaticInstance::AlienLocation) << "a level-19 water draws nothing";
}

TEST_F(TradeTest, TheContentsListShowsRepeatedSpeciesTwiceAndRareFindsLast) {
    Open(0);
    info->node().SetActive(true);
    const auto& finds = StaticCatalog::GameCatalog->Garbages;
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
    for (auto& c : content.children())
        if (!c->IsDestroyed()) names.push_back(c->name().substr(0, c->name().find('_')));
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names, (std::vector<std::string>{"InfoSlotHeader", "SlotInfo", "SlotInfo", "InfoSlotHeader", "SlotInfo",
                                               "SlotInfo"}));
    auto* last = content.children().back()->GetInChildren<quillmere::Text>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, StaticCatalog::GetGarbageName(rare));
    EXPECT_EQ(last->color, LocationInfoScript::RareFindColor);
}

TEST_F(TradeTest, ASunnyWaterShowsTheMoonAtNightAndTheSunByDay) {
    StaticInstance::LocationWeather.assign(StaticCatalog::GameCatalog->Locations.size(), WeatherEnum::Sunny);
    withClock = true;
    Open(0);
    ASSERT_NE(clock, nullptr);
    clock->DayNight = false;
    // Half a degree over a whole one, on a device that writes a decimal comma.
    clock->RandomAddMinusTemp = 0;
    const float base = clock->GetLocationTemperature("Location_0");
    clock->RandomAddMinusTemp = std::round(base) - base + 0.5f;
    Platform::GetDevice().SetDecimalSeparator(',');
    locations->SetLocationButtons();
    auto* button = Find("PressLocationButton_0").Get<LocationButton>();
    EXPECT_EQ(button->IMGWeather->sprite, clock->WeatherMoonSprite);
    Click("PressLocationButton_0");
    auto* panel = Find("GeneralLocationPanel").Get<GeneralLocationPanel>();
    EXPECT_EQ(panel->WeatherImage->sprite, clock->WeatherMoonSprite);
    const std::string degrees = panel->WeatherValue->text;
    EXPECT_EQ(degrees.substr(degrees.size() - 3), "\u2103");
    EXPECT_NE(degrees.find(','), std::string::npos) << degrees;
    Platform::GetDevice().SetDecimalSeparator('.');
    clock->DayNight = true;
    clock->WeatherUpdate.Emit();
    EXPECT_EQ(panel->WeatherImage->sprite, clock->WeatherSunnySprite);
}

}  // namespace
}  // namespace quillmere::trade_test
