/*
 * Runs one use of the alien-location device, from the moment its panel is made until the scene
 * changes. Create builds the panel with its beam and saucer and returns the script; Start takes
 * the wear, plays the hum and starts the routine. Update animates the pictures while
 * TimerOpenLocation waits out the clip, then sets the shared StaticInstance state and loads the
 * level.
 */
#include "fishing/FMPanelScript.h"

#include <cmath>

#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"

namespace quillmere {

using SI = StaticInstance;

void FMPanelScript::Start() {
    // The upper bound is exclusive, so the + 1 lets MaxWear itself be drawn.
    Wear = Platform::GetRandom().RangeInt(MinWear, MaxWear + 1);
    GameActions::WearAlienDevice(Wear);
    StartRoutine(TimerOpenLocation());
    if (app()) app()->audio().Play(ACFMSound, SI::SoundFX / 100.f, false);
}

// The saucer sways and its beam pulses while the device works.
void FMPanelScript::Update() {
    if (!app()) return;
    time_ += app()->time().deltaTime;
    if (OBJSaucer) OBJSaucer->rotation = std::sin(time_ * 2.4f) * 6.f;
    // The sine is mapped to 0..1 first, so the alpha runs from 110 to 200 and always fits its
    // byte.
    if (OBJBeam)
        if (auto* img = OBJBeam->Get<Image>())
            img->color =
                img->color.WithAlpha(static_cast<std::uint8_t>(110 + 90 * (0.5f + 0.5f * std::sin(time_ * 7.f))));
}

FMPanelScript& FMPanelScript::Create(Node& parent) {
    Node& panel = parent.CreateChild("OBJFMPanel");
    panel.Fill();
    auto& shade = panel.AddBehaviour<Image>();
    shade.color = Color{8, 4, 24, 200};
    shade.raycastTarget = true;  // nothing else is pressed while the device works
    auto& fm = panel.AddBehaviour<FMPanelScript>();
    Image& beam = ui::Box(panel, "Beam", {810, 300}, {300, 700}, Color{150, 255, 200, 150}, 60);
    beam.raycastTarget = false;
    fm.OBJBeam = &beam.node();
    fm.OBJSaucer = &ui::Picture(panel, "Saucer", {660, 90}, {600, 300}, "ui/ufo").node();
    return fm;
}

Routine FMPanelScript::TimerOpenLocation() {
    // A clip length of zero or less falls back to five seconds.
    co_await Wait(ClipLength > 0 ? ClipLength : 5.f);
    // The loading panel of the next scene lets the VIP time run again.
    SI::VIPTimePaused = true;
    SI::AlienLocation = true;
    SI::IDCurentLocation = GameActions::AlienLocationID;
    if (app()) app()->scenes().Load("Level01");
}

}  // namespace quillmere
