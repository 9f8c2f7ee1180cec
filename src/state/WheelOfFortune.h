#pragma once
// The rules of the daily wheel of fortune, without nodes: the prize records, the twelve prizes
// of one showing in sector order, the sector under the pointer at a wheel angle, and the
// motion of the wheel (the charge sweeping while the spin button is held, the spin and its
// slowing down), advanced once per fixed step of the engine.
#include <string>
#include <vector>

#include "engine/platform/Random.h"

namespace quillmere {

// A prize record: kind, item identifier, value, joined by PRIZESEPARATOR.
struct WheelPrize {
    std::string kind;   // "silver", "gold", "vip", "inventory", "addition"; empty awards nothing
    std::string id;     // a bait or booster identifier, or "None"
    std::string value;  // a decimal number, or "None"
};

class WheelOfFortune {
public:
    static constexpr const char* PRIZESEPARATOR = "#Prz#";
    static constexpr int SectorCount = 12;
    static constexpr int VipSeconds = 3600;

    static std::string CreatePrizeDataString(const std::string& type, const std::string& id, const std::string& value);
    // Missing fields read as empty texts.
    static WheelPrize SplitPrize(const std::string& record);

    // The prize plan of the window: silver six times, gold twice, VIP, baits twice, a booster.
    static std::vector<std::string> DefaultPlan();
    // One showing's prizes in sector order (entry k is sector k + 1): always twelve. An entry
    // of the plan that is empty, of an unknown kind or missing (a plan shorter than twelve)
    // becomes a silver prize, so every sector the wheel can stop on has its prize. With VIP
    // active the VIP entry becomes gold. A catalog without baits or eligible boosters turns
    // those entries into silver too.
    static std::vector<std::string> CreatePrizes(const std::vector<std::string>& plan, bool vipActive, Random& random);

    // The sector (1..12) under the pointer at wheel angle `z` degrees (any value; normalised to
    // 0 <= z < 360): sector 1 from 345 to below 15, sector k from 15 + 30 (k - 2) to below
    // 15 + 30 (k - 1).
    static int SectorForAngle(double z);
    // The prize of a sector; never past the list (an empty record for an empty list).
    static std::string PrizeOfSector(const std::vector<std::string>& prizes, int section);
};

// The wheel's motion: charge, spin and slowing down, per fixed step.
struct WheelMotion {
    // Settings (the window's defaults).
    double DefValueAddPower = 0.04;
    double BreackSpeed = 0.02;
    double MinSpeedRotate = 3;
    double MaxSpeedRotate = 7;
    double MinSpeedSoundTimer = 0.1;
    double MaxSpeedSoundTimer = 0.75;

    bool RotateButtonPress = false;
    bool WheelRotateActive = false;
    double Power = 0;
    double ValueAddPower = 0.04;
    double SpeedRotate = 0;
    double SpeedRotateDef = 0;
    double ValueRotate = 0;
    double SoundRotateTimer = 0.1;

    // The window is shown: no charge, nothing turning (the wheel keeps its angle).
    void Reset();
    void Press() { RotateButtonPress = true; }
    // The button is let go: the start speed from the charge plus `extra` (1..3, drawn by the
    // caller), the wheel turning. Answers the start speed (degrees per step).
    double Release(int extra);
    // One fixed step. Answers true on the step the wheel comes to rest.
    bool Step();
    // The charge bar's fill, 0..1.
    double Bar() const;
};

}  // namespace quillmere
