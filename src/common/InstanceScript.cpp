/*
 * Drives the once-per-second work from the frame loop: Update turns elapsed wall-clock seconds
 * into calls of GameTimerSecondEvent, which compares the present hour and date with the remembered
 * ones and tells listeners through signals. Start connects the application's pause and quit
 * signals and rolls the temperature offsets, but no tick runs until StartGameTimer has set the
 * hour and day state that ticks compare against. The attached scene and the callbacks are optional
 * and tested before use.
 */
#include "common/InstanceScript.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "state/DefaultAndSetGame.h"
#include "state/JsonSaveLoad.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

namespace {
// Share of a location's temperature span for each hour, index 0 being midnight: the low is at 6
// (0.0) and the high at 18 (1.0).
constexpr std::array<float, 24> kTemperatureCurve = {0.42f, 0.23f, 0.13f, 0.07f, 0.05f, 0.03f, 0.0f,  0.02f,
                                                     0.1f,  0.15f, 0.27f, 0.38f, 0.48f, 0.56f, 0.64f, 0.72f,
                                                     0.8f,  0.88f, 1.0f,  0.92f, 0.84f, 0.76f, 0.68f, 0.6f};
}

int InstanceScript::Today() {
    auto t = Platform::GetClock().Now();
    return t.year * 10000 + t.month * 100 + t.day;
}

void InstanceScript::Awake() {
    if (app()) app()->scenes().DontDestroyOnLoad(node());
}

void InstanceScript::Start() {
    Platform::GetDevice().SetKeepScreenAwake(true);
    auto& random = Platform::GetRandom();
    // Both offsets are rolled here and not on each query, so repeated readings for the same hour
    // and weather agree.
    RandomMinusRainTemp = random.RangeFloat(3.0f, 5.0f);
    RandomAddMinusTemp = random.RangeFloat(-2.0f, 2.0f);
    if (app()) {
        Keep(app()->applicationPause.Connect([this](bool paused) { OnApplicationPause(paused); }));
        Keep(app()->applicationQuit.Connect([this] { OnApplicationQuit(); }));
    }
    if (objLoadSession) objLoadSession();
}

void InstanceScript::StartGameTimer() {
    StaticInstance::GETSETShowWOFInSession(false);
    const int today = Today();
    auto& prefs = Platform::GetPreferences();
    bool needTasks = true;
    if (prefs.HasKey("TDT")) {
        // Text that does not parse counts as 0, which is earlier than any real day and so brings
        // new tasks. Year, month and day are packed in that order, so a plain < compares days
        // correctly across month ends: 0131 is below 0201.
        CurrentTDTDate = static_cast<int>(RecordText::ParseInt(prefs.GetString("TDT")).value_or(0));
        needTasks = CurrentTDTDate < today || TasksGetSet::UserDayTasks.empty();
    }
    if (needTasks) {
        CurrentTDTDate = today;
        TasksGetSet::CreateDayTasks();
    }
    // The order matters: CheckDayOrNight reads RealTimeHH, and both must be set before the first
    // tick, which would otherwise report a change of hour that did not happen.
    RealTimeHH = Platform::GetClock().Now().hour;
    DayNight = CheckDayOrNight();
    timerRunning_ = true;
    lastTickSecond_ = Platform::GetClock().SecondsSinceEpoch();
    GameTimerSecondEvent();
}

void InstanceScript::Update() {
    // Saves are written off the frame: a write that failed is told on the frame after it.
    StaticInstance::TellSaveProblem();
    if (!timerRunning_) return;
    const std::int64_t now = Platform::GetClock().SecondsSinceEpoch();
    if (now < lastTickSecond_) {  // the device clock went back: follow it without ticking
        lastTickSecond_ = now;
        return;
    }
    // One tick per real second; after a long stall at most a few per frame, never a flood.
    int ticks = 0;
    while (lastTickSecond_ < now && ticks < 3) {
        ++lastTickSecond_;
        ++ticks;
        GameTimerSecondEvent();
    }
    // Seconds beyond the three ticks are dropped, not caught up later: after a stall of 10 seconds
    // three ticks run, so a running booster loses 3 seconds and not 10.
    lastTickSecond_ = now;
}

