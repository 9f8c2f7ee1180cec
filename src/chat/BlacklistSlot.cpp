/*
 * Fills a scroll box with one row per blocked name and lets each row remove itself. FillList
 * builds the rows and gives each a callback into the chat client; a press on the button runs that
 * callback with the row's name and then destroys the row.
 */
#include "chat/BlacklistSlot.h"

#include "chat/ChatManager.h"
#include "chat/ChatRecord.h"
#include "common/UiKit.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/Txt.h"

namespace quillmere {

void BlacklistSlot::SetSlot(const std::string& username, std::function<void(const std::string&)> settingsmenu) {
    UserName = username;
    SCRSettingsMenu = std::move(settingsmenu);
    // Only the shown text is neutralised. UserName keeps the original spelling, which the removal
    // has to match.
    if (TXTUserName) TXTUserName->SetText(NeutraliseMarkup(username));
}

void BlacklistSlot::RemoveUserBlaclist() {
    if (SCRSettingsMenu) SCRSettingsMenu(UserName);
    node().Destroy();
}

int BlacklistSlot::FillList(VerticalScrollBox& list, ChatManager& chat) {
    list.ClearScrolBox();
    const float width = list.node().size.x - 2 * list.padding;
    int n = 0;
    // Iterates over a copy, so the loop does not depend on the client's own list staying
    // unchanged.
    for (const auto& name : std::vector<std::string>(chat.GetSetBlackList())) {
        auto slot = std::make_unique<Node>("BlacklistSlot_" + std::to_string(n++));
        slot->size = {width, 96};
        Node& raw = *slot;
        auto& s = slot->AddBehaviour<BlacklistSlot>();
        ui::Box(raw, "BlacklistSlotBack", {0, 0}, raw.size, ui::color::WindowDark, 16);
        s.TXTUserName = &ui::Label(raw, "TXTUserName", {24, 0}, {width - 300, 96}, "", ui::size::Body);
        auto& remove = ui::MakeButton(raw, "RemoveUserBlaclist", {width - 260, 8}, {240, 80},
                                      Txt(text::BlacklistRemoveButton), ui::ButtonStyle::Red);
        s.Keep(remove.onClick.Connect([&s] { s.RemoveUserBlaclist(); }));
        // The callback holds the client by reference, so the client must outlive the rows.
        s.SetSlot(name, [&chat](const std::string& who) { chat.RemoveUserFromBlackList(who); });
        list.AddSlot(std::move(slot));
    }
    return n;
}

}  // namespace quillmere
