#pragma once
// The colour-safe look of a strain bar: over the filled part a pattern of its own (the line's
// bar stripes, the reel's dots, the rod's slants), so the three bars are told apart without
// their colours. Drawn only while the player's patterned-bars setting is on.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;

class StrainBarPattern : public Behaviour {
public:
    enum class Kind { Stripes, Dots, Slants };
    StrainBarPattern(Kind kind, Image* fill) : PatternKind(kind), Fill(fill) {}
    Kind PatternKind;
    Image* Fill;  // the bar's fill: the pattern covers as much as it shows
    Color Ink{16, 28, 42, 170};

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;
};

}  // namespace quillmere
