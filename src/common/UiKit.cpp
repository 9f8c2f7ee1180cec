/*
 * Builds the interface's nodes. The builders create a named child under the given parent, place
 * it, attach behaviours and hand back a reference, or a struct of pointers into the tree. The
 * larger ones are put together from the smaller ones, so a change to Label or Box also shows in
 * windows, rows and lists. List entries differ: they start as a detached node that the returned
 * struct owns.
 */
#include "common/UiKit.h"

#include "engine/ui/VerticalScrollBox.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"

namespace quillmere::ui {

Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 sz, const std::string& text, float fontSize, Color c,
            HAlign align) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& t = n.AddBehaviour<Text>(text, fontSize, c);
    t.align = align;
    return t;
}

Image& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 sz, const std::string& sprite) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& img = n.AddBehaviour<Image>(sprite);
    img.preserveAspect = true;
    return img;
}

Image& Box(Node& parent, const std::string& name, Vec2 at, Vec2 sz, Color c, float radius) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& img = n.AddBehaviour<Image>();
    img.color = c;
    img.cornerRadius = radius;
    return img;
}

// The caption lives on a child node, and ButtonLabel finds it again by the name "Label". Renaming
// the child here without changing the lookup there would leave callers with a null caption.
Button& MakeButton(Node& parent, const std::string& name, Vec2 at, Vec2 sz, const std::string& caption,
                   ButtonStyle style) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& button = n.AddBehaviour<Button>();
    if (style == ButtonStyle::Plain) {
        auto& p = n.AddBehaviour<Panel>(color::WindowDark, 18, color::Frame, 2);
        // The plate is decoration; the press belongs to the Button on the same node.
        p.raycastTarget = false;
    } else {
        // A tint only darkens the green picture, so each colour has a picture of its own.
        const char* sprite = style == ButtonStyle::Red    ? "ui/button_red"
                             : style == ButtonStyle::Blue ? "ui/button_blue"
                                                          : "ui/button";
        n.AddBehaviour<Image>(sprite);
    }
    Node& label = n.CreateChild("Label");
    label.Fill(8);
    auto& t = label.AddBehaviour<Text>(caption, size::ButtonLabel, Color::White());
    t.align = HAlign::Center;
    t.bold = true;
    t.shadow = true;
    t.wrap = false;
    t.minFontSize = 18;
    return button;
}

Button& IconButton(Node& parent, const std::string& name, Vec2 at, float side, const std::string& sprite) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, {side, side});
    auto& button = n.AddBehaviour<Button>();
    auto& img = n.AddBehaviour<Image>(sprite);
    img.preserveAspect = true;
    return button;
}

// The panel is a child of the shade, so switching the shade's node off hides both. A `name` of
// "ExitPanel" gives a panel called "ExitPanelPanel".
Node& MakeWindow(Node& parent, const std::string& name, Vec2 panelSize, const std::string& title, bool ownShade) {
    Node& bg = parent.CreateChild(name);
    bg.Fill();
    auto& shade = bg.AddBehaviour<Image>();
    shade.color = ownShade ? color::Shade : Color::Clear();
    shade.raycastTarget = true;
    Node& panel = bg.CreateChild(name + "Panel");
    panel.Place(layout::Center, {0.5f, 0.5f}, {0, 0}, panelSize);
    panel.AddBehaviour<Panel>(color::Window, 28, color::Frame, 3);
    // An empty title adds no node at all. Otherwise the title keeps 40 free on either side: in a
    // panel 1000 wide it runs from 40 to 960.
    if (!title.empty()) {
        auto& t =
            Label(panel, "Title", {40, 24}, {panelSize.x - 80, 70}, title, size::Heading, color::Ink, HAlign::Center);
        t.bold = true;
    }
    return panel;
}

