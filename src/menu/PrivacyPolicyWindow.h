#pragma once
// The privacy policy question of the first start.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class PrivacyPolicyWindow : public Behaviour {
public:
    Text* HeaderText = nullptr;  // text 179
    Text* AcceptText = nullptr;  // text 178

protected:
    void OnEnable() override;
};

}  // namespace quillmere
