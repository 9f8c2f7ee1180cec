#pragma once
// The two windows of the start-up panel: the first-start language chooser and the privacy
// policy question.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;
class Image;

class SetLanguageFirstStart : public Behaviour {
public:
    Text* HeaderText = nullptr;    // text 13
    Text* PromptText = nullptr;    // text 12, on the confirm button
    Text* LanguageText = nullptr;  // text 14: the language's own name
    Image* LanguageImage = nullptr;
    std::function<void()> PlayClick;

    // -1 (left) or +1 (right); wraps at both ends and applies the language at once.
    void EventButtonsLeftRight(int ValueIndexLanguage);
    void SetTexts();

protected:
    void OnEnable() override { SetTexts(); }
};

class Button;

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
