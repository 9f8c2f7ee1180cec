/*
 * Shows the number and weight range of the fish in the casting zone, as far as the owned sounder
 * allows. StartEho picks the mode from the model and then calls SetInfo, which can be called again
 * whenever the distance changes.
 */
#include "fishing/EhoSounder.h"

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

namespace {

// A missing catalog or a short list yields "None", which is why StartEho rules out "None" before
// comparing.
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
    // Starting values that the first fish replaces. Species of 100 to 500 and 300 to 2000 together
    // give 100 to 2000.
    MinWeightFish = 9999999;
    MaxWeightFish = 0;
    for (FishEnums f : fish) {
        MinWeightFish = std::min(MinWeightFish, StaticCatalog::GetMinWeightFish(f));
        MaxWeightFish = std::max(MaxWeightFish, StaticCatalog::GetMaxWeightFish(f));
    }
    if (OBJFishValue) OBJFishValue->SetText(std::to_string(ValueFish));
    if (OBJWeightFishValue)
        OBJWeightFishValue->SetText(SI::GetWeightInKG(MinWeightFish) + " - " + SI::GetWeightInKG(MaxWeightFish));
    // Brings the button back after an empty zone hid it, but just for the model that offers the
    // list.
    if (OBJFishButton) OBJFishButton->SetActive(BottonFishOn);
}

}  // namespace quillmere
