#pragma once
// The find window of the fishing scene: a landed find with its picture, weight and value; the
// player keeps it in the backpack (the profile is saved at once) or throws it away.
#include <functional>
#include <string>

#include "catalog/CatalogEnums.h"
#include "catch/WindowGuardedInt.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class AudioSource;
class WindowNotePanel;

class WindowFindCatch : public Behaviour {
public:
    // Builds the window under `parent` as the node "OBJFindCatchWindow" (hidden).
    static WindowFindCatch& Create(Node& parent, bool ownShade = true);

    void SetWindow(GarbageEnums IDFind, int Weight);
    void GetFind();
    void ThrowFind();
    void OpenBackpack();

    std::function<void()> CloseCatchWindow;    // GamePlay: the player has decided
    std::function<void()> OpenBackpackWindow;  // optional: what the note's button opens besides hiding it
    // The scene's sound-effect player; the window's own source when empty.
    std::function<void(const std::string&)> SCRFXSound;

    GarbageEnums CurrentFindID = GarbageEnums::Shoe;
    WindowGuardedInt CurrentWeight, CurrentCost;

    Text *TXTHeaderText = nullptr, *TXTThrowFisnButton = nullptr, *TXTOpenBackpack = nullptr,
         *TXTGetFindButton = nullptr, *TXTSellCostText = nullptr, *TXTCostValue = nullptr, *TXTWeightValue = nullptr,
         *TXTValuableFind = nullptr;
    Image* IMGFindImage = nullptr;
    Node* OBJValuableFindPrint = nullptr;
    WindowNotePanel* OBJNOTEPanel = nullptr;
    AudioSource* AudioFX = nullptr;
    std::string ACFindThrow = "sounds/find_throw", ACGetFind = "sounds/find_keep";

private:
    void Play(const std::string& clip);
};

}  // namespace quillmere
