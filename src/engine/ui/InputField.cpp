/*
 * Edits a line of text from typed input and mirrors it into the text and placeholder nodes. Typing
 * and Backspace both go through SetText, which applies the limit and signals changes; focus lives
 * in the shared input state, so focusing one field takes it from another.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/AppServices.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace quillmere {

void InputField::SetText(std::string t) {
    // Cut before comparing, so typing into a full field changes nothing and emits no signal.
    if (characterLimit && Utf8Length(t) > characterLimit) t = Utf8Prefix(t, characterLimit);
    if (t == text_) return;
    text_ = std::move(t);
    Refresh();
    onValueChanged.Emit(text_);
}

bool InputField::focused() const {
    AppServices* a = services();
    return a && a->input().focused == this;
}

void InputField::Focus() {
    if (AppServices* a = services(); a && interactable) a->input().focused = this;
    Refresh();
}

void InputField::OnPointerUp(const PointerEvent& e) {
    if (e.overTarget) Focus();
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!interactable) return;
    std::string clean;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20) clean += c;  // no control characters
    SetText(text_ + clean);
}

void InputField::OnKey(int key) {
    if (!interactable) return;
    if (key == static_cast<int>(Key::Backspace)) {
        std::string t = text_;
        Utf8PopBack(t);
        SetText(t);
    } else if (key == static_cast<int>(Key::Enter)) {
        onSubmit.Emit(text_);
    }
}

void InputField::Update() {
    blink_ += services() ? services()->time().unscaledDeltaTime : 0;
    Refresh();
}

void InputField::Refresh() {
    // The caret shows for half a second, then hides for as long: blink_ 0.3 gives 0, even and
    // shown; 0.7 gives 1, hidden.
    bool caret = focused() && static_cast<int>(blink_ * 2) % 2 == 0;
    if (textComponent) textComponent->text = text_ + (caret ? "|" : "");
    if (placeholder) placeholder->node().SetActive(text_.empty() && !focused());
}

}  // namespace quillmere
