/*
 * Keeps the player's balances, experience, VIP time, counters, weather, texts and settings, all as
 * static state in Fields. Encoded numbers pass through EncodeInt and DecodeInt, and each change is
 * clamped before it is stored. Changes to money and level then emit a signal so that listeners can
 * refresh. Text lookups go through pointers into the shared language record, so that record and
 * the language index must both be set before real texts come back. LoadSettings is best called
 * after the record is in place, because the record's pictures bound the stored language index.
 */
#include "state/StaticInstance.h"

#include <algorithm>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/Coder.h"
#include "state/DefaultAndSetGame.h"
#include "state/RecordText.h"

namespace quillmere {

namespace {
// Clamps while still in 64 bits and narrows afterwards, so a value too large for T cannot wrap.
// The bounds themselves must fit T.
template <typename T>
T ClampTo(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return static_cast<T>(std::clamp(v, lo, hi));
}
}  // namespace

// The signal is created on first use, so connecting to it does not depend on the order in which
// static objects are initialised.
Signal<>& StaticInstance::UpdateLevelInfoUI() {
    static Signal<> s;
    return s;
}
Signal<>& StaticInstance::UpdateCoinsInfoUI() {
    static Signal<> s;
    return s;
}

std::string StaticInstance::EncodeInt(std::int64_t value) { return Coder::Encrypt(std::to_string(value)); }

// The fallback also covers a profile that has not been filled yet: an empty level text reads as
// level 1 in Gple, an empty balance as 0.
std::int64_t StaticInstance::DecodeInt(std::string_view code, std::int64_t fallback) {
    if (code.empty()) return fallback;
    std::string plain = Coder::Decrypt(code);
    auto v = RecordText::ParseInt(plain);
    return v ? *v : fallback;
}

// ---- money ---------------------------------------------------------------------------------

int StaticInstance::Gsc() { return static_cast<int>(DecodeInt(pscCODE, 0)); }
int StaticInstance::Ggc() { return static_cast<int>(DecodeInt(pgcCODE, 0)); }

void StaticInstance::Csv(CurrencyType currencytype, std::int64_t val, bool am) {
    // The amount must be positive; `am` alone chooses between adding and taking away. Zero or less
    // changes nothing and sends neither signal nor notice.
    if (val < 1) return;
    // Sums in 64 bits, then clamped: a large grant never wraps round to a negative balance.
    if (currencytype == CurrencyType::SilverCoins) {
        std::int64_t next = static_cast<std::int64_t>(Gsc()) + (am ? val : -val);
        pscCODE = EncodeInt(std::clamp<std::int64_t>(next, 0, DefaultAndSetGame::msc()));
    } else if (currencytype == CurrencyType::GoldCoins) {
        // Taking 50 from a balance of 30 gives -20, which is stored as 0. A caller that needs the
        // full price paid has to check the balance first.
        std::int64_t next = static_cast<std::int64_t>(Ggc()) + (am ? val : -val);
        pgcCODE = EncodeInt(std::clamp<std::int64_t>(next, 0, DefaultAndSetGame::mgc()));
    } else {
        return;
    }
    UpdateCoinsInfoUI().Emit();
    // There may be no notice creator, for example between scenes; the balance has changed by then
    // all the same.
    if (SCRNoticeCreate)
        SCRNoticeCreate->CreateNotice(CoinsSprite, DefaultAndSetGame::GetMoneyIconColor(currencytype),
                                      (am ? "+" : "-") + std::to_string(val), am, false);
}

void StaticInstance::AddMinusCoins(CurrencyType, std::int64_t) {}

// ---- experience and level ------------------------------------------------------------------

int StaticInstance::Gple() { return static_cast<int>(DecodeInt(PlayerlevelCODE, 1)); }

// Adds experience and lets Calcuple work out the level. At the highest level the total stays
// frozen. A negative grant counts as 0, though the level is still recalculated and its signal
// sent.
void StaticInstance::Adop(std::int64_t op) {
    if (Gple() >= DefaultAndSetGame::GetDefMpl()) return;
    std::int64_t exp = DecodeInt(PlayerEXPCODE, 0);
    std::int64_t grant = std::max<std::int64_t>(op, 0);
    std::int64_t next = std::clamp<std::int64_t>(exp + grant, 0, DefaultAndSetGame::GetMaxPlayerEXP());
    PlayerEXPCODE = EncodeInt(next);
    Calcuple();
}

// Rebuilds the level from total experience alone, so it can be run at any time and gives the same
// result. If the first step were 100, a total of 250 would pay 100 for level 2 and 120 for level
// 3, leaving 30 of the next 144: level 3 with the bar at about 0.21.
void StaticInstance::Calcuple() {
    const int maxLevel = DefaultAndSetGame::GetDefMpl();
    ExpForMinusCurentEXP = 0;
    EXPForNextLevel = DefaultAndSetGame::GetEXPForUp();
    CurentAllExp = ClampTo<int>(DecodeInt(PlayerEXPCODE, 0), 0, DefaultAndSetGame::GetMaxPlayerEXP());
    int i = 1;
    while (i < maxLevel) {
        if (CurentAllExp - ExpForMinusCurentEXP < EXPForNextLevel) break;
        ExpForMinusCurentEXP += EXPForNextLevel;
        // Each step up to level 39 makes the next one 20% dearer, and later ones only 0.5%. The
        // cast drops the fraction at every step, so changing the rounding would shift the level
        // thresholds of existing players.
        const float f = i <= 39 ? 1.2f : 1.005f;
        EXPForNextLevel = static_cast<int>(static_cast<float>(EXPForNextLevel) * f);
        ++i;
    }
    PlayerlevelCODE = EncodeInt(i);
    // At the highest level there is no next step to measure against, so the bar is simply full.
    if (i < maxLevel) {
        float bar = static_cast<float>(CurentAllExp - ExpForMinusCurentEXP) / static_cast<float>(EXPForNextLevel);
        LevelBarValue = std::clamp(bar, 0.0f, 1.0f);
    } else {
        LevelBarValue = 1.0f;
    }
    UpdateLevelInfoUI().Emit();
}

// ---- VIP -----------------------------------------------------------------------------------

bool StaticInstance::VIPActive() { return VIPTime > 0; }
// Timed VIP is capped at 86400 seconds, one day, so any larger value can serve as the mark of
// permanent VIP.
bool StaticInstance::VIPPermanent() { return VIPTime > 86400; }
int StaticInstance::GetVIPSeconds() { return VIPTime; }

void StaticInstance::AddMinusVIPTime(bool AddMinus, int AddMinusValue, bool perm) {
    if (perm) {
        // The permanent form ignores AddMinusValue: it stores a value above the one-day cap, or
        // clears VIP altogether.
        VIPTime = AddMinus ? 99333 : 0;
        return;
    }
    std::int64_t s = VIPTime;
    // The sum is formed in 64 bits because two large ints could overflow before the clamp.
    s += AddMinus ? static_cast<std::int64_t>(AddMinusValue) : -static_cast<std::int64_t>(AddMinusValue);
    VIPTime = ClampTo<int>(s, 0, 86400);
}

// Empty when there is no countdown to show, that is without VIP or with the permanent kind. For
// 3725 seconds, hours is 1, minutes is 62 - 60 = 2 and seconds is 5, giving "01:02:05"; a full day
// reads "24:00:00".
std::string StaticInstance::GetVIPTimeString() {
    if (!VIPActive() || VIPPermanent()) return "";
    const int s = VIPTime;
    const int hours = s / 3600;
    const int minutes = s / 60 - hours * 60;
    const int seconds = s % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

// ---- counters ------------------------------------------------------------------------------

int StaticInstance::ValueCatchTFish() { return ValueTrophyFish; }
// This setter and its siblings take the new total, not an increment, so a caller adds to the
// current count itself.
void StaticInstance::ValueCatchTFish(int v) { ValueTrophyFish = std::clamp(v, 0, 999999); }
int StaticInstance::ValueCatchFinds() { return ValueFinds; }
void StaticInstance::ValueCatchFinds(int v) { ValueFinds = std::clamp(v, 0, 999999); }
int StaticInstance::ValueCatchVFinds() { return ValueValuableFinds; }
void StaticInstance::ValueCatchVFinds(int v) { ValueValuableFinds = std::clamp(v, 0, 999999); }
int StaticInstance::ValueLuckyJerksCatch() { return ValueLuckyJerks; }
void StaticInstance::ValueLuckyJerksCatch(int v) { ValueLuckyJerks = std::clamp(v, 0, 99999999); }
int StaticInstance::ValueCatchInSession() { return ValueCatchInSessionValue; }
void StaticInstance::ValueCatchInSession(int v) { ValueCatchInSessionValue = v; }
bool StaticInstance::GETSETShowWOFInSession() { return WOFShowInSession; }
void StaticInstance::GETSETShowWOFInSession(bool v) { WOFShowInSession = v; }

void StaticInstance::PlayVibration() {
    if (Vibration > 0) Platform::GetDevice().Vibrate();
}

// ---- weather -------------------------------------------------------------------------------

void StaticInstance::RollLocationWeather() {
    LocationWeather.clear();
    if (!StaticCatalog::GameCatalog) return;
    auto& random = Platform::GetRandom();
    for (const auto& location : StaticCatalog::GameCatalog->Locations) {
        const auto& possible = location.LocationWeather;
        if (possible.empty()) {
            // A location with no listed weather still gets an entry: GetLocationWeather matches
            // the two lists by index, and a gap would shift every later location.
            LocationWeather.push_back(WeatherEnum::Cloudy);
            continue;
        }
        LocationWeather.push_back(
            possible[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(possible.size())))]);
    }
}

