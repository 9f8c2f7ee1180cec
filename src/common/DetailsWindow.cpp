/*
 * Builds a window whose text has two alternative places, beside a picture or across the width.
 * Create returns it hidden; SetWindow fills it and picks the place by whether a sprite is named,
 * but leaves showing it to the caller.
 */
#include "common/DetailsWindow.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillmere {

void DetailsWindow::SetWindow(const std::string& headertext, const std::string& infosprite,
                              const std::string& infotext) {
    if (TXTHeader) TXTHeader->SetText(headertext);
    const bool picture = !infosprite.empty();
    if (OBJPicturePanel) OBJPicturePanel->SetActive(picture);
    if (IMGInfo) IMGInfo->sprite = infosprite;
    // The label not in use is emptied, so nothing stays from the last call. This one hides with
    // the picture panel, its parent; the other needs its own SetActive.
    if (TXTInfoWithPicture) TXTInfoWithPicture->SetText(picture ? infotext : "");
    if (TXTInfoNoPicture) {
        TXTInfoNoPicture->SetText(picture ? "" : infotext);
        TXTInfoNoPicture->node().SetActive(!picture);
    }
}

DetailsWindow& DetailsWindow::Create(Node& parent, const std::string& name, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, name, {1100, 640}, "", ownShade);
    auto& w = panel.parent()->AddBehaviour<DetailsWindow>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 24}, {1020, 70}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
    Node& pic = ui::Box(panel, "OBJPicturePanel", {40, 120}, {400, 400}, ui::color::WindowDark, 20).node();
    w.OBJPicturePanel = &pic;
    w.IMGInfo = &ui::Picture(pic, "IMGInfo", {20, 20}, {360, 360}, "");
    // Positions count from the picture panel: 40 + 440 = 480 in the window, and 580 more ends at
    // 1060, level with the header.
    w.TXTInfoWithPicture = &ui::Label(pic, "TXTInfoWithPicture", {440, 0}, {580, 400}, "", ui::size::Body);
    w.TXTInfoWithPicture->valign = VAlign::Top;
    w.TXTInfoNoPicture = &ui::Label(panel, "TXTInfoNoPicture", {60, 120}, {980, 400}, "", ui::size::Body);
    w.TXTInfoNoPicture->valign = VAlign::Top;
    panel.parent()->SetActive(false);
    return w;
}

}  // namespace quillmere