DetailRow MakeDetailRow(Node& parent, const std::string& key, Vec2 at, Vec2 size, float fontSize, float minFontSize) {
    DetailRow d;
    Node& r = parent.CreateChild(key + "Row");
    r.Place({0, 0}, {0, 0}, at, size);
    r.AddBehaviour<Panel>(color::WindowDark, 12).raycastTarget = false;
    d.row = &r;
    // The two texts share some room in the middle, which works because they are aligned to
    // opposite edges. In a row 400 wide the label spans 14 to 234 and the value 160 to 386, so one
    // long text can use space the other leaves empty.
    d.label = &Label(r, key, {14, 0}, {size.x * 0.55f, size.y}, "", fontSize, color::Muted);
    d.label->wrap = false;
    d.label->minFontSize = minFontSize;
    d.value = &Label(r, key + "Value", {size.x * 0.4f, 0}, {size.x * 0.6f - 14, size.y}, "", fontSize, color::Accent,
                     HAlign::Right);
    d.value->bold = true;
    d.value->wrap = false;
    d.value->minFontSize = minFontSize;
    return d;
}

// There is no parent to be placed in yet, so only the size is set. The raw pointers aim into the
// node that `e.node` owns: moving the struct keeps them valid, but they must not be used once that
// node is gone.
ListEntry MakeListEntryFrame(const std::string& name, Vec2 size) {
    ListEntry e;
    e.node = std::make_unique<Node>(name);
    Node& n = *e.node;
    n.size = size;
    e.button = &n.AddBehaviour<Button>();
    e.button->disabledTint = {255, 232, 160, 255};  // the selected entry
    n.AddBehaviour<Panel>(Color{30, 52, 74, 245}, 16, color::Frame, 2).raycastTarget = false;
    return e;
}

ListEntry MakeListEntry(const std::string& name, Vec2 size, float nameWidth) {
    ListEntry e = MakeListEntryFrame(name, size);
    Node& n = *e.node;
    Box(n, "ItemImageBox", {10, 10}, {92, 92}, color::WindowDark, 12);
    // The picture sits 4 inside its box on every side: 84 wide at 14, in a box 92 wide at 10.
    e.picture = &Picture(n, "ItemImage", {14, 14}, {84, 84}, "");
    e.name = &Label(n, "ItemNameText", {118, 6}, {nameWidth, 100}, "", size::Body);
    e.name->minFontSize = 20;
    return e;
}

// The list has a fixed width and the detail panel takes what remains after a gap of 24. With
// `size.x` 1600 the panel starts at 784 and is 816 wide, and the name gets 756. `size.x` has to
// exceed 844 for the name to have any width.
ListAndDetail MakeListAndDetail(Node& screen, Vec2 size, const std::string& nameKey, const std::string& pictureBoxKey,
                                const std::string& pictureKey) {
    ListAndDetail v;
    const float listW = 760;
    Node& list = screen.CreateChild("SCRScrollBox");
    list.Place({0, 0}, {0, 0}, {0, 0}, {listW, size.y});
    list.AddBehaviour<Panel>(color::WindowDark, 22, color::Frame, 2).raycastTarget = false;
    v.list = &list;
    v.scroll = &list.AddBehaviour<VerticalScrollBox>();
    const float dx = listW + 24, dw = size.x - dx;
    Node& d = screen.CreateChild("GeneralPanel");
    d.Place({0, 0}, {0, 0}, {dx, 0}, {dw, size.y});
    d.AddBehaviour<Panel>(color::Window, 26, color::Frame, 3);
    v.detail = &d;
    v.detailWidth = dw;
    v.name = &Label(d, nameKey, {30, 14}, {dw - 60, 64}, "", size::Heading);
    v.name->bold = true;
    v.name->minFontSize = 24;
    v.name->wrap = false;
    Box(d, pictureBoxKey, {30, 88}, {280, 280}, color::WindowDark, 20);
    v.picture = &Picture(d, pictureKey, {50, 108}, {240, 240}, "");
    return v;
}

// Returns null for a node without a "Label" child, such as one made by IconButton, so callers must
// check unless they know the button came from MakeButton.
Text* ButtonLabel(Node& button) {
    Node* label = button.FindChild("Label");
    return label ? label->Get<Text>() : nullptr;
}

}  // namespace quillmere::ui