// Cloudy is also the answer for an unknown id, without a catalog, or before the weather has been
// rolled.
WeatherEnum StaticInstance::GetLocationWeather(std::string_view id) {
    if (!StaticCatalog::GameCatalog) return WeatherEnum::Cloudy;
    const auto& locations = StaticCatalog::GameCatalog->Locations;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        if (locations[i].ID == id) return i < LocationWeather.size() ? LocationWeather[i] : WeatherEnum::Cloudy;
    }
    return WeatherEnum::Cloudy;
}

// ---- texts and settings --------------------------------------------------------------------

namespace {
// The catalog asks for the language through these hooks. They read the state when called, so a
// later change of language or record is seen without linking again.
void LinkCatalogToLanguage() {
    StaticCatalog::CurrentLanguage = [] { return StaticInstance::IndexCurentLanguage; };
    StaticCatalog::HelpText = [](int i) { return StaticInstance::GetlocalisedHelpText(i); };
}
}  // namespace

void StaticInstance::SetMassiveStringsForGame(std::shared_ptr<const Languages> StringsMassive) {
    MassiveStringsForGame = std::move(StringsMassive);
    // Taking a record leaves the current language as it is: its tables now come from the new
    // record (the previous record's tables may be gone).
    CurentLTexts = CurentLHelpTexts = CurentLDialogueTexts = nullptr;
    LanguageImages.clear();
    ValueHelpTextLanguages = 0;
    if (MassiveStringsForGame) {
        LanguageImages = MassiveStringsForGame->LanguageImages;
        ValueHelpTextLanguages = static_cast<int>(MassiveStringsForGame->RUSHelpText.size());
        // Any other index leaves the three tables null, and text lookups then answer "Error".
        if (IndexCurentLanguage == 0 || IndexCurentLanguage == 1) SetCurentLanguageTexts(IndexCurentLanguage);
    }
    LinkCatalogToLanguage();
}

