/*
 * Builds the prizes of one wheel showing, maps an angle to a sector and a sector to its prize, and
 * moves the wheel step by step. CreatePrizes turns plan entries into text records and shuffles
 * them, so a record's place in the list decides its sector. In WheelMotion, Press lets Step sweep
 * the charge, Release turns the charge into a start speed, and Step then brakes until it answers
 * true. ValueRotate is never wrapped, which SectorForAngle allows for.
 */
#include "state/WheelOfFortune.h"

#include <algorithm>
#include <cmath>

#include "catalog/StaticCatalog.h"

namespace quillmere {

std::string WheelOfFortune::CreatePrizeDataString(const std::string& type, const std::string& id,
                                                  const std::string& value) {
    return type + PRIZESEPARATOR + id + PRIZESEPARATOR + value;
}

// The third field takes the rest of the record, even if another separator follows. In
// "gold#Prz#None#Prz#7" the separators sit at 4 and 13, giving "gold", "None" and "7".
WheelPrize WheelOfFortune::SplitPrize(const std::string& record) {
    WheelPrize p;
    std::string* fields[3] = {&p.kind, &p.id, &p.value};
    const std::string sep = PRIZESEPARATOR;
    size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t at = record.find(sep, from);
        if (at == std::string::npos || i == 2) {
            *fields[i] = record.substr(from);
            break;
        }
        *fields[i] = record.substr(from, at - from);
        from = at + sep.size();
    }
    return p;
}

std::vector<std::string> WheelOfFortune::DefaultPlan() {
    return {"silver", "silver", "silver", "silver",    "silver",    "silver",
            "gold",   "gold",   "vip",    "inventory", "inventory", "addition"};
}

namespace {

std::vector<std::string> EligibleBoosters() {
    std::vector<std::string> out;
    if (!StaticCatalog::GameCatalog) return out;
    for (const auto& a : StaticCatalog::GameCatalog->Additions) {
        const AdditionTypeEnum t = StaticCatalog::GetAdditionType(a.ID);
        if (t != AdditionTypeEnum::None && t != AdditionTypeEnum::Eho && t != AdditionTypeEnum::AFm)
            out.push_back(a.ID);
    }
    return out;
}

std::vector<std::string> AllBaits() {
    std::vector<std::string> out;
    if (!StaticCatalog::GameCatalog) return out;
    for (const auto& b : StaticCatalog::GameCatalog->Baits) out.push_back(b.ID);
    return out;
}

std::string Silver(Random& r) {
    return WheelOfFortune::CreatePrizeDataString("silver", "None", std::to_string(r.RangeInt(500, 2500)));
}
std::string Gold(Random& r) {
    return WheelOfFortune::CreatePrizeDataString("gold", "None", std::to_string(r.RangeInt(5, 10)));
}

// RangeInt leaves out its upper bound, so silver pays 500 to 2499, gold 5 to 9, and baits come 4
// to 10 at a time. A list's size can therefore bound an index draw, but only if the list is not
// empty, hence the checks. Whatever no branch handles ends as silver.
std::string OnePrize(const std::string& kind, bool vipActive, const std::vector<std::string>& baits,
                     const std::vector<std::string>& boosters, Random& r) {
    if (kind == "gold") return Gold(r);
    if (kind == "vip") return vipActive ? Gold(r) : WheelOfFortune::CreatePrizeDataString("vip", "None", "None");
    if (kind == "inventory" && !baits.empty()) {
        const std::string& bait = baits[static_cast<size_t>(r.RangeInt(0, static_cast<int>(baits.size())))];
        return WheelOfFortune::CreatePrizeDataString("inventory", bait, std::to_string(r.RangeInt(4, 11)));
    }
    if (kind == "addition" && !boosters.empty()) {
        const std::string& b = boosters[static_cast<size_t>(r.RangeInt(0, static_cast<int>(boosters.size())))];
        return WheelOfFortune::CreatePrizeDataString("addition", b, "None");
    }
    return Silver(r);
}

}  // namespace

