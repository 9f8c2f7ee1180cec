#pragma once
// What VIP gives, opened from the crown of the top panel: the bonus on every landed fish, how
// the time runs and where more of it is won, and the time left, kept to the second while the
// window is open.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Text;

class VIPInfoWindow : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    Text* TXTGain = nullptr;
    Text* TXTClock = nullptr;
    Text* TXTTimeLeft = nullptr;
    Button* BUTClose = nullptr;

    // The time line for a VIP of `seconds` (above a day: for good; none left: ended).
    static std::string TimeLeftLine(int seconds);

    void Show(bool show);
    bool Shown() const;
    void SetWindow();

    // The window (hidden), with its own darkening background, named "OBJVIPInfoPanel".
    static VIPInfoWindow& Create(Node& parent);

protected:
    void Update() override;

private:
    int shownSeconds_ = -1;
};

}  // namespace quillmere
