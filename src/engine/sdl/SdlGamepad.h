#pragma once
// Gamepads through SDL's game controller layer, turned into the keys the game already knows:
// the pad and the left stick are the arrows, A is Enter (press the focused button), B and Back
// are Esc (back), X and the right trigger are Space (cast, strike, reel while held).
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/Input.h"

namespace quillmere::sdl {

class SdlGamepads {
public:
    // Starts SDL's game controller part and opens every pad already plugged in.
    bool Start();
    // Closes the pads (before SDL itself stops).
    void Stop();
    ~SdlGamepads() { Stop(); }
    // Turns a gamepad event into key events; false for any other event.
    bool Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    int OpenCount() const { return static_cast<int>(open_.size()); }

    static constexpr Sint16 kPressAt = 16000;   // a stick pushed this far is an arrow down
    static constexpr Sint16 kReleaseAt = 8000;  // and let back under this it is up again

private:
    void Open(int deviceIndex);
    void Key(std::vector<InputEvent>& out, quillmere::Key key, bool down);
    void Axis(std::vector<InputEvent>& out, int axis, Sint16 value);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::map<int, int> axisState_;  // axis -> -1, 0, +1
};

}  // namespace quillmere::sdl
