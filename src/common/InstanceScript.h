#pragma once
// The game clock on the persistent node: a tick per real second of the wall clock that notices
// new hours, a new calendar day and day/night changes, runs the VIP countdown and the booster
// timers of an attached fishing scene, and saves the profile on pause and quit. It also answers
// weather pictures and location temperatures.
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "state/BoosterTimers.h"

namespace quillmere {

class InstanceScript : public Behaviour {
public:
    Signal<> TimeUpdateUI, WeatherUpdate, UpdateDayNight, UpdateDTaskWindow;

    BoosterTimers* SCRGameLogic = nullptr;
    // Creates the start-up panel (set by whoever builds the persistent node).
    std::function<void()> objLoadSession;
    // The seasonal event's second (its prize countdown), when the event is on.
    std::function<void()> SeasonalEventSecond;

    std::string VIPSprite = "ui/vip";
    std::string WeatherSunnySprite = "ui/weather_sunny", WeatherMoonSprite = "ui/weather_moon",
                WeatherCloudySprite = "ui/weather_cloudy", WeatherRainSprite = "ui/weather_rain",
                WeatherSnowSprite = "ui/weather_snow";

    std::string RealTimeText;
    bool DayNight = true;
    int RealTimeHH = 0;
    float RandomMinusRainTemp = 4.0f;
    float RandomAddMinusTemp = 0.0f;
    int CurrentTDTDate = 0;

    void StartGameTimer();
    void GameTimerSecondEvent();
    void SetGameLogic(BoosterTimers* scr) { SCRGameLogic = scr; }
    std::string GetRealTimeText() const { return RealTimeText; }
    bool GetDayOrNight() const { return DayNight; }
    bool CheckDayOrNight() const;
    std::string GetWeatherSprite(int weatherenum) const;
    float GetLocationTemperature(std::string_view id) const;
    bool TimerRunning() const { return timerRunning_; }

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // The local date as year*10000 + month*100 + day.
    static int Today();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool timerRunning_ = false;
    std::int64_t lastTickSecond_ = 0;
};

}  // namespace quillmere
