#pragma once
// The language chooser of the first start: the language's own name and flag between the
// previous and next buttons.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class Text;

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

}  // namespace quillmere
