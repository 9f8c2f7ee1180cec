/*
 * Drives the fishing backdrop by writing shader values into materials, showing weather nodes and
 * fading looped sound. SetFone must run before StartFone, because it reads the location, weather
 * and volume and sets the material pointers that StartFone relies on. StartFone then puts day or
 * night in place at once and starts the timed routines. From there Update moves water, clouds and
 * lightning each frame, while the clock's day/night signal starts the slower light and sound
 * fades. The shaders read the values back from the materials when they build the final look.
 */
#include "fishing/FoneScript.h"

#include <algorithm>
#include <cmath>

#include "catalog/StaticCatalog.h"
#include "common/EffectPresets.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "fishing/FoneShaders.h"
#include "state/StaticInstance.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

void Show(Node* n, bool on) {
    if (n) n->SetActive(on);
}

// Restarts the scroll at 0 instead of keeping the remainder, so the offset stays in the range from
// 0 up to but not including 1.
float Wrap01(float v) { return v >= 1 ? 0 : v; }

}  // namespace

void FoneScript::Awake() {
    current_.Set(*this);
    GameObjectsMaterial.shader = GameObjectsShader;
}

void FoneScript::OnDestroy() {
    // The clock lives on: the subscriptions kept by this behaviour leave its lists with it.
    current_.Clear();
}

// Searches the persistent scene's interface tree first and its world tree second. The result can
// be null, so callers have to check it.
InstanceScript* FoneScript::FindClock() const {
    if (!app()) return nullptr;
    auto& persistent = app()->scenes().persistent();
    auto* clock = persistent.ui().GetInChildren<InstanceScript>();
    return clock ? clock : persistent.world().GetInChildren<InstanceScript>();
}

void FoneScript::SetFone() {
    AlienLocation = SI::AlienLocation;
    CurrentLocationID = SI::IDCurentLocation;
    if (!SCRInstance) SCRInstance = FindClock();
    MakeLocationEffect();
    ValueLightning = 0;
    Weather = SI::GetLocationWeather(CurrentLocationID);
    Rain = Weather == WeatherEnum::Rain;
    ValueCloud = std::clamp(StaticCatalog::GetLocationCloud(CurrentLocationID), 0.f, 1.f);
    if (OBJLocationFone) {
        OBJLocationFone->sprite = StaticCatalog::GetLocationSprite(CurrentLocationID);
        // This points into the renderer's own material, so the pointer is good only while that
        // renderer exists. It stays null when the scene has no backdrop, which is why later writes
        // check it.
        FoneMaterial = &OBJLocationFone->material;
        FoneMaterial->shader = BackgroundShader;
    }
    if (RodMaterial) RodMaterial->shader = GameObjectsShader;
    ShowWeather();
    if (FoneMaterial) {
        FoneMaterial->SetFloat("_ValueCloudy", ValueCloud);
        FoneMaterial->SetFloat("_Overcast", Rain                             ? 1.f
                                            : Weather == WeatherEnum::Snow   ? 0.7f
                                            : Weather == WeatherEnum::Cloudy ? 0.4f
                                                                             : 0.f);
        std::string night = StaticCatalog::GetNihgtSprite(CurrentLocationID);
        // An empty name and the word "None" both mean the location has no night picture, and the
        // default one is used in its place.
        FoneMaterial->SetTexture("_NightEffect", night.empty() || night == "None" ? TEXNotNightEffect : night);
    }
    // The setting runs from 0 to 100 and becomes a factor from 0 to 1, so 60 gives 0.6. It is kept
    // apart from the fade level, and ApplyVolume multiplies the two.
    PlayerNSoundVolume = std::clamp(SI::NatureSound / 100.f, 0.f, 1.f);
    if (ASNatureSound) {
        ASNatureSound->loop = true;
        ASNatureSound->SetVolume(PlayerNSoundVolume);
    }
    ACFXLocation = StaticCatalog::GetFXSoundsLocation(CurrentLocationID);
}

void FoneScript::ShowWeather() {
    Show(OBJRain, Rain);
    Show(OBJRandomWaterRings, !Rain);
    Show(OBJSnow, Weather == WeatherEnum::Snow);
    // Everything is hidden first, so effects left on by an earlier location do not stay. Rain and
    // snow then replace the falling effects altogether.
    for (Node* n : OBJFallingEffects) Show(n, false);
    if (Rain || Weather == WeatherEnum::Snow) return;
    for (FallingEffectsEnum e : StaticCatalog::GetFallingEffect(CurrentLocationID)) {
        // The enum value serves as an array index, so it is clamped to the five slots: a value of
        // 7 would show slot 4.
        int i = std::clamp(static_cast<int>(e), 0, static_cast<int>(OBJFallingEffects.size()) - 1);
        Show(OBJFallingEffects[static_cast<size_t>(i)], true);
    }
}

