/*
 * Opens game controllers and rewrites their buttons, left stick and right trigger as key events.
 * Start opens the pads present and Translate follows later arrivals and removals, both keeping
 * open_ keyed by SDL's instance id. Analogue values pass through Axis, which remembers the last
 * state per axis so that a key event goes out only on a change.
 */
#include "engine/sdl/SdlGamepad.h"

#include "engine/core/Log.h"

namespace quillmere::sdl {

// SDL counts subsystem starts, so started_ keeps one start matched with one quit however often
// this is called.
bool SdlGamepads::Start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Line(std::string("Gamepads are not available: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
    return true;
}

// Pads are closed while their subsystem still runs. A second call does nothing.
void SdlGamepads::Stop() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    open_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

// A device index serves only to open a pad; the instance id stays with it while connected, and
// removal events carry that id.
void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // A pad opened by Start may be announced again by an added event. Opening it twice raised
    // SDL's reference count, so the extra reference is given back.
    if (open_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    open_[id] = pad;
    Log::Line(std::string("Gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
}

// Inside the class, Key names this method, hence the enum is written quillmere::Key.
void SdlGamepads::Key(std::vector<InputEvent>& out, quillmere::Key key, bool down) {
    InputEvent ev{};
    ev.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    ev.key = key;
    out.push_back(ev);
}

void SdlGamepads::Axis(std::vector<InputEvent>& out, int axis, Sint16 value) {
    using K = quillmere::Key;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        int& state = axisState_[axis];
        // Between the two thresholds the old state holds: 16500 presses Space, 12000 keeps it
        // down, 7000 releases it.
        const int now = value >= kPressAt ? 1 : (value < kReleaseAt ? 0 : state);
        if (now != state) Key(out, K::Space, now == 1);
        state = now;
        return;
    }
    K less, more;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        less = K::Left;
        more = K::Right;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // SDL's vertical axis grows downwards.
        less = K::Up;
        more = K::Down;
    } else {
        return;
    }
    int& state = axisState_[axis];
    int now = state;
    // The gap between thresholds stops a stick resting near one of them from flickering: 17000
    // presses Right, 9000 keeps it, 7999 releases it.
    if (value >= kPressAt) now = 1;
    else if (value <= -kPressAt) now = -1;
    else if (value < kReleaseAt && value > -kReleaseAt) now = 0;
    if (now == state) return;
    // The old arrow is released before the new one is pressed, so a swing from 17000 to -17000
    // gives Right up, then Left down.
    if (state != 0) Key(out, state > 0 ? more : less, false);
    if (now != 0) Key(out, now > 0 ? more : less, true);
    state = now;
}

// True means the event was a gamepad's, even if it made no key, so the caller stops there.
bool SdlGamepads::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using K = quillmere::Key;
    switch (e.type) {
        // Here `which` is a device index; in the removal event below it is an instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            K key = K::Unknown;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP: key = K::Up; break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = K::Down; break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = K::Left; break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = K::Right; break;
                case SDL_CONTROLLER_BUTTON_A: key = K::Enter; break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK: key = K::Escape; break;
                case SDL_CONTROLLER_BUTTON_X: key = K::Space; break;
                default: break;
            }
            if (key != K::Unknown) Key(out, key, down);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: Axis(out, e.caxis.axis, e.caxis.value); return true;
        default: return false;
    }
}

}  // namespace quillmere::sdl
