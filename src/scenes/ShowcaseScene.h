#pragma once
// A screen of every interface piece the engine offers, used until the game's own scenes exist:
// marked-up Latin and Cyrillic text, buttons with a counter, a toggle, a slider, a text field,
// a scrolling list, a blinking routine, an animated picture, particles, a line and a small
// window over a darkened background. Esc closes the window, or quits when none is open.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Scene;
class Node;
class Text;
class ParticleEmitter;

class ShowcaseScene : public Behaviour {
public:
    static void Build(Scene& scene);

    int presses() const { return presses_; }
    void OpenWindow();
    void CloseWindow();

protected:
    void Awake() override;
    void Start() override;

private:
    // The three columns and the window of Build.
    void BuildControls(Node& panel);
    void BuildPictures(Node& panel);
    static void BuildList(Node& panel);
    void BuildWindow(Node& root);
    Routine Blink();
    Routine Ripples();

    int presses_ = 0;
    Text* counter_ = nullptr;
    Text* sliderValue_ = nullptr;
    Text* greeting_ = nullptr;
    Node* window_ = nullptr;
    Node* blink_ = nullptr;
    ParticleEmitter* sparks_ = nullptr;
    ParticleEmitter* ripples_ = nullptr;
};

}  // namespace quillmere
