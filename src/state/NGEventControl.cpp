/*
 * Runs the New Year event from two pieces of state: the profile's markers, which outlast a
 * session, and static fields for the countdown and the last prize. CheckNGEvent has to come first,
 * as it loads the window, settles the markers and sets the active flag that SecondTick obeys. A
 * tapped gift goes through AddNGPrize, which draws a number, lets one of the Add methods award the
 * item and describe it for the prize panel, and then starts the next wait.
 */
#include "state/NGEventControl.h"

#include <algorithm>
#include <vector>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameSettings.h"
#include "state/StaticInstance.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& marker) {
    return std::find(list.begin(), list.end(), marker) != list.end();
}

void Remove(std::vector<std::string>& list, const std::string& marker) {
    list.erase(std::remove(list.begin(), list.end(), marker), list.end());
}

int Draw(int min, int maxExclusive) { return Platform::GetRandom().RangeInt(min, maxExclusive); }

// N comes from the array itself, so the draw covers 0 to N - 1 and a longer prize list needs no
// change here.
template <size_t N>
std::string Pick(const std::string_view (&ids)[N]) {
    return std::string(ids[static_cast<size_t>(Draw(0, static_cast<int>(N)))]);
}

}  // namespace

void NGEventControl::LoadSettings() {
    Year = static_cast<int>(GameSettings::GetNumber("NGEventYear"));
    StartDayNGEvent = static_cast<int>(GameSettings::GetNumber("NGEventStartDay"));
    EndDayNGEvent = static_cast<int>(GameSettings::GetNumber("NGEventEndDay"));
}

// The window crosses the turn of the year, so each side has its own year and month. With Year 2023
// and days 10 and 20 it runs from 10 December 2022 to 20 January 2023.
bool NGEventControl::InEventWindow(int year, int month, int day) {
    return (year == Year - 1 && month == 12 && day >= StartDayNGEvent) ||
           (year == Year && month == 1 && day <= EndDayNGEvent);
}

void NGEventControl::CheckNGEvent() {
    // The settings come first because both markers and the window are built from Year.
    LoadSettings();
    // The catalog's festive backpack asks here; the binding is made again after a reset.
    StaticCatalog::SeasonalEventActive = [] { return NGEventControl::NGEventActive; };
    NGEventActive = false;
    const std::string start = StartMarker();
    const std::string end = EndMarker();
    auto& markers = SI::UserSystemID;
    const auto now = Platform::GetClock().Now();
    if (InEventWindow(now.year, now.month, now.day)) {
        if (Has(markers, end)) return;  // over for this profile
        NGEventActive = true;
        // Runs before the start marker is looked at, so every game start within the window draws a
        // fresh wait, not only the first.
        SetTimeAddNGPrize();
        if (Has(markers, start)) return;
        // The first start in this window: old years' markers and a reset go.
        Remove(markers, std::string(ResetID));
        // Matches by substring to catch the markers of any year. This year's end marker cannot be
        // among them, since its presence returned above.
        markers.erase(std::remove_if(markers.begin(), markers.end(),
                                     [](const std::string& m) {
                                         return m.find(StartID) != std::string::npos ||
                                                m.find(EndID) != std::string::npos;
                                     }),
                      markers.end());
        markers.push_back(start);
        return;
    }
    // Outside the window a start marker means this profile took part, so it is exchanged for the
    // end marker. A profile that never started gets no marker.
    if (Has(markers, start)) {
        Remove(markers, std::string(ResetID));
        Remove(markers, start);
        markers.push_back(end);
    }
}

void NGEventControl::SetTimeAddNGPrize() {
    StopTimerAddCheck = false;
    TimeAddNGPrize = Draw(MinTimeAddNGPrize, MaxTimeAddNGPrize);
}

void NGEventControl::SecondTick() {
    if (!NGEventActive) return;
    // The countdown rests at 0 until SetTimeAddNGPrize draws a new wait.
    TimeAddNGPrize = std::clamp(TimeAddNGPrize - 1, 0, MaxCountdown);
}

void NGEventControl::AddNGPrize() { AddNGPrizeWithDraw(Draw(0, 10)); }

void NGEventControl::AddNGPrizeWithDraw(int r) {
    // Clears the previous prize first. Hooks, boosters, VIP and rods do not touch PlayCoinsSound,
    // so without this the sound of an earlier coin prize would carry over to them.
    PrizeSprite.clear();
    PrizeText = "Error";
    PrizeColor = Color{0, 0, 0, 0};
    PlayCoinsSound = false;
    LastPrizeKind = NGPrizeKind::None;
    switch (r) {
        case 1: AddGold(); break;
        case 2:
        case 6:
        case 7: AddHook(); break;
        case 3: AddAddition(); break;
        case 4: AddVip(); break;
        case 9: AddRod(); break;
        // Of the ten draws, silver and hooks have three each and the other four kinds one each.
        // VIP and rods can still fall back to coins, so LastPrizeKind, not r, tells what was
        // given.
        default: AddSilver(); break;
    }
    SetTimeAddNGPrize();
}

