#pragma once
// The fishing scene's weather corner: the location's weather icon (sun or moon for clear
// weather), its temperature now and its name.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class InstanceScript;
class Text;

class GameWeatherPanel : public Behaviour {
public:
    Image* OBJWeatherImage = nullptr;
    Text* OBJWeatherValue = nullptr;
    Text* TXTNameLocation = nullptr;  // may be absent
    InstanceScript* SCRInstance = nullptr;

    void SetWeatherInfo();
    // "21.5℃": one decimal, with the device's decimal separator ("21,5℃").
    static std::string TemperatureText(float degrees, char decimalSeparator);

protected:
    void Start() override;
};

}  // namespace quillmere
