/*
 * Fills a window with what can be caught at a location and how the player's current rig copes with
 * it. SetWindow empties the list, writes the rig line and hands both lists to AddSlots, which adds
 * headings and rows in catalog order. The line, reel and rod are read from StaticInstance during
 * the fill, so a later change of tackle shows only after another SetWindow. Create builds the
 * window hidden and empty.
 */
#include "menu/LocationInfoScript.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "catalog/TackleGuide.h"
#include "common/InfoSlotHeader.h"
#include "common/SlotInfo.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void LocationInfoScript::SetWindow(const std::vector<FishEnums>& fish, const std::vector<GarbageEnums>& garbage) {
    if (SCRScrollBox) {
        // Without this the rows of the previous location would stay above the new ones.
        SCRScrollBox->ClearScrolBox();
        SCRScrollBox->SetDefScrollPosition();
    }
    if (TXTHeader) TXTHeader->SetText(Txt(text::WhatLivesHere));
    if (TXTRigHolds) {
        // Worked out here for the colour and again in RigLine for the wording. Both use the same
        // three IDs, so the red colour and the incomplete-rig text appear together.
        const int holds = TackleGuide::RigHolds(StaticInstance::CurrentUserFLineID, StaticInstance::CurrentUserReelID,
                                                StaticInstance::CurrentUserRodID);
        TXTRigHolds->SetText(RigLine(StaticInstance::CurrentUserFLineID, StaticInstance::CurrentUserReelID,
                                     StaticInstance::CurrentUserRodID));
        TXTRigHolds->color = holds > 0 ? ui::color::Ink : ui::color::Bad;
    }
    AddSlots(fish, garbage);
}

std::string LocationInfoScript::RigLine(const std::string& line, const std::string& reel, const std::string& rod) {
    const int holds = TackleGuide::RigHolds(line, reel, rod);
    if (holds <= 0) return Txt(text::RigIncompleteLine);
    std::string s = Txt(text::RigHoldsLine);
    auto put = [&s](const char* what, std::int64_t grams) {
        // Replaces the first occurrence only, and exactly 3 characters, so a marker must have the
        // form "{w}". A translation that leaves a marker out is shown without that weight.
        if (auto at = s.find(what); at != std::string::npos) s.replace(at, 3, StaticInstance::GetWeightInKG(grams));
    };
    put("{w}", holds);
    put("{a}", TackleGuide::Holds(UserInventoryEnums::FLines, line));
    put("{b}", TackleGuide::Holds(UserInventoryEnums::Reels, reel));
    put("{c}", TackleGuide::Holds(UserInventoryEnums::Rods, rod));
    return s;
}

// Adds a row and returns a pointer that the scroll box owns, or null without a box. The pointer
// must not be kept past the next SetWindow, which clears the list.
Node* LocationInfoScript::AddEntry(const std::string& sprite, const std::string& name, Color color) {
    if (!SCRScrollBox) return nullptr;
    // The padding is taken off on both sides, so the row fits inside the box.
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto slot = SlotInfo::Make("SlotInfo_" + std::to_string(serial_++), width);
    if (auto* s = slot->Get<SlotInfo>()) s->SetSlot(sprite, name, color);
    return &SCRScrollBox->AddSlot(std::move(slot));
}

// A species with its weights on the right, and under them the mark when the rig cannot hold its
// heaviest fish.
void LocationInfoScript::AddFish(FishEnums fish) {
    Node* slot = AddEntry(StaticCatalog::GetFishSprite(fish), StaticCatalog::GetFishName(fish),
                          StaticCatalog::GetFishMonster(fish) ? MonsterColor : Color::White());
    const FishData* rec = StaticCatalog::FindFish(fish);
    // A species without a record keeps its row, but with the name alone and no weights.
    if (!slot || !rec) return;
    const float width = slot->size.x;
    constexpr float column = 330;
    if (auto* s = slot->Get<SlotInfo>(); s && s->ItemNameText) {
        // Makes room for the weights: in a row 900 wide the name gets 900 - 200 - 330 = 370, and
        // the weights start at 900 - 330 - 16 = 554, ending 16 short of the right edge.
        s->ItemNameText->node().size.x = width - 200 - column;
        s->ItemNameText->minFontSize = 20;
    }
    const bool lands = TackleGuide::CanLand(fish, StaticInstance::CurrentUserFLineID, StaticInstance::CurrentUserReelID,
                                            StaticInstance::CurrentUserRodID);
    // When the rig can land the fish, the weights have 88 units of height to themselves. Otherwise
    // they shrink to 48 at the top, and the mark goes below them at 52.
    auto& weights =
        ui::Label(*slot, "FishWeights", {width - column - 16, lands ? 8.f : 6.f}, {column, lands ? 88.f : 48.f},
                  StaticInstance::GetWeightInKG(rec->MinWeight) + " – " + StaticInstance::GetWeightInKG(rec->MaxWeight),
                  ui::size::Small, lands ? ui::color::Accent : ui::color::Bad, HAlign::Right);
    weights.wrap = false;
    weights.minFontSize = 18;
    if (lands) return;
    auto& mark = ui::Label(*slot, "TooHeavyForRig", {width - column - 16, 52}, {column, 44}, Txt(text::TooHeavyForRig),
                           ui::size::Small, ui::color::Bad, HAlign::Right);
    mark.wrap = false;
    mark.minFontSize = 18;
    mark.bold = true;
}

