/*
 * Builds and fills the small windows, notes and list entries that the screens share. The builders
 * create the nodes and store pointers to the picture and text parts in the behaviour; the setters
 * later write through those pointers and skip null ones. List entries are returned detached for
 * the caller to own, while notes, messages and windows become children of the given parent. The
 * three windows start hidden, and SetWindow changes their content without showing the root, so the
 * caller has to activate it.
 */
#include "common/SmallWindows.h"

#include <algorithm>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

// ---- list entries ---------------------------------------------------------------------------

void SlotInfo::SetSlot(const std::string& itemimage, const std::string& itemtext, Color textcolor) {
    if (ItemImage) ItemImage->sprite = itemimage;
    if (ItemNameText) {
        ItemNameText->SetText(itemtext);
        ItemNameText->color = textcolor;
    }
}

std::unique_ptr<Node> SlotInfo::Make(const std::string& name, float width) {
    auto owned = std::make_unique<Node>(name);
    Node& n = *owned;
    n.Place(layout::TopLeft, {0, 0}, {0, 0}, {width, 104});
    n.AddBehaviour<Panel>(ui::color::WindowDark, 16, ui::color::Frame.WithAlpha(120), 2).raycastTarget = false;
    auto& slot = n.AddBehaviour<SlotInfo>();
    slot.ItemImage = &ui::Picture(n, "ItemImage", {16, 8}, {150, 88}, "");
    // The 200 is the left offset of 184 plus a right margin of 16, so a width of 200 or less
    // leaves the label no room.
    slot.ItemNameText = &ui::Label(n, "ItemNameText", {184, 8}, {width - 200, 88}, "", ui::size::Body);
    // Moving the unique_ptr leaves the node at its address, so the pointers kept in slot stay
    // valid.
    return owned;
}

void InfoSlotHeader::SetSlot(const std::string& text) {
    if (TXTHeadertext) TXTHeadertext->SetText(text);
}

std::unique_ptr<Node> InfoSlotHeader::Make(const std::string& name, float width) {
    auto owned = std::make_unique<Node>(name);
    Node& n = *owned;
    n.Place(layout::TopLeft, {0, 0}, {0, 0}, {width, 64});
    auto& h = n.AddBehaviour<InfoSlotHeader>();
    h.TXTHeadertext = &ui::Label(n, "TXTHeadertext", {8, 0}, {width - 16, 64}, "", ui::size::Body, ui::color::Accent);
    h.TXTHeadertext->bold = true;
    return owned;
}

// ---- note line and empty-list message -------------------------------------------------------

void NOTEPanel::SetPanel(int indexstring, int indexcolor) {
    Color c = ui::color::Ink;
    // An empty list would give std::clamp an upper bound of -1, below its lower bound of 0, which
    // is undefined; Ink is used then. With three colours, index 7 gives the last and -1 the first.
    if (!ColorsMessage.empty())
        c = ColorsMessage[std::clamp<int>(indexcolor, 0, static_cast<int>(ColorsMessage.size()) - 1)];
    if (IMGNOTEImage) IMGNOTEImage->color = c;
    if (TXTNOTEText) {
        TXTNOTEText->color = c;
        TXTNOTEText->SetText(Txt(indexstring));
    }
}

NOTEPanel& NOTEPanel::Build(Node& parent, const std::string& name, Vec2 at, Vec2 sz, const std::string& sprite) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& note = n.AddBehaviour<NOTEPanel>();
    // The picture is a square as high as the note, and the text starts 12 to its right: a 500 x 40
    // note gets a 40 x 40 picture and a label 448 wide.
    note.IMGNOTEImage = &ui::Picture(n, "IMGNOTEImage", {0, 0}, {sz.y, sz.y}, sprite);
    note.TXTNOTEText = &ui::Label(n, "TXTNOTEText", {sz.y + 12, 0}, {sz.x - sz.y - 12, sz.y}, "", ui::size::Body);
    return note;
}

void NotItemsMessage::SetWindow(int IndexMessageString) {
    if (TXTMessage) TXTMessage->SetText(Txt(IndexMessageString));
}

NotItemsMessage& NotItemsMessage::Build(Node& parent, const std::string& name, Vec2 at, Vec2 sz) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& m = n.AddBehaviour<NotItemsMessage>();
    m.TXTMessage = &ui::Label(n, "TXTMessage", {0, 0}, sz, "", ui::size::Heading, ui::color::Muted, HAlign::Center);
    return m;
}

// ---- details window -------------------------------------------------------------------------

void DetailsWindow::SetWindow(const std::string& headertext, const std::string& infosprite,
                              const std::string& infotext) {
    if (TXTHeader) TXTHeader->SetText(headertext);
    // An empty sprite name selects the layout without a picture. One label gets the text and the
    // other is emptied, so nothing from an earlier call remains.
    const bool picture = !infosprite.empty();
    if (OBJPicturePanel) OBJPicturePanel->SetActive(picture);
    if (IMGInfo) IMGInfo->sprite = infosprite;
    if (TXTInfoWithPicture) TXTInfoWithPicture->SetText(picture ? infotext : "");
    if (TXTInfoNoPicture) {
        TXTInfoNoPicture->SetText(picture ? "" : infotext);
        // The label beside the picture needs no switch of its own, because Build puts it under
        // OBJPicturePanel and it is hidden with that node.
        TXTInfoNoPicture->node().SetActive(!picture);
    }
}

