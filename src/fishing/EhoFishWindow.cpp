/*
 * Rebuilds a scrolling list of fish slots from the species it is handed, and can read the shown
 * names back. Each call to SetWindow empties the list first, so nothing carries over between
 * distances.
 */
#include "fishing/EhoFishWindow.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "common/SlotInfo.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

// A null list leaves the window empty. At the alien location a list that is not null, even an
// empty one, gives the single line.
void EhoFishWindow::SetWindow(const std::vector<FishEnums>* fishes) {
    if (!ScrollBox) return;
    ScrollBox->ClearScrolBox();
    ScrollBox->SetDefScrollPosition();
    if (!fishes) return;
    const float width = ScrollBox->node().size.x - 2 * ScrollBox->padding;
    auto add = [&](const std::string& sprite, const std::string& name, Color c) {
        auto slot = SlotInfo::Make("EhoFishSlot_" + std::to_string(ScrollBox->SlotCount()), width);
        slot->Get<SlotInfo>()->SetSlot(sprite, name, c);
        ScrollBox->AddSlot(std::move(slot));
    };
    if (SI::IDCurentLocation == GameActions::AlienLocationID) {
        add("ui/unknown_creatures", Txt(text::UnknownCreatures), Color{200, 150, 255, 255});
        return;
    }
    if (!StaticCatalog::GameCatalog) return;
    for (const auto& f : StaticCatalog::GameCatalog->Fishes) {
        // Walking the catalog sets the order, and counting keeps duplicates: a species given twice
        // gets two slots, while one absent from the catalog gets none.
        const auto count = std::count(fishes->begin(), fishes->end(), f.FishEnum);
        for (long i = 0; i < count; ++i)
            add(StaticCatalog::GetFishSprite(f.FishEnum), StaticCatalog::GetFishName(f.FishEnum), Color::White());
    }
}

std::vector<std::string> EhoFishWindow::Lines() const {
    std::vector<std::string> out;
    if (!ScrollBox) return out;
    // Slots already marked destroyed can still be among the children, so they are skipped.
    for (auto& c : ScrollBox->TRFContentPanel().children())
        if (auto* s = c->Get<SlotInfo>(); s && s->ItemNameText && !c->IsDestroyed())
            out.push_back(s->ItemNameText->text);
    return out;
}

}  // namespace quillmere
