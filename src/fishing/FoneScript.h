#pragma once
// The fishing scene's living backdrop: the location's picture, night falling and lifting with
// the game clock, drifting water and clouds, rain or snow or falling leaves, lightning with
// thunder in the rain, the rings on calm water, and the location's nature sounds.
#include <array>
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"
#include "engine/core/CurrentInstance.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;
class InstanceScript;
class Node;
class SpriteRenderer;

// What the backdrop is given of its scene. Its view fills it and `FoneScript::Bind` takes it.
struct FoneNodes {
    SpriteRenderer* OBJLocationFone = nullptr;
    Node *OBJRain = nullptr, *OBJSnow = nullptr, *OBJRandomWaterRings = nullptr;
    std::array<Node*, 5> OBJFallingEffects{};  // by FallingEffectsEnum
    AudioSource* ASNatureSound = nullptr;
    Material* RodMaterial = nullptr;
    // Where the location's effects object is made (the world).
    Node* OBJEffectsParent = nullptr;
};

class FoneScript : public Behaviour, public FoneNodes {
public:
    void Bind(const FoneNodes& n) { static_cast<FoneNodes&>(*this) = n; }

    // The backdrop of this scene while it exists.
    static constexpr CurrentInstance<FoneScript>::Reader Instance{};

    InstanceScript* SCRInstance = nullptr;
    std::string ACRainSound = "sounds/rain_loop", ACThunderSound = "sounds/thunder";
    std::vector<std::string> ACFXLocation;
    std::string TEXNotNightEffect = "locations/Location_0_night";
    // The game objects' material: the rig's pictures share it.
    Material GameObjectsMaterial;
    Material* FoneMaterial = nullptr;

    static constexpr float SpeedMoveWater = 0.05f;
    static constexpr float ChangeTimerAddValue = 0.002f;
    static constexpr float FadeStepSeconds = 0.03f;
    float ValueMoveWaterSC = 0, ValueMoveCloud1SC = 0, ValueMoveCloud2SC = 0;
    float ValueLightning = 0;
    float ValueNight = 0;
    float ValueCloud = 0;
    bool Rain = false;
    bool TargetTimeDay = true;
    float PlayerNSoundVolume = 1;
    float ValueNSaundForSwitch = 0;
    std::string CurrentLocationID;
    bool AlienLocation = false;
    WeatherEnum Weather = WeatherEnum::Sunny;
    int FadeSteps = 0;
    static constexpr Color NightParticlesTint{110, 120, 160, 255};
    // The backdrop's own draws (effect sounds, thunder): the catches' random source is never
    // touched by the scenery, so a seeded run catches the same fish with or without it.
    Random Dice{1919};  // steps of the night fade taken since the last change began

    void SetFone();
    void StartFone();
    void SmoothChangeDayNight();
    void NatureSoundMute(bool mute);
    void PlayLightning();
    // Lightning clip: how long a flash lasts, and its brightness `t` seconds in.
    static constexpr float LightningLength = 0.7f;
    static float LightningCurve(float t);
    bool Started() const { return started_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    CurrentInstance<FoneScript> current_;  // Instance from Awake on
    void WriteNightValue();
    void SetMaterialsFloat(const char* name, float value);
    void ShowWeather();
    void MakeLocationEffect();
    InstanceScript* FindClock() const;
    Routine ChangeTimer();
    Routine SetMaxNSoundVolume();
    Routine SetMinNSoundVolume();
    Routine TimerFXSoundPlay();
    Routine TimerThunder();
    Routine DelayThunderSound();
    void StartSoundFade(Routine fade);
    void ApplyVolume();

    bool started_ = false;
    float lightningTime_ = LightningLength;
    RoutineHandle nightFade_{}, soundFade_{};
};

}  // namespace quillmere