// The location's effects object: glowing motes, mist, butterflies... from just under the view.
void FoneScript::MakeLocationEffect() {
    Effect effect;
    if (!OBJEffectsParent || !LocationEffect(StaticCatalog::GetLocationVXOBJ(CurrentLocationID), effect)) return;
    Node& vx = OBJEffectsParent->CreateChild("OBJLocationVX");
    vx.position = {0, -6.4f};
    vx.pivot = {0.5f, 0};
    vx.size = {18, 12};
    vx.sortingOrder = -1;
    ApplyEffect(vx.AddBehaviour<ParticleEmitter>(), effect);
}

void FoneScript::StartFone() {
    // A second call would start the sound and thunder loops again and connect to the clock twice.
    if (started_) return;
    started_ = true;
    // Without a clock the scene counts as day. The value is set directly to 0 or 1, so a scene
    // opened at night is dark at once with no fade.
    ValueNight = SCRInstance && !SCRInstance->GetDayOrNight() ? 1.f : 0.f;
    TargetTimeDay = ValueNight == 0;
    SetMaterialsFloat("_LightningValue", ValueLightning);
    WriteNightValue();
    if (PlayerNSoundVolume > 0 && ASNatureSound) {
        ASNatureSound->clip = Rain ? ACRainSound : StaticCatalog::GetLocationSound(CurrentLocationID, TargetTimeDay);
        // Playback begins silent and the fade raises it, so the loop does not cut in at full
        // volume.
        ValueNSaundForSwitch = 0;
        ApplyVolume();
        ASNatureSound->Play();
        StartSoundFade(SetMaxNSoundVolume());
        if (!ACFXLocation.empty()) StartRoutine(TimerFXSoundPlay());
    }
    if (Rain) StartRoutine(TimerThunder());
    if (SCRInstance) Keep(SCRInstance->UpdateDayNight.Connect([this] { SmoothChangeDayNight(); }));
}

void FoneScript::Update() {
    const float dt = app() ? app()->time().deltaTime : 0;
    ValueMoveWaterSC = Wrap01(ValueMoveWaterSC + SpeedMoveWater * dt);
    if (FoneMaterial) FoneMaterial->SetFloat("_ValueMoveWater", ValueMoveWaterSC);
    // The timer starts out at LightningLength, so no flash plays until PlayLightning resets it.
    // The step that passes the end makes the curve return 0, which leaves the light fully off.
    if (lightningTime_ < LightningLength) {
        lightningTime_ += dt;
        ValueLightning = LightningCurve(lightningTime_);
    }
    if (Rain) SetMaterialsFloat("_LightningValue", std::clamp(ValueLightning, 0.f, 1.f));
    if (ValueCloud > 0 && FoneMaterial) {
        // The two cloud layers drift at a half and a quarter of the water's speed. At 0.05 per
        // second the water takes 20 seconds for one pass, the clouds 40 and 80.
        ValueMoveCloud1SC = Wrap01(ValueMoveCloud1SC + SpeedMoveWater * 0.5f * dt);
        ValueMoveCloud2SC = Wrap01(ValueMoveCloud2SC + SpeedMoveWater * 0.25f * dt);
        FoneMaterial->SetFloat("_MoveCloud1", ValueMoveCloud1SC);
        FoneMaterial->SetFloat("_MoveCloud2", ValueMoveCloud2SC);
    }
}

void FoneScript::SetMaterialsFloat(const char* name, float value) {
    for (Material* m : {FoneMaterial, RodMaterial, &GameObjectsMaterial})
        if (m) m->SetFloat(name, value);
}

// At the alien location the sky never darkens and the objects keep a half shade, day or night.
void FoneScript::WriteNightValue() {
    const float objects = AlienLocation ? 0.5f : ValueNight;
    if (FoneMaterial) FoneMaterial->SetFloat("_NightValue", AlienLocation ? 0.f : ValueNight);
    if (RodMaterial) RodMaterial->SetFloat("_NightValue", objects);
    GameObjectsMaterial.SetFloat("_NightValue", objects);
    // Rain, snow, leaves and rings fall through the same night light as the objects.
    const Color shade = Color::Lerp(Color::White(), NightParticlesTint, objects);
    for (Node* n : {OBJRain, OBJSnow, OBJRandomWaterRings})
        if (n) n->tint = shade;
    for (Node* n : OBJFallingEffects)
        if (n) n->tint = shade;
}

void FoneScript::SmoothChangeDayNight() {
    if (!current_.IsCurrent() || !SCRInstance) return;
    TargetTimeDay = SCRInstance->GetDayOrNight();
    // One fade at a time: a change that arrives during a fade takes it over from where it is.
    StopRoutine(nightFade_);
    FadeSteps = 0;
    nightFade_ = StartRoutine(ChangeTimer());
    // The rain loop is the same by day and by night, so in rain there is no clip to change.
    if (PlayerNSoundVolume > 0 && !Rain) StartSoundFade(SetMinNSoundVolume());
}

