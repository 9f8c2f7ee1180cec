/*
 * Answers where a species lives and what it bites on by searching the catalog from the other side:
 * it scans locations and baits for those that list the fish. LocationsOf and BaitsOf are static
 * and touch no nodes, so they work without a window. SetWindow turns their IDs into headed entries
 * in the scroll box, replacing the previous species. Create builds the hidden window and must have
 * run before SetWindow.
 */
#include "catch/FishCatchInfoScript.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "common/InfoSlotHeader.h"
#include "common/SlotInfo.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr Vec2 kPanel{960, 860};
// The last level that LocationsOf sorts by; locations above it keep their catalog order among
// themselves.
constexpr int kTopOrderedLevel = 46;
}  // namespace

std::vector<std::string> FishCatchInfoScript::LocationsOf(FishEnums idfish) {
    std::vector<std::string> found;
    const Catalog* c = StaticCatalog::GameCatalog.get();
    if (!c) return found;
    for (const auto& l : c->Locations)
        if (std::count(l.FishInLocation.begin(), l.FishInLocation.end(), idfish) > 0) found.push_back(l.ID);
    std::vector<std::string> ordered;
    // One pass per level makes a stable sort: locations of equal level stay in catalog order. With
    // A at 12, B at 3, C at 60 and D at 50, this loop gives B, A and the next one appends C, D.
    for (int level = 0; level <= kTopOrderedLevel; ++level)
        for (const auto& id : found)
            if (StaticCatalog::GetLevelForLocation(id) == level) ordered.push_back(id);
    for (const auto& id : found)
        if (StaticCatalog::GetLevelForLocation(id) > kTopOrderedLevel &&
            std::find(ordered.begin(), ordered.end(), id) == ordered.end())
            ordered.push_back(id);
    return ordered;
}

std::vector<std::string> FishCatchInfoScript::BaitsOf(FishEnums idfish) {
    std::vector<std::string> found;
    const Catalog* c = StaticCatalog::GameCatalog.get();
    // A missing catalog and a monster both give an empty list, which SetWindow shows as no bait
    // heading at all.
    if (!c || StaticCatalog::GetFishMonster(idfish)) return found;
    for (const auto& b : c->Baits)
        if (std::count(b.PossibleFish.begin(), b.PossibleFish.end(), idfish) > 0) found.push_back(b.ID);
    return found;
}

void FishCatchInfoScript::SetWindow(FishEnums idfish) {
    TXTHeader->SetText(Txt(text::HowToCatch));
    SCRScrollBox->ClearScrolBox();
    SCRScrollBox->SetDefScrollPosition();
    // Entries span the list less its padding on both sides: a list 880 wide with a padding of 10,
    // say, gives 860.
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    // Headings and entries share one counter, so the number in a node name is its position in the
    // list: two waters and one bait give InfoSlotHeader_0, SlotInfo_1, SlotInfo_2,
    // InfoSlotHeader_3, SlotInfo_4.
    int serial = 0;
    auto heading = [&](int name) {
        auto h = InfoSlotHeader::Make("InfoSlotHeader_" + std::to_string(serial++), width);
        h->Get<InfoSlotHeader>()->SetSlot(Txt(name));
        SCRScrollBox->AddSlot(std::move(h));
    };
    auto entry = [&](const std::string& sprite, const std::string& name) {
        auto e = SlotInfo::Make("SlotInfo_" + std::to_string(serial++), width);
        e->Get<SlotInfo>()->SetSlot(sprite, name, Color::White());
        SCRScrollBox->AddSlot(std::move(e));
    };
    const auto waters = LocationsOf(idfish);
    // A heading is added only when something follows it, so a species with no match in a part
    // shows no bare heading.
    if (!waters.empty()) heading(text::WhereItLivesHeading);
    for (const auto& id : waters) entry(StaticCatalog::GetLocationSprite(id), StaticCatalog::GetLocationName(id));
    const auto baits = BaitsOf(idfish);
    if (!baits.empty()) heading(text::WhatItBitesOnHeading);
    for (const auto& id : baits) entry(StaticCatalog::GetBaitSprite(id), StaticCatalog::GetBaitName(id));
}

FishCatchInfoScript& FishCatchInfoScript::Create(Node& parent) {
    Node& panel = ui::MakeWindow(parent, "OBJCatchInfoPanel", kPanel);
    Node& root = *panel.parent();
    auto& w = root.AddBehaviour<FishCatchInfoScript>();
    w.TXTHeader = &ui::Label(panel, "TXTHeader", {100, 24}, {kPanel.x - 200, 72}, "", ui::size::Heading, ui::color::Ink,
                             HAlign::Center);
    w.TXTHeader->bold = true;
    auto& close = ui::IconButton(panel, "CloseCatchInfoWindow", {kPanel.x - 100, 24}, 72, "ui/close");
    Node* rootNode = &root;
    w.Keep(close.onClick.Connect([rootNode] { rootNode->SetActive(false); }));
    Node& list = panel.CreateChild("SCRScrollBox");
    list.Place(layout::TopLeft, {0, 0}, {40, 120}, {kPanel.x - 80, kPanel.y - 160});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    w.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