namespace {
// Returns the panel, not the root: its parent is the layer that carries the window's behaviour and
// is shown or hidden. Without its own shade that layer stays in place and only its image turns
// transparent.
Node& WindowRoot(Node& parent, const std::string& name, Vec2 size, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, name, size, "");
    if (!ownShade) {
        // The scene's shared background darkens behind it; this layer only holds the panel.
        if (auto* shade = panel.parent()->Get<Image>()) shade->color = Color::Clear();
    }
    return panel;
}
}  // namespace

DetailsWindow& DetailsWindow::Build(Node& parent, const std::string& name, bool ownShade) {
    Node& panel = WindowRoot(parent, name, {1100, 640}, ownShade);
    auto& w = panel.parent()->AddBehaviour<DetailsWindow>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 24}, {1020, 70}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
    Node& pic = ui::Box(panel, "OBJPicturePanel", {40, 120}, {400, 400}, ui::color::WindowDark, 20).node();
    w.OBJPicturePanel = &pic;
    w.IMGInfo = &ui::Picture(pic, "IMGInfo", {20, 20}, {360, 360}, "");
    // The position counts from the picture panel at x 40, so the text starts at 480 in the window
    // and ends at 1060, 40 short of the right edge.
    w.TXTInfoWithPicture = &ui::Label(pic, "TXTInfoWithPicture", {440, 0}, {580, 400}, "", ui::size::Body);
    w.TXTInfoWithPicture->valign = VAlign::Top;
    w.TXTInfoNoPicture = &ui::Label(panel, "TXTInfoNoPicture", {60, 120}, {980, 400}, "", ui::size::Body);
    w.TXTInfoNoPicture->valign = VAlign::Top;
    panel.parent()->SetActive(false);
    return w;
}

// ---- fish list window -----------------------------------------------------------------------

void InfoArrayWindow::SetWindow(const std::string& headertext, const std::vector<FishEnums>& fishes) {
    if (!SCRScroll) return;
    SCRScroll->ClearScrolBox();
    SCRScroll->SetDefScrollPosition();
    if (TXTHeader) TXTHeader->SetText(headertext);
    // The old entries are already gone and the header is set, so without a catalog the window
    // shows an empty list.
    if (!StaticCatalog::GameCatalog) return;
    const float width = SCRScroll->node().size.x - 2 * SCRScroll->padding;
    int serial = 0;
    // Walking the catalog instead of the given list fixes the order and groups equal species: B,
    // A, B with a catalog of A, B gives A, B, B. A species the catalog lacks gets no entry.
    for (const auto& fish : StaticCatalog::GameCatalog->Fishes) {
        const auto count = std::count(fishes.begin(), fishes.end(), fish.FishEnum);
        for (long i = 0; i < count; ++i) {
            // The serial runs on across species, so repeated fish still get distinct node names.
            auto owned = SlotInfo::Make("SlotInfo_" + std::to_string(serial++), width);
            owned->Get<SlotInfo>()->SetSlot(StaticCatalog::GetFishSprite(fish.FishEnum),
                                            StaticCatalog::GetFishName(fish.FishEnum),
                                            fish.MonsterFish ? Color{240, 186, 29, 255} : Color::White());
            // The entry is filled before this step because owned must not be used after the move.
            SCRScroll->AddSlot(std::move(owned));
        }
    }
}

InfoArrayWindow& InfoArrayWindow::Build(Node& parent, const std::string& name, bool ownShade) {
    Node& panel = WindowRoot(parent, name, {900, 820}, ownShade);
    auto& w = panel.parent()->AddBehaviour<InfoArrayWindow>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 24}, {820, 70}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
    Node& list = panel.CreateChild("FishList");
    list.Place(layout::TopLeft, {0, 0}, {40, 110}, {820, 560});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    w.SCRScroll = &list.AddBehaviour<VerticalScrollBox>();
    panel.parent()->SetActive(false);
    return w;
}

// ---- dialogue window ------------------------------------------------------------------------

void DialogueWindow::SetWindow(int indextext) {
    // The index goes to the dialogue texts of StaticInstance, not to Txt as in the note line and
    // the empty-list message.
    if (TXTDialogue) TXTDialogue->SetText(StaticInstance::GetlocalisedDialogueText(indextext));
}

// There is no shade layer here: the node with the panel carries the behaviour itself and is the
// one to show and hide.
DialogueWindow& DialogueWindow::Build(Node& parent, const std::string& name) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::Bottom, {0.5f, 1}, {0, -40}, {1200, 220});
    n.AddBehaviour<Panel>(ui::color::Window, 28, ui::color::Frame, 3);
    auto& w = n.AddBehaviour<DialogueWindow>();
    w.TXTDialogue = &ui::Label(n, "TXTDialogue", {40, 20}, {1120, 180}, "", ui::size::Body);
    n.SetActive(false);
    return w;
}

}  // namespace quillmere
