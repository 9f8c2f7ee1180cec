/*
 * Shows one location and starts the trip to it. SetWindow takes the location id, fills the rows
 * from the catalogue and settles whether the player's level allows the trip and whether the way
 * there is free. SetWeather redraws the weather part from the clock object that FindClock looks
 * up, both at once and on each later weather signal. The two buttons lead to the list of what
 * lives there and to the trip, which goes through the confirm window unless it is the free way
 * back.
 */
#include "menu/GeneralLocationPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/ConfirmWindow.h"
#include "menu/LocationInfoScript.h"
#include "menu/TripScript.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

// A temperature in its shortest form, with the device's decimal separator: 12, 12.5 (or 12,5), -3.5.
std::string ShortDecimal(float value) {
    // Rounds to tenths first, so the choice of form is made on the number that is printed: 12.34
    // becomes 12.3, and 12.96 becomes 13 and prints without a decimal.
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    char buf[32];
    if (std::fabs(rounded - std::round(rounded)) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", rounded);
    else std::snprintf(buf, sizeof buf, "%.1f", rounded);
    std::string s = buf;
    // A small negative such as -0.04 rounds to negative zero, which printf writes with its sign.
    if (s == "-0") s = "0";
    // The separator is swapped last, after the text is built with a point; whole numbers have none
    // and pass unchanged.
    std::replace(s.begin(), s.end(), '.', Platform::GetDevice().DecimalSeparator());
    return s;
}
}  // namespace

// Looks in the persistent UI, then the persistent world, then the current scene's UI, and keeps
// the first hit in SCRInstance. Returns null when there is no app or no clock yet; a miss is not
// remembered, so the next call searches again.
InstanceScript* GeneralLocationPanel::FindClock() {
    if (SCRInstance) return SCRInstance;
    if (!app()) return nullptr;
    auto& persistent = app()->scenes().persistent();
    SCRInstance = persistent.ui().GetInChildren<InstanceScript>();
    if (!SCRInstance) SCRInstance = persistent.world().GetInChildren<InstanceScript>();
    if (!SCRInstance && app()->scenes().current())
        SCRInstance = app()->scenes().current()->ui().GetInChildren<InstanceScript>();
    return SCRInstance;
}

// Must run before the buttons are of use, since they act on the IDLocation and LocationFreeBack
// set here. It may be called again for another location and rewrites the same widgets.
void GeneralLocationPanel::SetWindow(const std::string& idlocation) {
    IDLocation = idlocation;
    LocationFreeBack = idlocation == StaticInstance::IDLocationFreeBack;
    WeatherText->SetText(Txt(text::WeatherLabel));
    NeedLevelText->SetText(Txt(text::RequiredLevelLabel));
    TravelCostText->SetText(Txt(text::TravelCostLabel));
    DetailsText->SetText(Txt(text::WhatLivesHere));
    FishSaturationText->SetText(Txt(text::FishStockLabel));
    GarbageSaturationText->SetText(Txt(text::FindChanceLabel));

    NameLocationText->SetText(StaticCatalog::GetLocationName(idlocation));
    // The cost is kept XORed with kMask, and CostValue applies the same mask to get it back. The
    // field starts as kMask itself, so CostValue reads 0 before the first location is set.
    cost_ = StaticCatalog::GetCostTravel(idlocation) ^ kMask;
    TravelCostValue->SetText(StaticInstance::SetNullIntText(CostValue()));
    const CurrencyType currency = StaticCatalog::GetLocationCurrencyType(idlocation);
    CostTravelCoinsImage->sprite = currency == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver";
    CostTravelCoinsImage->color = DefaultAndSetGame::GetMoneyIconColor(currency);
    const int need = StaticCatalog::GetLevelForLocation(idlocation);
    NeedLevelValue->SetText(StaticInstance::SetNullIntText(need));
    LocationImage->sprite = StaticCatalog::GetLocationSprite(idlocation);

    // Meeting the level exactly is enough: with a need of 5, level 4 is locked and level 5 may go.
    const bool tooLow = StaticInstance::Gple() < need;
    ClosePanel->SetActive(tooLow);
    GoFishingButton->SetInteractable(!tooLow);
    NeedLevelValue->color = tooLow ? ui::color::Bad : ui::color::Accent;
    FishSaturationValue->SetText(std::to_string(StaticCatalog::GetFishSaturation(idlocation)) + "%");
    GarbageSaturationValue->SetText(std::to_string(StaticCatalog::GetGarbageSaturation(idlocation)) + "%");

    // The flag keeps it to one connection however often the panel is refilled; without it each
    // SetWindow would add another handler. If the clock is not found yet, the next SetWindow tries
    // again.
    if (!weatherHooked_ && FindClock()) {
        weatherHooked_ = true;
        Keep(SCRInstance->WeatherUpdate.Connect([this] { SetWeather(); }));
    }
    // A location above the player's level hides the free-return line and keeps the ordinary button
    // text, even if it is the free-return location.
    if (tooLow) {
        GoFishingText->SetText(Txt(text::GoFishing));
        OBJFreeBackInfoPanel->SetActive(false);
    } else {
        OBJFreeBackInfoPanel->SetActive(true);
        GoFishingText->SetText(Txt(LocationFreeBack ? text::ReturnForFreeButton : text::GoFishing));
        TXTFreeBackInfo->SetText(Txt(LocationFreeBack ? text::FreeBackHereInfo : text::FreeBackAfterPaidTripInfo));
        const Color c = LocationFreeBack ? FreeBackColor : Color::White();
        TXTFreeBackInfo->color = c;
        IMGFreeBack->color = c;
    }
    // The signal covers later changes, so the weather of the newly chosen location is drawn here
    // directly.
    SetWeather();
}

