#pragma once
// What the game clock needs of the fishing-scene controller: its three booster timers and the
// HUD refreshes. The controller implements this and attaches itself with SetGameLogic.
#include <string>

namespace quillmere {

class BoosterTimers {
public:
    virtual ~BoosterTimers() = default;
    // Index 0..2: AdditionTime1..3 (seconds) and IDAddition1..3.
    virtual int& AdditionTime(int index) = 0;
    virtual std::string& IDAddition(int index) = 0;
    virtual bool TimersEnabled() const = 0;
    virtual void SHowHideAdditionIcons() = 0;
    virtual void UpdateAdditionsTime() = 0;
};

}  // namespace quillmere
