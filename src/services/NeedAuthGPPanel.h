#pragma once
// The small panel that asks the player to sign in when a feature needs the games service.
#include <functional>
#include <string>

#include "engine/core/Math.h"

#include "engine/scene/Behaviour.h"
#include "services/GPServices.h"

namespace quillmere {

class Button;
class Text;

class NeedAuthGPPanel : public Behaviour {
public:
    Text* TXTInfoText = nullptr;
    Text* TXTAuthButtonText = nullptr;
    Button* BUTAuth = nullptr;
    AuthTypeResalt TypeEventResalt = AuthTypeResalt::CloudSave;
    std::function<void(AuthTypeResalt)> GPAuthUser;

    void SetWindow(AuthTypeResalt eventresalt);
    void StartAuth();

    // The panel inside `parent` at `at` (its own node is named `name`).
    static NeedAuthGPPanel& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size);
};

}  // namespace quillmere