void LocationInfoScript::AddHeader(int text) {
    if (!SCRScrollBox) return;
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto slot = InfoSlotHeader::Make("InfoSlotHeader_" + std::to_string(serial_++), width);
    if (auto* h = slot->Get<InfoSlotHeader>()) h->SetSlot(Txt(text));
    SCRScrollBox->AddSlot(std::move(slot));
}

void LocationInfoScript::AddSlots(const std::vector<FishEnums>& fishes, const std::vector<GarbageEnums>& garbages) {
    const auto* catalog = StaticCatalog::GameCatalog.get();
    if (!fishes.empty()) {
        AddHeader(text::FishThatTakeIt);
        if (catalog)
            for (const auto& f : catalog->Fishes) {
                // Duplicates are kept: if the list names a species twice, it gets two rows, one
                // after the other. The rows follow the catalog, not the list passed in, and a
                // species absent from the catalog gets none.
                const auto n = std::count(fishes.begin(), fishes.end(), f.FishEnum);
                for (long i = 0; i < n; ++i) AddFish(f.FishEnum);
            }
    }
    if (!garbages.empty()) {
        AddHeader(text::FindsHeading);
        std::vector<GarbageEnums> rare;
        if (catalog)
            for (const auto& g : catalog->Garbages) {
                // Unlike the fish, a find gets one row per catalog entry however often the list
                // names it.
                if (std::find(garbages.begin(), garbages.end(), g.GarbageEnum) == garbages.end()) continue;
                if (StaticCatalog::GetFindRar(g.GarbageEnum)) rare.push_back(g.GarbageEnum);
                else
                    AddEntry(StaticCatalog::GetGarbageSprite(g.GarbageEnum),
                             StaticCatalog::GetGarbageName(g.GarbageEnum), Color::White());
            }
        // Rare finds were held back so that they come after the ordinary ones, still in catalog
        // order.
        for (auto g : rare)
            AddEntry(StaticCatalog::GetGarbageSprite(g), StaticCatalog::GetGarbageName(g), RareFindColor);
    }
}

LocationInfoScript& LocationInfoScript::Create(Node& parent, TripLinks links) {
    Node& panel = ui::MakeWindow(parent, "OBJLocationInfoPanel", {1000, 900});
    // The script goes on the window's root, not on the panel, so hiding that node hides the whole
    // window.
    Node& root = *panel.parent();
    if (auto* shade = root.Get<Image>()) shade->color = Color::Clear();
    auto& w = root.AddBehaviour<LocationInfoScript>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 24}, {920, 70}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
    w.TXTRigHolds =
        &ui::Label(panel, "TXTRigHolds", {40, 96}, {920, 84}, "", ui::size::Small, ui::color::Ink, HAlign::Center);
    w.TXTRigHolds->minFontSize = 18;
    Node& list = panel.CreateChild("SCRScrollBox");
    list.Place({0, 0}, {0, 0}, {40, 190}, {920, 680});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    w.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    auto& close = ui::IconButton(panel, "ShowCloseLocationInfo_0", {920, 20}, 64, "ui/close");
    // Copied out so that the handler owns the hook after the links parameter is gone.
    auto show = links.ShowCloseLocationInfo;
    Node* rootNode = &root;
    w.Keep(close.onClick.Connect([show, rootNode] {
        // The hook takes over closing when there is one; otherwise the window hides itself.
        if (show) show(false);
        else rootNode->SetActive(false);
    }));
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
