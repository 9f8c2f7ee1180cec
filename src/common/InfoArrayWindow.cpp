/*
 * Shows a header and a scrollable list of fish slots, filled by walking the catalog and counting
 * matches in the given list. Create puts the behaviour on the layer around the panel and leaves
 * that layer inactive. SetWindow fills the list but does not activate it, so the code that opens
 * the window does both.
 */
#include "common/InfoArrayWindow.h"

#include <algorithm>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/SlotInfo.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

void InfoArrayWindow::SetWindow(const std::string& headertext, const std::vector<FishEnums>& fishes) {
    if (!SCRScroll) return;
    SCRScroll->ClearScrolBox();
    SCRScroll->SetDefScrollPosition();
    if (TXTHeader) TXTHeader->SetText(headertext);
    // The old slots have been cleared by this point, so without a catalog the new header stands
    // over an empty list.
    if (!StaticCatalog::GameCatalog) return;
    const float width = SCRScroll->node().size.x - 2 * SCRScroll->padding;
    int serial = 0;
    for (const auto& fish : StaticCatalog::GameCatalog->Fishes) {
        // A list of B, A, B with A first in the catalog gives the slots A, B, B. A species the
        // catalog lacks gets no slot.
        const auto count = std::count(fishes.begin(), fishes.end(), fish.FishEnum);
        for (long i = 0; i < count; ++i) {
            auto owned = SlotInfo::Make("SlotInfo_" + std::to_string(serial++), width);
            owned->Get<SlotInfo>()->SetSlot(StaticCatalog::GetFishSprite(fish.FishEnum),
                                            StaticCatalog::GetFishName(fish.FishEnum),
                                            fish.MonsterFish ? Color{240, 186, 29, 255} : Color::White());
            SCRScroll->AddSlot(std::move(owned));
        }
    }
}

InfoArrayWindow& InfoArrayWindow::Create(Node& parent, const std::string& name, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, name, {900, 820}, "", ownShade);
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

}  // namespace quillmere
