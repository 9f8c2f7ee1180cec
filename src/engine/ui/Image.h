#pragma once
// A picture on the canvas (or a plain colour when it has no sprite), with a tint and a fill
// amount for bars and radial timers.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image : public Behaviour {
public:
    Image() = default;
    explicit Image(std::string s, Color c = Color::White()) : sprite(std::move(s)), color(c) {}

    std::string sprite;  // asset name; empty draws a plain rectangle of `color`
    Color color = Color::White();
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool preserveAspect = false;  // fit the picture inside the rectangle keeping its proportions
    bool raycastTarget = false;   // blocks pointer presses to what lies behind
    float cornerRadius = 0;       // for plain rectangles
    bool flipX = false;

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;
    bool WantsPointer() const override { return raycastTarget; }
};

}  // namespace quillmere
