#pragma once
// Writes text N of the current language into the Text of its node each time it is shown, so
// captions built before the language is chosen follow it.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class LocalisedText : public Behaviour {
public:
    explicit LocalisedText(int index, Text* target = nullptr, bool help = false)
        : Index(index), Target(target), Help(help) {}
    int Index;
    Text* Target;
    bool Help;  // a help text instead of a main text
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};

}  // namespace quillmere