// The index is stored even when no record is present, so a language chosen early is applied once
// SetMassiveStringsForGame brings one. An index other than 0 or 1 is stored too, but leaves the
// table pointers as they were.
void StaticInstance::SetCurentLanguageTexts(int IndexLanguage) {
    IndexCurentLanguage = IndexLanguage;
    LinkCatalogToLanguage();
    if (!MassiveStringsForGame) return;
    if (IndexLanguage == 0) {
        CurentLTexts = &MassiveStringsForGame->RUSText;
        CurentLHelpTexts = &MassiveStringsForGame->RUSHelpText;
        CurentLDialogueTexts = &MassiveStringsForGame->RUSDialoguesText;
    } else if (IndexLanguage == 1) {
        CurentLTexts = &MassiveStringsForGame->ENGText;
        CurentLHelpTexts = &MassiveStringsForGame->ENGHelpText;
        CurentLDialogueTexts = &MassiveStringsForGame->ENGDialuguesText;
    }
}

std::string StaticInstance::GetlocalisedString(int IndexString) {
    if (!CurentLTexts) return "Error";
    // A negative index reads the first text, but one past the end gives "Error" rather than the
    // last text, unlike the help and dialogue lookups.
    const int i = std::max(IndexString, 0);
    if (i >= static_cast<int>(CurentLTexts->size())) return "Error";
    return (*CurentLTexts)[static_cast<std::size_t>(i)];
}