std::vector<std::string> WheelOfFortune::CreatePrizes(const std::vector<std::string>& plan, bool vipActive,
                                                      Random& random) {
    const auto baits = AllBaits();
    const auto boosters = EligibleBoosters();
    std::vector<std::string> defPrizes;
    for (int i = 0; i < SectorCount; ++i) {
        const std::string kind = i < static_cast<int>(plan.size()) ? plan[static_cast<size_t>(i)] : "";
        defPrizes.push_back(OnePrize(kind, vipActive, baits, boosters, random));
    }
    // Draws from the remaining prizes until none is left, so the order is shuffled while the
    // number of each kind stays the same.
    std::vector<std::string> current;
    while (!defPrizes.empty()) {
        const int pick = random.RangeInt(0, static_cast<int>(defPrizes.size()));
        current.push_back(defPrizes[static_cast<size_t>(pick)]);
        defPrizes.erase(defPrizes.begin() + pick);
    }
    return current;
}

int WheelOfFortune::SectorForAngle(double z) {
    if (!std::isfinite(z)) return 1;
    z = std::fmod(z, 360.0);
    if (z < 0) z += 360.0;
    if (z >= 360.0) z = 0;  // a tiny negative angle rounds up to 360
    if (z >= 345.0 || z < 15.0) return 1;
    // At 100 degrees, 85 / 30 floors to 2, which gives sector 4, the one from 75 to below 105.
    return std::clamp(2 + static_cast<int>(std::floor((z - 15.0) / 30.0)), 2, SectorCount);
}

std::string WheelOfFortune::PrizeOfSector(const std::vector<std::string>& prizes, int section) {
    if (prizes.empty()) return "";
    const int i = std::clamp(section - 1, 0, static_cast<int>(prizes.size()) - 1);
    return prizes[static_cast<size_t>(i)];
}

void WheelMotion::Reset() {
    RotateButtonPress = false;
    WheelRotateActive = false;
    Power = 0;
    ValueAddPower = DefValueAddPower;
    SpeedRotate = 0;
    SoundRotateTimer = MinSpeedSoundTimer;
}

double WheelMotion::Release(int extra) {
    const double p = std::clamp(Power, 0.0, 1.0);
    // Half a charge with extra 2 gives 3 + 4 * 0.5 + 2 = 7 degrees per step. The speed is stored
    // negative, so braking adds to it.
    const double start = MinSpeedRotate + (MaxSpeedRotate - MinSpeedRotate) * p + std::clamp(extra, 1, 3);
    SpeedRotateDef = start;
    SpeedRotate = -start;
    RotateButtonPress = false;
    WheelRotateActive = true;
    SoundRotateTimer = MinSpeedSoundTimer;
    return start;
}

bool WheelMotion::Step() {
    if (RotateButtonPress) {
        // The sweep turns round only after reaching an end, so Power may pass 0 or 1 slightly; Bar
        // and Release clamp it.
        if (ValueAddPower > 0 && Power >= 1) ValueAddPower = -ValueAddPower;
        else if (ValueAddPower < 0 && Power <= 0) ValueAddPower = DefValueAddPower;
        Power += ValueAddPower;
    }
    if (!WheelRotateActive) return false;
    // The upper bound of 0 keeps the brake from turning the wheel backwards and makes the rest
    // test below exact.
    SpeedRotate = std::clamp(SpeedRotate + BreackSpeed, -999999.0, 0.0);
    ValueRotate += SpeedRotate;
    // Share of the start speed already lost: at half speed t is 0.5 and SoundRotateTimer becomes
    // 0.1 + 0.65 * 0.5 = 0.425.
    const double t =
        SpeedRotateDef > 0 ? std::clamp((SpeedRotateDef - std::abs(SpeedRotate)) / SpeedRotateDef, 0.0, 1.0) : 1.0;
    SoundRotateTimer = MinSpeedSoundTimer + (MaxSpeedSoundTimer - MinSpeedSoundTimer) * t;
    if (SpeedRotate >= 0) {
        WheelRotateActive = false;
        return true;
    }
    return false;
}

double WheelMotion::Bar() const { return std::clamp(Power, 0.0, 1.0); }

}  // namespace quillmere
