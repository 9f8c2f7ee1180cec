#include "fishing/EhoSounder.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "common/SmallWindows.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

std::string EhoModel(size_t index) {
    const Catalog* c = StaticCatalog::GameCatalog.get();
    return c && c->Additions.size() > index ? c->Additions[index].ID : std::string("None");
}

}  // namespace

void EhoSounder::StartEho() {
    const std::string& eho = SI::CurrentUserEhoID;
    if (eho != "None" && eho == EhoModel(4)) {
        BottonFishOn = false;
    } else if (eho != "None" && eho == EhoModel(5)) {
        BottonFishOn = true;
        if (OBJFishButtonText) OBJFishButtonText->SetText(Txt(text::FishThatTakeIt));
    } else {
        node().SetActive(false);
        return;
    }
    SetInfo();
}

void EhoSounder::SetInfo() {
    const std::vector<FishEnums> fish = GetFishInCastingZone ? GetFishInCastingZone() : std::vector<FishEnums>{};
    ValueFish = static_cast<int>(fish.size());
    if (fish.empty()) {
        if (OBJFishValue) OBJFishValue->SetText("---");
        if (OBJWeightFishValue) OBJWeightFishValue->SetText("---");
        if (OBJFishButton) OBJFishButton->SetActive(false);
        return;
    }
    MinWeightFish = 9999999;
    MaxWeightFish = 0;
    for (FishEnums f : fish) {
        MinWeightFish = std::min(MinWeightFish, StaticCatalog::GetMinWeightFish(f));
        MaxWeightFish = std::max(MaxWeightFish, StaticCatalog::GetMaxWeightFish(f));
    }
    if (OBJFishValue) OBJFishValue->SetText(std::to_string(ValueFish));
    if (OBJWeightFishValue)
        OBJWeightFishValue->SetText(SI::GetWeightInKG(MinWeightFish) + " - " + SI::GetWeightInKG(MaxWeightFish));
    if (OBJFishButton) OBJFishButton->SetActive(BottonFishOn);
}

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
        const auto count = std::count(fishes->begin(), fishes->end(), f.FishEnum);
        for (long i = 0; i < count; ++i)
            add(StaticCatalog::GetFishSprite(f.FishEnum), StaticCatalog::GetFishName(f.FishEnum), Color::White());
    }
}

std::vector<std::string> EhoFishWindow::Lines() const {
    std::vector<std::string> out;
    if (!ScrollBox) return out;
    for (auto& c : ScrollBox->TRFContentPanel().children())
        if (auto* s = c->Get<SlotInfo>(); s && s->ItemNameText && !c->IsDestroyed())
            out.push_back(s->ItemNameText->text);
    return out;
}

}  // namespace quillmere