namespace {
// Out-of-range indexes go to the nearest end: in a table of five, 9 reads entry 4 and -1 reads
// entry 0. "Error" is left for a missing or empty table.
std::string ClampedEntry(const std::vector<std::string>* table, int i) {
    if (!table || table->empty()) return "Error";
    return (*table)[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(table->size()) - 1))];
}
}  // namespace

std::string StaticInstance::GetlocalisedHelpText(int IndexString) {
    return ClampedEntry(CurentLHelpTexts, IndexString);
}
std::string StaticInstance::GetlocalisedDialogueText(int IndexString) {
    return ClampedEntry(CurentLDialogueTexts, IndexString);
}

std::string StaticInstance::GetLanguageImage() {
    if (IndexCurentLanguage < 0 || IndexCurentLanguage >= static_cast<int>(LanguageImages.size())) return "";
    return LanguageImages[static_cast<std::size_t>(IndexCurentLanguage)];
}

bool StaticInstance::LoadSettings() {
    auto& p = Platform::GetPreferences();
    struct LanguageKey {
        const char* key;
        int def, lo, hi;
    };
// The language row only declares a local here, which holds its key and limits until the other rows
// have been read.
#define QUILLMERE_READ_LANGUAGE(key, field, def, lo, hi, ...) const LanguageKey language{key, def, lo, hi};
// A missing key leaves the field untouched, and a stored value outside the row's range is pulled
// in: a volume of 130 loads as 100.
#define QUILLMERE_READ_NUMBER(key, field, def, lo, hi, ...) \
    if (p.HasKey(key)) field = std::clamp(p.GetInt(key, field), lo, hi);
#define QUILLMERE_READ_SWITCH(key, field, ...) \
    if (p.HasKey(key)) field = p.GetInt(key, field ? 1 : 0) > 0;
    QUILLMERE_PLAYER_SETTINGS(QUILLMERE_READ_LANGUAGE, QUILLMERE_READ_NUMBER, QUILLMERE_READ_SWITCH)
#undef QUILLMERE_READ_LANGUAGE
#undef QUILLMERE_READ_NUMBER
#undef QUILLMERE_READ_SWITCH
    // The language goes last: its texts are applied once every other setting is in.
    if (!p.HasKey(language.key)) {
        // First start: the default language is applied, so the language chooser and every text
        // before the player's choice read from real tables.
        SetCurentLanguageTexts(language.def);
        return false;
    }
    // The languages the record carries decide the highest index.
    const int highest = LanguageImages.empty() ? language.hi : static_cast<int>(LanguageImages.size()) - 1;
    // With two language pictures the highest index is 1, so a stored 7 becomes 1. Without pictures
    // the row's own upper limit applies.
    SetCurentLanguageTexts(std::clamp(p.GetInt(language.key, language.def), language.lo, highest));
    return true;
}

// Writes the language along with the rest, so after any save the "Lng" key exists and the next
// LoadSettings returns true. The flush comes once, after all rows are set.
void StaticInstance::SaveSettings() {
    auto& p = Platform::GetPreferences();
#define QUILLMERE_WRITE_NUMBER(key, field, ...) p.SetInt(key, field);
#define QUILLMERE_WRITE_SWITCH(key, field, ...) p.SetInt(key, field ? 1 : 0);
    QUILLMERE_PLAYER_SETTINGS(QUILLMERE_WRITE_NUMBER, QUILLMERE_WRITE_NUMBER, QUILLMERE_WRITE_SWITCH)
#undef QUILLMERE_WRITE_NUMBER
#undef QUILLMERE_WRITE_SWITCH
    p.Flush();
}

// ---- reset ---------------------------------------------------------------------------------

void StaticInstance::ResetForTests() {
    // Assigning into the existing object keeps the class's references and the pointers in
    // PlayerSettingRows valid. The signals live outside Fields, so their listeners have to be
    // dropped separately.
    Fields = ProfileFields{};
    UpdateLevelInfoUI().DisconnectAll();
    UpdateCoinsInfoUI().DisconnectAll();
}

}  // namespace quillmere
