/*
 * Strokes a frame around the focused button, and nothing while the focus is hidden or gone.
 */
#include "engine/app/FocusRing.h"

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace quillmere {

void FocusRing::Draw(Renderer& r) {
    if (!app() || !app()->focus().Shown()) return;
    Node* n = app()->focus().Focused(*app());
    if (!n) return;
    Rect rect = App::CanvasRectOf(*n);
    // With Width 5 a 200 by 60 button gets a 216 by 76 frame.
    const float grow = Width + 3;
    r.StrokeRect({rect.x - grow, rect.y - grow, rect.w + 2 * grow, rect.h + 2 * grow}, RingColor, Width, 18);
}

}  // namespace quillmere
