#pragma once
// One entry of an inventory list: picture, name, the amount or condition, the broken mark and
// the mark of the tackle in use. The menu's inventory screen and the fishing scene's inventory
// window both list with it; a press selects the entry in whichever list owns it.
#include <memory>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Image;
class Node;
class Text;

// A list that holds inventory entries.
class InventoryListOwner {
public:
    virtual ~InventoryListOwner() = default;
    virtual void SetActiveSlotButton(int indexActiveButton) = 0;
    virtual void SetGeneralWindowVariables(const std::string& iditem) = 0;
};

class SlotInventory : public Behaviour {
public:
    static constexpr float Height = 112;

    int IndexButton = 0;
    std::string ID;
    Image* ItemImage = nullptr;
    Text* ItemNameText = nullptr;
    Text* AmountDamageValue = nullptr;
    Node* CrashPanel = nullptr;
    Node* OBJSelectedItem = nullptr;
    Button* SelectButton = nullptr;
    InventoryListOwner* Owner = nullptr;  // the menu's list or the fishing scene's window

    void SetSlot(int indexbutton, const std::string& iditem, const std::string& itemimage, const std::string& itemtext,
                 TypeConsumableItemEnum consumabletype, int amountdamage, bool activeitem);
    void SetActiveButton(bool Active);
    void PressSelectButton();

    // What an entry writes for its value: the amount, the condition with "%", or nothing.
    static std::string ValueText(TypeConsumableItemEnum consumabletype, int amountdamage);

    // A detached entry for the list.
    static std::unique_ptr<Node> Make(int index, float width, InventoryListOwner& owner);
};

}  // namespace quillmere
