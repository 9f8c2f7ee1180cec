/*
 * Puts a shared note line and a button side by side in one strip that starts hidden. Build creates
 * the parts and remembers the caption's text number; SetPanel shows the strip, passes text and
 * colour on to the line and writes the caption.
 */
#include "catch/WindowNotePanel.h"

#include <algorithm>

#include "common/NOTEPanel.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

WindowNotePanel& WindowNotePanel::Build(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                                        const std::string& buttonName, int buttonText, const std::string& sprite) {
    // The strip's size drives the layout. The 56-high line is centred, at y = 8 in a 72-high
    // strip, and ends 30 units before the button.
    Image& strip = ui::Box(parent, name, at, size, ui::color::WindowDark, 18);
    strip.raycastTarget = true;
    Node& n = strip.node();
    auto& note = n.AddBehaviour<WindowNotePanel>();
    const float buttonWidth = 380;
    // The text and its picture are the shared note line; the strip adds the button.
    note.Line = &NOTEPanel::Build(n, "NOTELine", {18, (size.y - 56) / 2}, {size.x - buttonWidth - 60, 56}, sprite);
    note.IMGNOTEImage = note.Line->IMGNOTEImage;
    note.TXTNOTEText = note.Line->TXTNOTEText;
    note.TXTNOTEText->bold = true;
    note.TXTNOTEText->minFontSize = 20;
    // Created without a caption; the first SetPanel fills it in through RefreshButton.
    note.BUTButton = &ui::MakeButton(n, buttonName, {size.x - buttonWidth - 12, 8}, {buttonWidth, size.y - 16}, "",
                                     ui::ButtonStyle::Blue);
    note.TXTButton = ui::ButtonLabel(note.BUTButton->node());
    note.ButtonTextIndex = buttonText;
    n.SetActive(false);
    return note;
}

void WindowNotePanel::SetPanel(int indexstring, int indexcolor) {
    node().SetActive(true);
    if (Line) Line->SetPanel(indexstring, indexcolor);
    RefreshButton();
}

void WindowNotePanel::Hide() { node().SetActive(false); }

// Looks the text up again on each call, so a language change shows at the next SetPanel.
void WindowNotePanel::RefreshButton() {
    if (TXTButton) TXTButton->SetText(Txt(ButtonTextIndex));
}

}  // namespace quillmere
