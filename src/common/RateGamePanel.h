#pragma once
// The rating request inside the exit question: from the 5th counted start up to the 998th,
// until the player rates or declines.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class RateGamePanel : public Behaviour {
public:
    static constexpr int NeverAgain = 999999;
    Text* TXTQuestion = nullptr;
    Text* TXTNo = nullptr;
    Text* TXTLater = nullptr;
    Text* TXTRate = nullptr;

    void NotRateButton();
    void LaterRateButton();
    void GoRateButton();

    // Shown from the 5th counted start up to 998.
    static bool ShouldAsk();

protected:
    void OnEnable() override;
};

}  // namespace quillmere
