/*
 * Draws one of three patterns over the filled part of a bar. Shapes may overrun the fill, since
 * the clip cuts them at its edge; the pushed clip has to be popped before leaving.
 */
#include "fishing/StrainBarPattern.h"

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "state/StaticInstance.h"

namespace quillmere {

void StrainBarPattern::Draw(Renderer& r) {
    if (!StaticInstance::ColourSafeBars || !Fill) return;
    const Rect bar = App::CanvasRectOf(Fill->node());
    const float shown = bar.w * Fill->fillAmount;
    if (shown < 1) return;
    r.PushClip({bar.x, bar.y, shown, bar.h});
    switch (PatternKind) {
        case Kind::Stripes:
            for (float x = bar.x + 4; x < bar.x + shown; x += 14) r.FillRect({x, bar.y, 5, bar.h}, Ink);
            break;
        case Kind::Dots:
            for (float x = bar.x + 8; x < bar.x + shown + 6; x += 16) r.FillCircle({x, bar.y + bar.h / 2}, 4.5f, Ink);
            break;
        case Kind::Slants:
            // Starts one bar height to the left, because each slant leans right by that much: on a
            // bar 40 high the first one ends at the top left corner.
            for (float x = bar.x - bar.h; x < bar.x + shown; x += 16) {
                const Vec2 line[2] = {{x, bar.y + bar.h}, {x + bar.h, bar.y}};
                r.DrawLine(line, 4, Ink);
            }
            break;
    }
    r.PopClip();
}

}  // namespace quillmere
