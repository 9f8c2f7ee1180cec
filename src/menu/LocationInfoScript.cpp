#include "menu/LocationInfoScript.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "common/SmallWindows.h"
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
        SCRScrollBox->ClearScrolBox();
        SCRScrollBox->SetDefScrollPosition();
    }
    if (TXTHeader) TXTHeader->SetText(Txt(text::WhatLivesHere));
    AddSlots(fish, garbage);
}

void LocationInfoScript::AddEntry(const std::string& sprite, const std::string& name, Color color) {
    if (!SCRScrollBox) return;
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto slot = SlotInfo::Make("SlotInfo_" + std::to_string(serial_++), width);
    if (auto* s = slot->Get<SlotInfo>()) s->SetSlot(sprite, name, color);
    SCRScrollBox->AddSlot(std::move(slot));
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
                const auto n = std::count(fishes.begin(), fishes.end(), f.FishEnum);
                for (long i = 0; i < n; ++i)
                    AddEntry(StaticCatalog::GetFishSprite(f.FishEnum), StaticCatalog::GetFishName(f.FishEnum),
                             StaticCatalog::GetFishMonster(f.FishEnum) ? MonsterColor : Color::White());
            }
    }
    if (!garbages.empty()) {
        AddHeader(text::FindsHeading);
        std::vector<GarbageEnums> rare;
        if (catalog)
            for (const auto& g : catalog->Garbages) {
                if (std::find(garbages.begin(), garbages.end(), g.GarbageEnum) == garbages.end()) continue;
                if (StaticCatalog::GetFindRar(g.GarbageEnum)) rare.push_back(g.GarbageEnum);
                else
                    AddEntry(StaticCatalog::GetGarbageSprite(g.GarbageEnum),
                             StaticCatalog::GetGarbageName(g.GarbageEnum), Color::White());
            }
        for (auto g : rare)
            AddEntry(StaticCatalog::GetGarbageSprite(g), StaticCatalog::GetGarbageName(g), RareFindColor);
    }
}

LocationInfoScript& LocationInfoScript::Build(Node& parent, TripLinks links) {
    Node& panel = ui::MakeWindow(parent, "OBJLocationInfoPanel", {1000, 900});
    Node& root = *panel.parent();
    if (auto* shade = root.Get<Image>()) shade->color = Color::Clear();
    auto& w = root.AddBehaviour<LocationInfoScript>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 24}, {920, 70}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
    Node& list = panel.CreateChild("SCRScrollBox");
    list.Place({0, 0}, {0, 0}, {40, 110}, {920, 760});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    w.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    auto& close = ui::IconButton(panel, "ShowCloseLocationInfo_0", {920, 20}, 64, "ui/close");
    auto show = links.ShowCloseLocationInfo;
    Node* rootNode = &root;
    w.Keep(close.onClick.Connect([show, rootNode] {
        if (show) show(false);
        else rootNode->SetActive(false);
    }));
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
