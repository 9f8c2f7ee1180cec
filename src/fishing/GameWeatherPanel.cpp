#include "fishing/GameWeatherPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

void GameWeatherPanel::Start() {
    if (!SCRInstance && app()) {
        auto& persistent = app()->scenes().persistent();
        SCRInstance = persistent.ui().GetInChildren<InstanceScript>();
        if (!SCRInstance) SCRInstance = persistent.world().GetInChildren<InstanceScript>();
    }
    SetWeatherInfo();
    if (TXTNameLocation)
        TXTNameLocation->SetText(SI::AlienLocation ? Txt(text::AlienWorldName)
                                                   : StaticCatalog::GetLocationName(SI::IDCurentLocation));
    if (!SCRInstance) return;
    // Kept by this behaviour: the clock outlives the scene, the subscriptions go with the panel.
    Keep(SCRInstance->WeatherUpdate.Connect([this] { SetWeatherInfo(); }));
    // The clock tells the new hour before it flips day and night: the sun turns into the moon
    // at once rather than an hour late.
    Keep(SCRInstance->UpdateDayNight.Connect([this] { SetWeatherInfo(); }));
}

void GameWeatherPanel::SetWeatherInfo() {
    if (!SCRInstance) return;
    const std::string& id = SI::IDCurentLocation;
    if (OBJWeatherImage)
        OBJWeatherImage->sprite = SCRInstance->GetWeatherSprite(static_cast<int>(SI::GetLocationWeather(id)));
    if (OBJWeatherValue)
        OBJWeatherValue->SetText(
            TemperatureText(SCRInstance->GetLocationTemperature(id), Platform::GetDevice().DecimalSeparator()));
}

std::string GameWeatherPanel::TemperatureText(float degrees, char decimalSeparator) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(degrees));
    std::string s = buf;
    if (s == "-0.0") s = "0.0";
    std::replace(s.begin(), s.end(), '.', decimalSeparator);  // written like the cast distance beside it
    return s + "\u2103";
}

}  // namespace quillmere