// Does nothing until both the clock and the image exist. Sprites and temperature come from the
// clock, while the kind of weather comes from StaticInstance for the current IDLocation.
void GeneralLocationPanel::SetWeather() {
    if (!FindClock() || !WeatherImage) return;
    switch (StaticInstance::GetLocationWeather(IDLocation)) {
        case WeatherEnum::Sunny:
            // Clear weather is the one kind with two pictures, a sun by day and a moon by night.
            WeatherImage->sprite =
                SCRInstance->DayNight ? SCRInstance->WeatherSunnySprite : SCRInstance->WeatherMoonSprite;
            break;
        case WeatherEnum::Cloudy: WeatherImage->sprite = SCRInstance->WeatherCloudySprite; break;
        case WeatherEnum::Rain: WeatherImage->sprite = SCRInstance->WeatherRainSprite; break;
        case WeatherEnum::Snow: WeatherImage->sprite = SCRInstance->WeatherSnowSprite; break;
    }
    WeatherValue->SetText(ShortDecimal(SCRInstance->GetLocationTemperature(IDLocation)) + "\u2103");
}

// Opens the info window through the menu link first and then fills it with the fish and finds of
// the current location. Either half is skipped when its link is missing.
void GeneralLocationPanel::ClickInfoLocation() {
    if (MenuLogic.ShowCloseLocationInfo) MenuLogic.ShowCloseLocationInfo(true);
    if (SCRLocationInfo)
        SCRLocationInfo->SetWindow(StaticCatalog::GetFishInLocation(IDLocation),
                                   StaticCatalog::GetGarbageInLocation(IDLocation));
}

// Clears AlienLocation and raises the menu background before choosing the path, so both hold for
// the free and the paid trip.
void GeneralLocationPanel::OpenWindowGoFishing() {
    StaticInstance::AlienLocation = false;
    MenuLogic.Background(true);
    // The free way back starts at once, with no confirm window, as there is no price to agree to.
    if (LocationFreeBack) {
        TripScript::FreeTrip(IDLocation, MenuLogic);
        return;
    }
    if (!ConfirmPanel) return;
    // The confirm window gets the price from the catalogue, not from the masked copy, which serves
    // the label on this panel.
    ConfirmPanel->SetWindow(
        ConfirmTypeEnum::GoLocation, IDLocation, StaticCatalog::GetLocationName(IDLocation),
        StaticCatalog::GetLocationSprite(IDLocation), StaticCatalog::GetLocationCurrencyType(IDLocation),
        StaticCatalog::GetCostTravel(IDLocation), TypeConsumableItemEnum::Permanent, UserInventoryEnums::Baits);
    ConfirmPanel->Show(true);
}

