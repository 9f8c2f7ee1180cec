#pragma once
// One entry of the store's list: picture, name, price with its coin, and a lock while the
// player's level is too low (a locked entry can still be selected and inspected).
#include <memory>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Image;
class Node;
class StorScrollPanel;
class Text;

class SlotStore : public Behaviour {
public:
    static constexpr float Height = 112;

    int IndexButton = 0;
    std::string ID;
    Image* ItemImage = nullptr;
    Text* ItemNameText = nullptr;
    Text* CostValue = nullptr;
    Image* OBJCostImage = nullptr;
    Node* ClosePanel = nullptr;
    Button* SelectButton = nullptr;
    StorScrollPanel* SCRStoreScrolMenu = nullptr;

    void SetSlot(int indexbutton, const std::string& iditem, const std::string& itemimage, const std::string& itemname,
                 CurrencyType currencytype, int costvalue, bool closed);
    void SetActiveButton(bool Active);
    void PressSelectButton();

    // A detached entry for the list.
    static std::unique_ptr<Node> Make(int index, float width, StorScrollPanel& owner);
};

}  // namespace quillmere
