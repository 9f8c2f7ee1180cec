#include "catch/WindowNotePanel.h"

#include <algorithm>

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"

namespace quillmere {

WindowNotePanel& WindowNotePanel::Build(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                                        const std::string& buttonName, int buttonText) {
    Image& strip = ui::Box(parent, name, at, size, ui::color::WindowDark, 18);
    strip.raycastTarget = true;
    Node& n = strip.node();
    auto& note = n.AddBehaviour<WindowNotePanel>();
    note.IMGNOTEImage = &ui::Picture(n, "IMGNOTEImage", {18, (size.y - 52) / 2}, {52, 52}, "ui/cage");
    const float buttonWidth = 380;
    note.TXTNOTEText = &ui::Label(n, "TXTNOTEText", {86, 0}, {size.x - buttonWidth - 120, size.y}, "",
                                  ui::size::Body, ui::color::Bad);
    note.TXTNOTEText->bold = true;
    note.TXTNOTEText->minFontSize = 20;
    note.BUTButton = &ui::MakeButton(n, buttonName, {size.x - buttonWidth - 12, 8}, {buttonWidth, size.y - 16}, "",
                                     ui::ButtonStyle::Blue);
    note.TXTButton = ui::ButtonLabel(note.BUTButton->node());
    note.ButtonTextIndex = buttonText;
    note.ColorsMessage = {ui::color::Good, ui::color::Bad, ui::color::Accent};
    n.SetActive(false);
    return note;
}

static void StripTint(Image* img, Color c) {
    if (img) img->color = c;
}

void WindowNotePanel::SetPanel(int indexstring, int indexcolor) {
    node().SetActive(true);
    Color c = ColorsMessage.empty() ? ui::color::Ink
                                    : ColorsMessage[static_cast<size_t>(
                                          std::clamp(indexcolor, 0, static_cast<int>(ColorsMessage.size()) - 1))];
    StripTint(IMGNOTEImage, c);
    if (TXTNOTEText) {
        TXTNOTEText->color = c;
        TXTNOTEText->SetText(StaticInstance::GetlocalisedString(indexstring));
    }
    RefreshButton();
}

void WindowNotePanel::Hide() { node().SetActive(false); }

void WindowNotePanel::RefreshButton() {
    if (TXTButton) TXTButton->SetText(StaticInstance::GetlocalisedString(ButtonTextIndex));
}

}  // namespace quillmere
