#pragma once
// The small shared pieces of both scenes' screens: the coloured note line, the empty-list
// message, the details window, the fish list window, the dialogue window and the list entries.
// The pieces build their nodes with Build, the windows with Create; each keeps the references
// it fills.
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace quillmere {

class Image;
class Text;
class VerticalScrollBox;

// A list entry: picture and name.
class SlotInfo : public Behaviour {
public:
    Image* ItemImage = nullptr;
    Text* ItemNameText = nullptr;
    void SetSlot(const std::string& itemimage, const std::string& itemtext, Color textcolor);
    // A detached entry for a scrolling list (VerticalScrollBox::AddSlot).
    static std::unique_ptr<Node> Make(const std::string& name, float width);
};

// A header line between list entries.
class InfoSlotHeader : public Behaviour {
public:
    Text* TXTHeadertext = nullptr;
    void SetSlot(const std::string& text);
    static std::unique_ptr<Node> Make(const std::string& name, float width);
};

// A one-line note with a picture, tinted by one of the authored colours.
class NOTEPanel : public Behaviour {
public:
    Image* IMGNOTEImage = nullptr;
    Text* TXTNOTEText = nullptr;
    // 0 normal, 1 not enough coins, 2 success.
    std::vector<Color> ColorsMessage{{236, 242, 247, 255}, {242, 95, 92, 255}, {120, 220, 120, 255}};
    // Text `indexstring`, tinted with colour `indexcolor` (clamped to the colours).
    void SetPanel(int indexstring, int indexcolor);
    static NOTEPanel& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                            const std::string& sprite = "ui/coin_silver");
};

// The message an empty list shows.
class NotItemsMessage : public Behaviour {
public:
    Text* TXTMessage = nullptr;
    void SetWindow(int IndexMessageString);
    static NotItemsMessage& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size);
};

// A header, an optional picture and a text. Create makes the window (shaded or not) and hides it.
class DetailsWindow : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    Node* OBJPicturePanel = nullptr;
    Image* IMGInfo = nullptr;
    Text* TXTInfoWithPicture = nullptr;
    Text* TXTInfoNoPicture = nullptr;
    void SetWindow(const std::string& headertext, const std::string& infosprite, const std::string& infotext);
    // Returns the window's root (the node to show and hide); `close` is bound by the caller.
    static DetailsWindow& Create(Node& parent, const std::string& name, bool ownShade = true);
};

// A list of fish: one entry per occurrence of a species in the given list, in catalog order;
// monsters in gold.
class InfoArrayWindow : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    VerticalScrollBox* SCRScroll = nullptr;
    void SetWindow(const std::string& headertext, const std::vector<FishEnums>& fishes);
    static InfoArrayWindow& Create(Node& parent, const std::string& name, bool ownShade = true);
};

// The fishing scene's hint window: dialogue text i.
class DialogueWindow : public Behaviour {
public:
    Text* TXTDialogue = nullptr;
    void SetWindow(int indextext);
    static DialogueWindow& Create(Node& parent, const std::string& name);
};

}  // namespace quillmere