void NGEventControl::AddSilver() {
    // The upper bound is exclusive: 300 to 3000 coins here, 1 to 3 in AddGold.
    const int amount = Draw(300, 3001);
    SI::Csv(CurrencyType::SilverCoins, amount, true);
    PrizeSprite = SI::CoinsSprite;
    PrizeColor = Color::White();
    PrizeText = std::to_string(amount);
    PlayCoinsSound = true;
    LastPrizeKind = NGPrizeKind::Silver;
}

void NGEventControl::AddGold() {
    const int amount = Draw(1, 4);
    SI::Csv(CurrencyType::GoldCoins, amount, true);
    PrizeSprite = SI::CoinsSprite;
    PrizeColor = DefaultAndSetGame::GetMoneyIconColor(CurrencyType::GoldCoins);
    PrizeText = std::to_string(amount);
    PlayCoinsSound = true;
    LastPrizeKind = NGPrizeKind::Gold;
}

void NGEventControl::AddHook() {
    const std::string id = Pick(Hooks);
    SI::SetInventoryValue(UserInventoryEnums::Hooks, TypeConsumableItemEnum::Amount, id, true, 1, false);
    PrizeSprite = StaticCatalog::GetHookSprite(id);
    PrizeColor = Color::White();
    PrizeText = StaticCatalog::GetHookName(id);
    LastPrizeKind = NGPrizeKind::Hook;
}

void NGEventControl::AddAddition() {
    const std::string id = Pick(Boosters);
    SI::SetInventoryValue(UserInventoryEnums::Additions, TypeConsumableItemEnum::Amount, id, true, 1, false);
    PrizeSprite = StaticCatalog::GetAdditionUISprite(id);
    PrizeColor = Color::White();
    PrizeText = StaticCatalog::GetAdditionName(id);
    LastPrizeKind = NGPrizeKind::Addition;
}

void NGEventControl::AddVip() {
    // The hour is given only if the total stays within VipLimit. With 82799 seconds left the sum
    // is 86399 and VIP is added; with 82800 the prize becomes gold. AddGold fills in every prize
    // field itself, so nothing more is needed before returning.
    if (SI::VIPPermanent() || SI::GetVIPSeconds() + VipSeconds > VipLimit) {
        AddGold();
        return;
    }
    SI::AddMinusVIPTime(true, VipSeconds, false);
    PrizeSprite = StaticCatalog::GetAdditionUISprite(VipHourID);
    PrizeColor = Color::White();
    PrizeText = StaticCatalog::GetAdditionName(VipHourID);
    LastPrizeKind = NGPrizeKind::Vip;
}

void NGEventControl::AddRod() {
    const std::string id = Pick(Rods);
    // A rod already owned is not given again, and silver takes its place. The check comes before
    // the inventory is changed, so an owned rod keeps its Damage value.
    if (SI::GetItemInInventory(UserInventoryEnums::Rods, id)) {
        AddSilver();
        return;
    }
    // Rods are stored by Damage, 100 for a new one, where hooks and boosters are stored by Amount.
    SI::SetInventoryValue(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, id, true, 100, false);
    PrizeSprite = StaticCatalog::GetRodUISprite(id);
    PrizeColor = Color::White();
    PrizeText = StaticCatalog::GetRodName(id);
    LastPrizeKind = NGPrizeKind::Rod;
}

void NGEventControl::ResetNGEvent() {
    auto& markers = SI::UserSystemID;
    // Does nothing while an earlier reset is still waiting; CheckNGEvent removes that marker. Only
    // the markers change here, so NGEventActive keeps its value until the next CheckNGEvent.
    if (Has(markers, std::string(ResetID))) return;
    Remove(markers, StartMarker());
    Remove(markers, EndMarker());
    markers.push_back(std::string(ResetID));
}

// The profile's markers in UserSystemID are not touched, so a test that needs a fresh profile has
// to clear them itself.
void NGEventControl::ResetForTests() {
    Year = 2023;
    StartDayNGEvent = 10;
    EndDayNGEvent = 20;
    NGEventActive = false;
    TimeAddNGPrize = 0;
    StopTimerAddCheck = false;
    PrizeSprite.clear();
    PrizeText = "Error";
    PrizeColor = Color{0, 0, 0, 0};
    PlayCoinsSound = false;
    LastPrizeKind = NGPrizeKind::None;
}

}  // namespace quillmere