GeneralLocationPanel& GeneralLocationPanel::Build(Node& parent, Vec2 at, ConfirmWindow* confirm,
                                                  LocationInfoScript* info, TripLinks links) {
    constexpr Vec2 kSize{900, 540};
    Node& n = parent.CreateChild("GeneralLocationPanel");
    n.Place({0, 0}, {0, 0}, at, kSize);
    n.AddBehaviour<Panel>(ui::color::Window, 28, ui::color::Frame, 3);
    auto& p = n.AddBehaviour<GeneralLocationPanel>();
    p.ConfirmPanel = confirm;
    p.SCRLocationInfo = info;
    // The links are moved into the panel, so the parameter must not be used below this point.
    p.MenuLogic = std::move(links);

    p.NameLocationText = &ui::Label(n, "NameLocationText", {30, 14}, {770, 60}, "", ui::size::Heading, ui::color::Ink);
    p.NameLocationText->bold = true;
    p.NameLocationText->wrap = false;
    p.NameLocationText->minFontSize = 24;
    p.CloseButton = &ui::IconButton(n, "CloseGeneralLocationPanel", {822, 14}, 58, "ui/close");

    Node& pic = n.CreateChild("LocationPicture");
    pic.Place({0, 0}, {0, 0}, {30, 84}, {440, 248});
    pic.clipChildren = true;
    auto& frame = pic.AddBehaviour<Panel>(ui::color::WindowDark, 16, ui::color::Frame, 2);
    frame.raycastTarget = false;
    Node& img = pic.CreateChild("LocationImage");
    img.Fill(3);
    p.LocationImage = &img.AddBehaviour<Image>("");
    // A dark sheet with a lock over the picture, shown by SetWindow while the player's level is
    // too low.
    p.ClosePanel = &pic.CreateChild("ClosePanel");
    p.ClosePanel->Fill();
    p.ClosePanel->AddBehaviour<Image>("", Color{0, 0, 0, 150});
    ui::Picture(*p.ClosePanel, "LockImage", {170, 74}, {100, 100}, "ui/lock");

    // Five rows of label and value beside the picture.
    float y = 84;
    // Creates one row, stores its two labels through the references and returns the row, so the
    // caller can add an icon to it.
    auto row = [&](const std::string& key, Text*& label, Text*& value) -> Node& {
        Node& r = n.CreateChild(key + "Row");
        r.Place({0, 0}, {0, 0}, {496, y}, {374, 46});
        r.AddBehaviour<Panel>(ui::color::WindowDark, 12).raycastTarget = false;
        label = &ui::Label(r, key + "Text", {14, 0}, {200, 46}, "", ui::size::Small, ui::color::Muted);
        label->minFontSize = 16;
        label->wrap = false;
        value = &ui::Label(r, key + "Value", {200, 0}, {160, 46}, "", ui::size::Body, ui::color::Accent, HAlign::Right);
        value->bold = true;
        // Rows are 46 high with a gap of 4.5. Starting at 84, the fifth begins at 286 and ends at
        // 332, level with the bottom of the picture (84 + 248).
        y += 50.5f;
        return r;
    };
    Node& weatherRow = row("Weather", p.WeatherText, p.WeatherValue);
    // The value starts at 226 instead of 200 to leave room for the weather icon, which spans 180
    // to 222.
    p.WeatherValue->node().Place({0, 0}, {0, 0}, {226, 0}, {134, 46});
    p.WeatherValue->wrap = false;
    p.WeatherImage = &ui::Picture(weatherRow, "WeatherImage", {180, 2}, {42, 42}, "");
    row("NeedLevel", p.NeedLevelText, p.NeedLevelValue);
    Node& costRow = row("TravelCost", p.TravelCostText, p.TravelCostValue);
    // The value is narrowed to end at 314, clear of the coin that starts at 320.
    p.TravelCostValue->node().Place({0, 0}, {0, 0}, {200, 0}, {114, 46});
    p.CostTravelCoinsImage = &ui::Picture(costRow, "CostTravelCoinsImage", {320, 4}, {38, 38}, "ui/coin_silver");
    row("FishSaturation", p.FishSaturationText, p.FishSaturationValue);
    row("GarbageSaturation", p.GarbageSaturationText, p.GarbageSaturationValue);

    p.OBJFreeBackInfoPanel = &n.CreateChild("OBJFreeBackInfoPanel");
    p.OBJFreeBackInfoPanel->Place({0, 0}, {0, 0}, {30, 348}, {840, 60});
    p.IMGFreeBack = &ui::Picture(*p.OBJFreeBackInfoPanel, "IMGFreeBack", {0, 8}, {44, 44}, "ui/free_back");
    p.TXTFreeBackInfo = &ui::Label(*p.OBJFreeBackInfoPanel, "TXTFreeBackInfo", {58, 0}, {782, 60}, "", ui::size::Small);
    p.TXTFreeBackInfo->minFontSize = 16;

    auto& details = ui::MakeButton(n, "ClickInfoLocation", {30, 432}, {400, 84}, "", ui::ButtonStyle::Blue);
    p.DetailsText = ui::ButtonLabel(details.node());
    p.GoFishingButton = &ui::MakeButton(n, "GoFishingButton", {470, 432}, {400, 84}, "", ui::ButtonStyle::Green);
    p.GoFishingText = ui::ButtonLabel(p.GoFishingButton->node());
    GeneralLocationPanel* self = &p;
    p.Keep(details.onClick.Connect([self] { self->ClickInfoLocation(); }));
    // Clicks are routed through the panel, so the location is read at the time of the click and
    // not when the panel is built.
    p.Keep(p.GoFishingButton->onClick.Connect([self] { self->OpenWindowGoFishing(); }));
    return p;
}

}  // namespace quillmere
