#pragma once
// The privacy policy question of the first start.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Text;

class PrivacyPolicyWindow : public Behaviour {
public:
    Text* HeaderText = nullptr;  // text 179
    Text* AcceptText = nullptr;  // text 178
    // Opens the policy (the setting "PrivacyPolicyLink"); hidden while that address is empty.
    Button* BUTReadPolicy = nullptr;
    Text* ReadPolicyText = nullptr;

    void OpenPrivacyPolicy();

protected:
    void OnEnable() override;
};

}  // namespace quillmere