void InstanceScript::GameTimerSecondEvent() {
    const auto t = Platform::GetClock().Now();
    // The date and day/night checks can wait for a new hour, since midnight brings one and
    // CheckDayOrNight depends on RealTimeHH alone.
    if (t.hour != RealTimeHH) {
        RealTimeHH = t.hour;
        WeatherUpdate.Emit();
        const int today = t.year * 10000 + t.month * 100 + t.day;
        // A clock set back to an earlier day fails this test, so it does not replace the day's
        // tasks.
        if (CurrentTDTDate < today) {
            CurrentTDTDate = today;
            TasksGetSet::CreateDayTasks();
            UpdateDTaskWindow.Emit();
        }
        if (CheckDayOrNight() != DayNight) {
            DayNight = !DayNight;
            UpdateDayNight.Emit();
        }
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    RealTimeText = text;

    if (StaticInstance::VIPActive() && !StaticInstance::VIPPermanent() && !StaticInstance::VIPTimePaused) {
        StaticInstance::AddMinusVIPTime(false, 1, false);
        // Asked again after the countdown, so the notice comes on the tick that ends the VIP time;
        // later ticks already fail the outer test.
        if (!StaticInstance::VIPActive() && StaticInstance::SCRNoticeCreate)
            StaticInstance::SCRNoticeCreate->CreateNotice(VIPSprite,
                                                          DefaultAndSetGame::GetMoneyIconColor(CurrencyType::GoldCoins),
                                                          Txt(text::VipEndedNotice), false, false);
    }
    // Sent once the clock text and VIP time are up to date, but before the booster timers below
    // move.
    TimeUpdateUI.Emit();

    if (SCRGameLogic && SCRGameLogic->TimersEnabled()) {
        for (int i = 0; i < 3; ++i) {
            // A reference, so the subtraction changes the scene's own timer. Timers already at 0
            // are skipped, which limits the reset to "None" and the icon refresh to the step from
            // 1 to 0.
            int& left = SCRGameLogic->AdditionTime(i);
            if (left <= 0) continue;
            left -= 1;
            if (left <= 0) {
                SCRGameLogic->IDAddition(i) = "None";
                SCRGameLogic->SHowHideAdditionIcons();
            }
        }
        SCRGameLogic->UpdateAdditionsTime();
    }
    if (SeasonalEventSecond) SeasonalEventSecond();
}

bool InstanceScript::CheckDayOrNight() const {
    // The upper bound is exclusive: the hour equal to GetMaxDayTime is already night.
    return RealTimeHH >= DefaultAndSetGame::GetMinDayTime() && RealTimeHH < DefaultAndSetGame::GetMaxDayTime();
}

std::string InstanceScript::GetWeatherSprite(int weatherenum) const {
    switch (weatherenum) {
        case static_cast<int>(WeatherEnum::Sunny): return DayNight ? WeatherSunnySprite : WeatherMoonSprite;
        case static_cast<int>(WeatherEnum::Cloudy): return WeatherCloudySprite;
        case static_cast<int>(WeatherEnum::Rain): return WeatherRainSprite;
        case static_cast<int>(WeatherEnum::Snow): return WeatherSnowSprite;
        default: return "";
    }
}

float InstanceScript::GetLocationTemperature(std::string_view id) const {
    const float a =
        (RealTimeHH >= 0 && RealTimeHH < 24) ? kTemperatureCurve[static_cast<std::size_t>(RealTimeHH)] : 0.0f;
    const float lo = StaticCatalog::GetMinLocationTemperature(id);
    const float hi = StaticCatalog::GetMaxLocationTemperature(id);
    // With limits 10 and 20, hour 12 gives 10 + 10 * 0.48 = 14.8; rain with an offset of 4.0 makes
    // it 10.8, and a general offset of 0.5 makes it 11.3. The offsets are not clamped, so a
    // reading may leave the location's limits.
    float t = lo + (hi - lo) * a;
    if (StaticInstance::GetLocationWeather(id) == WeatherEnum::Rain) t -= RandomMinusRainTemp;
    t += RandomAddMinusTemp;
    return static_cast<float>(std::nearbyint(static_cast<double>(t) * 10.0) / 10.0);
}

void InstanceScript::OnApplicationPause(bool paused) {
    if (paused) {
        StaticInstance::SaveProfile();
        JsonSaveLoad::FlushWriter();  // the record on disk before the system may end us
        Platform::GetPreferences().Flush();
        Platform::GetDevice().SetKeepScreenAwake(false);
    } else {
        Platform::GetDevice().SetKeepScreenAwake(true);
    }
}

void InstanceScript::OnApplicationQuit() {
    // SaveProfile has to come first: saves are written off the frame, and FlushWriter can push out
    // only what has been handed over before it.
    StaticInstance::SaveProfile();
    JsonSaveLoad::FlushWriter();
    Platform::GetPreferences().Flush();
    Platform::GetDevice().SetKeepScreenAwake(false);
}

}  // namespace quillmere
