#pragma once
// A one-line UTF-8 text entry: a click focuses it, typing appends, Backspace removes one
// character, Enter submits. Shows the placeholder while empty.
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class InputField : public Behaviour {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;

    Text* textComponent = nullptr;  // shows the text
    Text* placeholder = nullptr;    // shown while the text is empty
    size_t characterLimit = 0;      // in characters; 0 = none
    bool interactable = true;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    bool focused() const;
    void Focus();

    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(int key) override;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    void Refresh();
    std::string text_;
    float blink_ = 0;
};

}  // namespace quillmere
