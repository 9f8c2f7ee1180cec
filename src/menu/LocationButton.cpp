/*
 * Builds a location's map button and keeps its look up to date. Build creates the parts and wires
 * the press, SetButton fills in the location's state, and a press passes IndexButton on to the
 * SelectLocationMenu, which does the rest.
 */
#include "menu/LocationButton.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/SelectLocationMenu.h"

namespace quillmere {

void LocationButton::SetButton(const std::string& NameLocation, const std::string& imgweather, bool OpenLocation,
                               bool FreeBack, int indexbutton) {
    // Replaces the index given to Build, so a press reports the value set last.
    IndexButton = indexbutton;
    if (NameLocationText) NameLocationText->SetText(NameLocation);
    if (IMGWeather) {
        IMGWeather->sprite = imgweather;
        IMGWeather->node().SetActive(!imgweather.empty());
    }
    // Only the lock picture changes here. The button stays pressable, so a press on a locked
    // location still reaches the menu.
    if (ImageCloseLocation) ImageCloseLocation->node().SetActive(!OpenLocation);
    if (IMGImagefreeBack) IMGImagefreeBack->node().SetActive(FreeBack);
}

// False marks the chosen location: the button stops taking presses and shows the disabled tint set
// in Build.
void LocationButton::SetActiveButton(bool Active) {
    if (CurentLocationButton) CurentLocationButton->SetInteractable(Active);
}

void LocationButton::PressLocationButton() {
    if (SCRSelectLocation) SCRSelectLocation->OpenGeneralLocationSlot(IndexButton);
}

LocationButton& LocationButton::Build(Node& map, int index, Vec2 at, SelectLocationMenu& menu) {
    constexpr Vec2 kSize{176, 116};
    Node& n = map.CreateChild("PressLocationButton_" + std::to_string(index));
    // The 0.28 puts the given point about 32 units below the top edge (0.28 × 116), close to the
    // centre of the 68-unit pin rather than of the whole button.
    n.Place({0, 0}, {0.5f, 0.28f}, at, kSize);
    auto& b = n.AddBehaviour<LocationButton>();
    b.IndexButton = index;
    b.SCRSelectLocation = &menu;
    b.CurentLocationButton = &n.AddBehaviour<Button>();
    b.CurentLocationButton->disabledTint = {255, 236, 170, 255};  // the chosen location glows
    // The pin: a round badge with the weather inside, the lock and the free-back mark on it.
    Node& pin = n.CreateChild("Pin");
    pin.Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {68, 68});
    auto& disc = pin.AddBehaviour<Panel>(Color{18, 44, 66, 235}, 34, Color{255, 209, 102, 255}, 4);
    disc.raycastTarget = false;
    // The 50-unit picture is centred in the 68-unit pin: (68 - 50) / 2 = 9.
    b.IMGWeather = &ui::Picture(pin, "IMGWeather", {9, 9}, {50, 50}, "");
    b.ImageCloseLocation = &ui::Picture(pin, "ImageCloseLocation", {40, -8}, {36, 36}, "ui/lock");
    b.IMGImagefreeBack = &ui::Picture(pin, "IMGImagefreeBack", {-8, -8}, {36, 36}, "ui/free_back");
    b.IMGImagefreeBack->node().SetActive(false);
    // 176 + 64 = 240 units wide and starting at -32, the label overhangs the button equally on
    // both sides and stays centred under the pin.
    b.NameLocationText = &ui::Label(n, "NameLocationText", {-32, 70}, {kSize.x + 64, 84}, "", ui::size::Small,
                                    ui::color::Ink, HAlign::Center);
    // Wider and taller than the pin, so the name grows with the player's text size.
    b.NameLocationText->shadow = true;
    b.NameLocationText->bold = true;
    b.NameLocationText->minFontSize = 16;
    b.NameLocationText->wrap = true;
    b.NameLocationText->fontSize = 22;
    b.NameLocationText->valign = VAlign::Top;
    LocationButton* self = &b;
    b.Keep(b.CurentLocationButton->onClick.Connect([self] { self->PressLocationButton(); }));
    return b;
}

}  // namespace quillmere