Routine FoneScript::ChangeTimer() {
    for (;;) {
        co_await Wait(FadeStepSeconds);
        const float to = TargetTimeDay ? 0.f : 1.f;
        // A full change takes 500 steps of 0.03 seconds, about 15 seconds. If the target flips
        // back to day when the value is 0.4, some 200 steps undo it.
        ValueNight = std::clamp(ValueNight + (TargetTimeDay ? -ChangeTimerAddValue : ChangeTimerAddValue), 0.f, 1.f);
        // The last step lands exactly (500 steps of 0.002 add up to a hair under 1 in floats).
        if (std::abs(ValueNight - to) < ChangeTimerAddValue / 2) ValueNight = to;
        ++FadeSteps;
        WriteNightValue();
        // The exact comparison works because the clamp and the snap above both land on precisely 0
        // or 1.
        if (ValueNight == to) co_return;
    }
}

void FoneScript::StartSoundFade(Routine fade) {
    // Both sound fades write ValueNSaundForSwitch, so the running one is stopped first. The new
    // fade carries on from the level reached.
    StopRoutine(soundFade_);
    soundFade_ = StartRoutine(std::move(fade));
}

void FoneScript::ApplyVolume() {
    if (ASNatureSound) ASNatureSound->SetVolume(PlayerNSoundVolume * ValueNSaundForSwitch);
}

Routine FoneScript::SetMaxNSoundVolume() {
    while (ValueNSaundForSwitch < 1) {
        co_await Wait(FadeStepSeconds);
        // The step is 0.004, twice that of the light, so a full rise takes about 250 steps or 7.5
        // seconds.
        ValueNSaundForSwitch = std::clamp(ValueNSaundForSwitch + ChangeTimerAddValue * 2, 0.f, 1.f);
        if (ValueNSaundForSwitch > 1 - ChangeTimerAddValue) ValueNSaundForSwitch = 1;
        ApplyVolume();
    }
}

Routine FoneScript::SetMinNSoundVolume() {
    while (ValueNSaundForSwitch > 0) {
        co_await Wait(FadeStepSeconds);
        ValueNSaundForSwitch = std::clamp(ValueNSaundForSwitch - ChangeTimerAddValue * 2, 0.f, 1.f);
        if (ValueNSaundForSwitch < ChangeTimerAddValue) ValueNSaundForSwitch = 0;
        ApplyVolume();
    }
    if (ASNatureSound) {
        // The clip is swapped only at zero volume, so the change is not heard as a cut. The target
        // is read here, after the fade down, and the new clip then rises from silence.
        ASNatureSound->clip = StaticCatalog::GetLocationSound(CurrentLocationID, TargetTimeDay);
        ASNatureSound->Play();
    }
    co_await SetMaxNSoundVolume();
}

Routine FoneScript::TimerFXSoundPlay() {
    for (;;) {
        co_await Wait(static_cast<float>(Dice.RangeInt(30, 100)));
        // A muted or missing source skips this turn but keeps the loop alive, so effects return
        // after unmuting. The empty check also protects the draw below, which needs at least one
        // entry.
        if (ACFXLocation.empty() || !app() || ASNatureSound == nullptr || ASNatureSound->mute) continue;
        const auto i = static_cast<size_t>(Dice.RangeInt(0, static_cast<int>(ACFXLocation.size())));
        app()->audio().Play(ACFXLocation[i], PlayerNSoundVolume, false);
    }
}

Routine FoneScript::TimerThunder() {
    for (;;) {
        co_await Wait(static_cast<float>(Dice.RangeInt(30, 100)));
        PlayLightning();
    }
}

void FoneScript::PlayLightning() {
    // Resetting the timer restarts the flash even if one is still playing, and Update then carries
    // it along the curve.
    lightningTime_ = 0;
    ValueLightning = LightningCurve(0);
    if (SI::NatureSound > 0) StartRoutine(DelayThunderSound());
}

Routine FoneScript::DelayThunderSound() {
    // Thunder trails the flash by two seconds. Mute is checked after the wait, so muting in
    // between silences this clap.
    co_await Wait(2.f);
    if (app() && !(ASNatureSound && ASNatureSound->mute))
        app()->audio().Play(ACThunderSound, PlayerNSoundVolume, false);
}

// Two strokes: a bright one, a dip, a second weaker one, then the light dies away.
float FoneScript::LightningCurve(float t) {
    static constexpr std::array<std::array<float, 2>, 6> keys{
        {{0.f, 0.f}, {0.05f, 1.f}, {0.14f, 0.2f}, {0.22f, 0.8f}, {0.4f, 0.25f}, {LightningLength, 0.f}}};
    if (t <= 0 || t >= LightningLength) return 0;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i][0]) {
            // Brightness runs in a straight line between neighbouring keys. At t = 0.095, halfway
            // from 0.05 to 0.14, f is 0.5 and the result is 1 + (0.2 - 1) * 0.5 = 0.6.
            float f = (t - keys[i - 1][0]) / (keys[i][0] - keys[i - 1][0]);
            return keys[i - 1][1] + (keys[i][1] - keys[i - 1][1]) * f;
        }
    return 0;
}

void FoneScript::NatureSoundMute(bool mute) {
    // Muting the loop also holds back location effects and thunder, since both check this source's
    // mute flag before playing.
    if (ASNatureSound) ASNatureSound->SetMute(mute);
}

}  // namespace quillmere
