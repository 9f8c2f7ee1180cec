// The chat box's nodes: the list of lines, the input line with its send button, the two covers
// and the user panel with its status and ban panels.
#include "chat/ChatBox.h"
#include "common/LocalisedText.h"
#include "common/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Builds a hidden sheet over the given size with one centred line of text. The address of that
// line goes out through the reference parameter, so the caller picks where it is kept: a field of
// the box or a local.
Node& Cover(Node& parent, const std::string& name, Vec2 size, Text*& line, int text) {
    Node& cover = ui::Box(parent, name, {0, 0}, size, {10, 20, 32, 235}, 24).node();
    line = &ui::Label(cover, "TXT" + name, {40, 0}, {size.x - 80, size.y}, Txt(text), ui::size::Heading, ui::color::Ink,
                      HAlign::Center);
    line->valign = VAlign::Middle;
    cover.SetActive(false);
    return cover;
}

// Sets the input line and the send button along the bottom edge with gaps of 16. In a box 900 by
// 600 the field starts at 16, is 900 - 240 - 48 = 612 wide and ends at 628; the button runs from
// 644 to 884, and both start at y 500. The box must be wider than 288, or the field has no width
// left.
void BuildInput(ChatBox& box, Node& root, Vec2 size, float fontSize) {
    const float h = 84, sendW = 240;
    Node& inputNode = root.CreateChild("IPFEnterTextBox");
    inputNode.Place(layout::TopLeft, {0, 0}, {16, size.y - h - 16}, {size.x - sendW - 48, h});
    auto& input = inputNode.AddBehaviour<InputField>();
    auto& bg = inputNode.AddBehaviour<Panel>(ui::color::WindowDark, 16, ui::color::Frame, 2);
    bg.raycastTarget = false;
    Node& t = inputNode.CreateChild("Text");
    t.Fill(18);
    input.textComponent = &t.AddBehaviour<Text>("", fontSize, ui::color::Ink);
    input.textComponent->wrap = false;
    Node& ph = inputNode.CreateChild("TXTPlaceholder");
    ph.Fill(18);
    input.placeholder = &ph.AddBehaviour<Text>("", fontSize, ui::color::Muted);
    // A hint too long for the field may shrink to this size, so a font size of 30 can go down to
    // 18.
    input.placeholder->minFontSize = fontSize * 0.6f;
    // Bounds what can be typed. SendDataInServer has its own check, on the size of the finished
    // frame.
    input.characterLimit = 200;
    box.IPFEnterTextBox = &input;
    box.TXTPlaceholder = input.placeholder;
    // Enter and the send button lead to the same method. The submitted string is not passed on.
    box.Keep(input.onSubmit.Connect([&box](const std::string&) { box.CreateUserMessage(); }));
    auto& send = ui::MakeButton(root, "CreateUserMessage", {size.x - sendW - 16, size.y - h - 16}, {sendW, h},
                                Txt(text::ChatSendButton), ui::ButtonStyle::Green);
    send.node().AddBehaviour<LocalisedText>(text::ChatSendButton, ui::ButtonLabel(send.node()));
    box.Keep(send.onClick.Connect([&box] { box.CreateUserMessage(); }));
}

