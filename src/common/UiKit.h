#pragma once
// The game's one look: colours, text sizes and the builders every screen of both scenes uses
// for windows, buttons, labels and the darkening background behind a window. Screens build
// their nodes with these so a button in the store looks like a button at the lake.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillmere {
class VerticalScrollBox;
}

namespace quillmere::ui {

namespace color {
inline constexpr Color Ink{236, 242, 247, 255};       // main text
inline constexpr Color Muted{150, 172, 190, 255};     // secondary text
inline constexpr Color Accent{255, 209, 102, 255};    // figures, highlights
inline constexpr Color Good{120, 220, 120, 255};      // success, "yes"
inline constexpr Color Bad{242, 95, 92, 255};         // warnings, losses
inline constexpr Color Frame{86, 132, 168, 255};      // window borders
inline constexpr Color Window{26, 42, 60, 246};       // window body
inline constexpr Color WindowDark{16, 28, 42, 250};   // inner boxes, slots
inline constexpr Color Shade{0, 0, 0, 160};           // the background behind a window
inline constexpr Color Gold{240, 186, 29, 255};       // monster names
inline constexpr Color Turquoise{84, 223, 217, 255};  // valuable finds
}  // namespace color

namespace size {
inline constexpr float Title = 56;
inline constexpr float Heading = 42;
inline constexpr float Body = 32;
inline constexpr float Small = 26;
inline constexpr float ButtonLabel = 34;
}  // namespace size

// A label at `at` (top-left, in the parent's rectangle).
Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
            float fontSize = size::Body, Color color = color::Ink, HAlign align = HAlign::Left);

// A picture (keeps its proportions).
Image& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite);

// A plain rounded box.
Image& Box(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color color, float radius = 16);

enum class ButtonStyle { Green, Blue, Red, Plain };
// A button with a centred caption in its child "Label". `name` is the control's script name.
Button& MakeButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& caption,
                   ButtonStyle style = ButtonStyle::Green);
// A square icon button (close, arrows, menu icons) showing `sprite`.
Button& IconButton(Node& parent, const std::string& name, Vec2 at, float side, const std::string& sprite);

// A window: a full-canvas darkening background (it takes every press behind the window) with
// a framed panel centred on it. Returns the panel; the background is the returned node's
// parent, named `name` (show and hide that node). The panel is named `name` + "Panel". With
// `ownShade` false the background is clear, for a window over the scene's shared background
// (which darkens behind it); it still takes the presses.
Node& MakeWindow(Node& parent, const std::string& name, Vec2 panelSize, const std::string& title = "",
                 bool ownShade = true);

// A detail row of the trade and inventory screens: a dark strip named `key` + "Row" with a
// muted label `key` on the left and a bold value `key` + "Value" on the right, one line each.
struct DetailRow {
    Node* row = nullptr;
    Text* label = nullptr;
    Text* value = nullptr;
};
DetailRow MakeDetailRow(Node& parent, const std::string& key, Vec2 at, Vec2 size, float fontSize = size::Small,
                        float minFontSize = 16);

// A detached entry of a list (store, inventory): a framed button `name` with a picture in a
// dark box on the left ("ItemImage") and the good's name beside it ("ItemNameText"). The
// selected entry is the one that is not interactable: it wears a warm tint.
struct ListEntry {
    std::unique_ptr<Node> node;
    Button* button = nullptr;
    Image* picture = nullptr;
    Text* name = nullptr;
};
ListEntry MakeListEntry(const std::string& name, Vec2 size, float nameWidth);
// The same entry without its picture and name: the framed button alone, for lists whose
// entries lay out their own contents.
ListEntry MakeListEntryFrame(const std::string& name, Vec2 size);

// A goods screen of the store and the inventory: a scrolling list "SCRScrollBox" on the left
// and the selected good's panel "GeneralPanel" on the right, headed by its name (`nameKey`)
// over its picture (`pictureKey`) in a dark box (`pictureBoxKey`).
struct ListAndDetail {
    Node* list = nullptr;
    VerticalScrollBox* scroll = nullptr;
    Node* detail = nullptr;
    Text* name = nullptr;
    Image* picture = nullptr;
    float detailWidth = 0;
};
ListAndDetail MakeListAndDetail(Node& screen, Vec2 size, const std::string& nameKey, const std::string& pictureBoxKey,
                                const std::string& pictureKey);

// The caption of a button made by MakeButton.
Text* ButtonLabel(Node& button);

}  // namespace quillmere::ui
