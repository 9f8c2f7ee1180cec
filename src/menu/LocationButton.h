#pragma once
// One location's button on a continent map: its name, the weather there, a lock while the
// player's level is too low and the mark of the free way back.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Image;
class Node;
class SelectLocationMenu;
class Text;

class LocationButton : public Behaviour {
public:
    int IndexButton = 0;
    Text* NameLocationText = nullptr;
    Button* CurentLocationButton = nullptr;
    Image* ImageCloseLocation = nullptr;
    Image* IMGImagefreeBack = nullptr;
    Image* IMGWeather = nullptr;
    SelectLocationMenu* SCRSelectLocation = nullptr;

    void SetButton(const std::string& NameLocation, const std::string& imgweather, bool OpenLocation, bool FreeBack,
                   int indexbutton);
    void SetActiveButton(bool Active);
    void PressLocationButton();
    int GetIndexButton() const { return IndexButton; }

    // A button centred on `at` of the map node; named after its catalog position.
    static LocationButton& Build(Node& map, int index, Vec2 at, SelectLocationMenu& menu);
};

}  // namespace quillmere