// Builds the panel for one chosen player, 720 by 520, and gives the box pointers to the parts it
// changes later. Top to bottom the parts are the name, the status at 110 to 220, the block button
// at 240 to 336 and the mute buttons from 360.
void BuildUserPanel(ChatBox& box, Node& root, Vec2 size) {
    const Vec2 p{720, 520};
    // Centred, but never above the box's top edge: a box 400 high would give (400 - 520) / 2 =
    // -60, which becomes 0.
    Node& panel = ui::Box(root, "OBJUserPanel", {(size.x - p.x) / 2, std::max(0.0f, (size.y - p.y) / 2)}, p,
                          ui::color::Window, 24)
                      .node();
    // The fill is clear, so this second panel adds only the frame, and it is kept from taking
    // pointer hits.
    panel.AddBehaviour<Panel>(Color::Clear(), 24, ui::color::Frame, 3).raycastTarget = false;
    box.OBJUserPanel = &panel;
    box.TXTUserName =
        &ui::Label(panel, "TXTUserName", {40, 24}, {p.x - 140, 70}, "", ui::size::Heading, ui::color::Accent);
    auto& close = ui::IconButton(panel, "CloseUserPanel", {p.x - 92, 16}, 76, "ui/close");
    box.Keep(close.onClick.Connect([&box] { box.CloseUserPanel(); }));
    Node& status = panel.CreateChild("OBJStatusPanel");
    status.Place(layout::TopLeft, {0, 0}, {40, 110}, {p.x - 80, 110});
    box.OBJStatusPanel = &status;
    box.TXTStatusText =
        &ui::Label(status, "TXTStatusText", {0, 0}, {p.x - 80, 110}, "", ui::size::Small, ui::color::Muted);
    auto& block = ui::MakeButton(panel, "AddUserToBlackList", {40, 240}, {p.x - 80, 96}, Txt(text::BlockButton),
                                 ui::ButtonStyle::Red);
    box.TXTAddInBlackList = ui::ButtonLabel(block.node());
    box.Keep(block.onClick.Connect([&box] { box.AddUserToBlackList(); }));
    Node& ban = panel.CreateChild("OBJBanPanel");
    ban.Place(layout::TopLeft, {0, 0}, {40, 360}, {p.x - 80, 110});
    box.OBJBanPanel = &ban;
    // Two equal buttons with a gap of 20: (720 - 80 - 20) / 2 = 310, so the second starts at 330
    // and ends at 640, the full width of the ban panel.
    const float bw = (p.x - 80 - 20) / 2;
    auto& ten =
        ui::MakeButton(ban, "MuteUser_10", {0, 0}, {bw, 96}, Txt(text::MuteTenMinutesButton), ui::ButtonStyle::Blue);
    auto& hour =
        ui::MakeButton(ban, "MuteUser_60", {bw + 20, 0}, {bw, 96}, Txt(text::MuteOneHourButton), ui::ButtonStyle::Blue);
    // The minutes are fixed here, one number for each button, and must match the button's text.
    box.Keep(ten.onClick.Connect([&box] { box.MuteUser(10); }));
    box.Keep(hour.onClick.Connect([&box] { box.MuteUser(60); }));
    panel.SetActive(false);
}
}  // namespace

// Makes the whole node tree under parent and returns the box that lives on its root node.
ChatBox& ChatBox::Build(Node& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize) {
    Node& root = ui::Box(parent, name, at, size, {12, 22, 34, 200}, 24).node();
    // Built while inactive: the box checks the player and starts the chat only once whole.
    root.SetActive(false);
    auto& box = root.AddBehaviour<ChatBox>();
    box.SlotFontSize = fontSize;
    box.SlotHeight = fontSize * 2.2f;
    // The 84 repeats the input line's height from BuildInput, so change both together. In a box
    // 600 high the list is 468 high and ends at 484, which leaves 16 above the input line at 500.
    Image& list =
        ui::Box(root, "ChatList", {16, 16}, {size.x - 32, size.y - 84 - 48}, ui::color::WindowDark.WithAlpha(180), 18);
    Node& scroll = list.node().CreateChild("SCRScrollBox");
    scroll.Fill(6);
    box.SCRScrollBox = &scroll.AddBehaviour<VerticalScrollBox>();
    box.SCRScrollBox->spacing = 4;
    BuildInput(box, root, size, fontSize);
    box.OBJNeedLevelForChatPanel =
        &Cover(root, "OBJNeedLevelForChatPanel", size, box.TXTNeedLevel, text::ChatOpensAtLevelFive);
    // The box has no field for this line, so a local holds it just long enough to attach
    // LocalisedText.
    Text* authLine = nullptr;
    box.OBJNeedAuthPanel = &Cover(root, "OBJNeedAuthPanel", size, authLine, text::ChatSignInCover);
    authLine->node().AddBehaviour<LocalisedText>(text::ChatSignInCover, authLine);
    BuildUserPanel(box, root, size);
    root.SetActive(true);
    return box;
}

}  // namespace quillmere
